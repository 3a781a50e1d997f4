#pragma once
// One cell of the merge board (or a trash cell). The drop of a dragged weapon is decided here,
// before the item's end-drag: equal levels merge into this cell, unequal ones are refused with
// a toast, a Delete cell asks before throwing the weapon away. What is durable (the board in
// the save) is done by the board, MergeManager, so the saved board always equals the shown one.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math_types.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {
class Image;
}

namespace game {

class DragAndDropItem;

class DragAndDropCell : public engine::Component, public engine::IDropHandler {
public:
    enum class CellType { Swap = 0, DropOnly = 1, DragOnly = 2, Delete = 3 };

    DragAndDropItem* MyDadItem() const { return _myDadItem.Get(); }
    void UpdateMyItem();
    void UpdateBackgroundState(bool isDelete = false);
    // The drop of `item` (dragged from another cell) on this cell.
    void PlaceItem(DragAndDropItem* item);
    // Asks, then deletes `dropItem` on yes.
    void DeleteItem(DragAndDropItem* dropItem);
    // Removes this cell's item object at once (it is destroyed at the end of the frame).
    void DestroyItem();
    // Puts `item` into this cell at its centre.
    void Adopt(DragAndDropItem& item);

    void OnDrop(engine::PointerEventData& event) override;
    void OnAnyItemDragStart(DragAndDropItem& item);
    void OnAnyItemDragEnd();

    CellType cellType = CellType::DropOnly;
    engine::Color empty = engine::Color::White();
    engine::Color full = engine::Color::White();
    bool unlimitedSource = false;
    engine::Handle<engine::Image> image;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Handle<DragAndDropItem> _myDadItem;
};

} // namespace game
