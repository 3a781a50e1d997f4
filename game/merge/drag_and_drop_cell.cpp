/*
 * Handles a cell's side of a drag: it tracks the item among its object's children, colours the
 * background to match, and routes a drop by cell type to the board or the trash box. While enabled
 * it is registered with DragAndDropItem, which calls back at drag start and end to switch item
 * raycasts off and on. _myDadItem is only a cache of the hierarchy, so code that moves an item
 * must refresh it through UpdateMyItem, Adopt or DestroyItem.
 */
#include "game/merge/drag_and_drop_cell.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "game/merge/drag_and_drop_item.h"
#include "game/merge/merge_manager.h"
#include "game/merge/pet_trash_box.h"

namespace game {

void DragAndDropCell::OnEnable() {
    DragAndDropItem::AddDragListener(this);
    UpdateMyItem();
    UpdateBackgroundState();
}

void DragAndDropCell::OnDisable() {
    DragAndDropItem::RemoveDragListener(this);
    StopAllRoutines();
}

void DragAndDropCell::UpdateMyItem() {
    _myDadItem.Reset();
    engine::GameObject* self = gameObject();
    for (std::size_t i = 0; i < self->ChildCount(); ++i) {
        if (auto* item = self->Child(i)->GetComponent<DragAndDropItem>()) {
            _myDadItem = item;
            return;
        }
    }
}

void DragAndDropCell::UpdateBackgroundState(bool isDelete) {
    engine::Image* background = image.Get();
    if (!background) return;
    background->SetColor(isDelete || !_myDadItem ? empty : full);
}

void DragAndDropCell::OnDrop(engine::PointerEventData& event) {
    if (event.isSecondaryDrag) return;
    DragAndDropItem* dropItem = DragAndDropItem::draggedItem();
    DragAndDropCell* firstCell = DragAndDropItem::sourceCell();
    if (!DragAndDropItem::icon() || !dropItem || !firstCell || firstCell == this) return;
    // At drag start the board has made its cells other than the source DropOnly, occupied ones
    // included, which is how a drop on a weapon gets to PlaceItem.
    switch (cellType) {
    case CellType::Delete: DeleteItem(dropItem); break;
    case CellType::DropOnly:
    case CellType::Swap: PlaceItem(dropItem); break;
    case CellType::DragOnly: break;
    }
    UpdateMyItem();
    UpdateBackgroundState();
    firstCell->UpdateMyItem();
    firstCell->UpdateBackgroundState();
}

void DragAndDropCell::PlaceItem(DragAndDropItem* item) {
    MergeManager* board = MergeManager::instance();
    DragAndDropItem* mine = _myDadItem.Get();
    // With no item here there is nothing to merge with, so a drop on an empty cell leaves the
    // dragged weapon where it was.
    if (item && mine && board) board->OnMergeDrop(*item, *this);
    UpdateBackgroundState();
}

void DragAndDropCell::DeleteItem(DragAndDropItem* dropItem) {
    if (dropItem) PetTrashBox::OnDelete(*dropItem);
}

void DragAndDropCell::DestroyItem() {
    if (DragAndDropItem* item = _myDadItem.Get()) {
        engine::GameObject* object = item->gameObject();
        // Out of the cell now, so the board counts it gone before the end-of-frame destruction.
        object->SetActive(false);
        object->SetParent(nullptr);
        engine::Object::Destroy(object);
    }
    _myDadItem.Reset();
    UpdateBackgroundState();
}

// The cell the item came from still caches it after this; OnMergeDrop refreshes that one itself.
void DragAndDropCell::Adopt(DragAndDropItem& item) {
    engine::GameObject* object = item.gameObject();
    object->SetParent(gameObject());
    object->SetLocalPosition({0, 0, 0});
    item.MakeRaycast(true);
    item.Parent = this;
    _myDadItem = &item;
    UpdateBackgroundState();
}

void DragAndDropCell::OnAnyItemDragStart(DragAndDropItem& item) {
    UpdateMyItem();
    if (DragAndDropItem* mine = _myDadItem.Get()) mine->MakeRaycast(false);
    if (MergeManager* board = MergeManager::instance()) board->RefreshDragStart(item.GetCell());
}

void DragAndDropCell::OnAnyItemDragEnd() {
    UpdateMyItem();
    if (DragAndDropItem* mine = _myDadItem.Get()) mine->MakeRaycast(true);
    UpdateBackgroundState();
    // Each listening cell repeats this board-wide refresh. The types are derived from the
    // children, so repeating it gives the same result.
    if (MergeManager* board = MergeManager::instance()) board->RefreshCells();
}

} // namespace game
