#pragma once
// A weapon on the merge board. It is dragged by one pointer at a time: begin-drag shows its
// icon in the drag icon above the board, the icon follows the pointer, the cell under the
// pointer decides the drop (DragAndDropCell), and end-drag puts everything back.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/pointer_handlers.h"
#include "game/save/e_temp_data.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace game {

class DragAndDropCell;

class DragAndDropItem : public engine::Component,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    // The shared drag state: one drag at a time.
    static bool dragDisabled() { return _dragDisabled; }
    static DragAndDropItem* draggedItem() { return _draggedItem.Get(); }
    static DragAndDropCell* sourceCell() { return _sourceCell.Get(); }
    static engine::GameObject* icon();
    // Raised at drag start and end with the dragged item (cells listen while enabled).
    static void AddDragListener(DragAndDropCell* cell);
    static void RemoveDragListener(DragAndDropCell* cell);

    int level() const { return _level; }
    void set_level(int value);
    void SetSprite();
    DragAndDropCell* GetCell() const;
    void MakeRaycast(bool condition);
    void ResetConditions();

    void OnBeginDrag(engine::PointerEventData& event) override;
    void OnDrag(engine::PointerEventData& event) override;
    void OnEndDrag(engine::PointerEventData& event) override;

    eTempData cellSaveSlot = eTempData::ListCell0;
    engine::Handle<DragAndDropCell> Parent;
    engine::Handle<engine::Image> image;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    static void ClearDrag();

    int _level = 1;

    static inline bool _dragDisabled = false;
    static inline engine::Handle<DragAndDropItem> _draggedItem;
    static inline engine::Handle<DragAndDropCell> _sourceCell;
    // The icon object of the scene (tag "Icon_Weapon"), shown while a drag runs.
    static inline engine::Handle<engine::GameObject> _spriteIcon;
    static inline std::vector<engine::Handle<DragAndDropCell>> _listeners;
};

} // namespace game
