/*
 * Runs the drag of a merge weapon and publishes it in static state shared by all items: the
 * dragged item, its source cell, the icon under the pointer and the listening cells. OnBeginDrag
 * fills that state and tells the cells, OnDrag moves the icon, and OnEndDrag or OnDisable hides
 * the icon, tells the cells and clears the drag last. The drag moves only the icon; the weapon
 * keeps its cell unless a drop reparents it.
 */
#include "game/merge/drag_and_drop_item.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/data/game_data_manager.h"
#include "game/merge/drag_and_drop_cell.h"

namespace game {
namespace {

constexpr const char* kIconTag = "Icon_Weapon";

// The icon object stays active (so the tag finds it); its picture child shows while dragging.
void ShowIcon(engine::GameObject* holder, bool shown) {
    if (holder && holder->ChildCount() > 0) holder->Child(0)->SetActive(shown);
}

} // namespace

// Null outside a drag, which makes DragAndDropCell::OnDrop ignore a drop that belongs to no drag.
engine::GameObject* DragAndDropItem::icon() { return _dragDisabled ? _spriteIcon.Get() : nullptr; }

void DragAndDropItem::AddDragListener(DragAndDropCell* cell) { _listeners.emplace_back(cell); }

void DragAndDropItem::RemoveDragListener(DragAndDropCell* cell) {
    std::erase_if(_listeners, [cell](const engine::Handle<DragAndDropCell>& h) { return h.Get() == cell || !h; });
}

void DragAndDropItem::Awake() {
    // The handle is shared, so a later item searches again only when it has gone empty.
    if (!_spriteIcon) _spriteIcon = engine::GameObject::FindWithTag(kIconTag);
}

void DragAndDropItem::set_level(int value) {
    _level = value;
    SetSprite();
}

void DragAndDropItem::SetSprite() {
    engine::Image* picture = image.Get();
    const WeaponData* weapon = GameDataManager::instance()->GetWeaponData(_level);
    if (picture && weapon) picture->SetSprite(weapon->Weapon_Icon_Image);
}

// Read from the hierarchy rather than from Parent, so the answer changes as soon as the object is
// reparented.
DragAndDropCell* DragAndDropItem::GetCell() const { return gameObject()->GetComponentInParent<DragAndDropCell>(); }

void DragAndDropItem::MakeRaycast(bool condition) {
    if (engine::Image* picture = image.Get()) picture->SetRaycastTarget(condition);
}

void DragAndDropItem::OnBeginDrag(engine::PointerEventData& event) {
    // A second finger never starts, moves or ends a drag.
    // A drag whose item is gone (its scene was unloaded) no longer holds the board.
    if (event.isSecondaryDrag || (_dragDisabled && _draggedItem)) return;
    _dragDisabled = true;
    _sourceCell = GetCell();
    _draggedItem = this;
    if (engine::GameObject* shown = _spriteIcon.Get()) {
        ShowIcon(shown, true);
        const WeaponData* weapon = GameDataManager::instance()->GetWeaponData(_level);
        if (auto* picture = shown->GetComponentInChildren<engine::Image>(); picture && weapon)
            picture->SetSprite(weapon->Weapon_Icon_Image);
    }
    // OnDrag needs _draggedItem to be this item and icon() needs _dragDisabled, so both must be
    // set before this call can put the icon under the pointer.
    OnDrag(event);
    // Loops over a copy, so a cell that registers or leaves during a callback cannot invalidate
    // the iteration.
    for (const auto& listener : std::vector(_listeners))
        if (DragAndDropCell* cell = listener.Get()) cell->OnAnyItemDragStart(*this);
}

void DragAndDropItem::OnDrag(engine::PointerEventData& event) {
    if (event.isSecondaryDrag || _draggedItem.Get() != this) return;
    engine::GameObject* shown = icon();
    if (!shown || !shown->Parent()) return;
    const auto* layer = shown->Parent()->GetComponent<engine::RectTransform>();
    if (!layer) return;
    if (const auto local = layer->ScreenToLocalPoint(event.position)) shown->SetLocalPosition({local->x, local->y, 0});
}

void DragAndDropItem::OnEndDrag(engine::PointerEventData& event) {
    if (event.isSecondaryDrag) return;
    ResetConditions();
}

void DragAndDropItem::OnDisable() {
    // PlayMerEffect hides the dragged weapon during the drop, so a merge can end the drag here,
    // ahead of OnEndDrag.
    if (_draggedItem.Get() == this) ResetConditions();
}

void DragAndDropItem::ResetConditions() {
    // An empty _draggedItem passes this test, so _dragDisabled is still cleared when the dragged
    // item is gone.
    if (_draggedItem.Get() != this && _draggedItem) return; // another item's drag runs
    ShowIcon(_spriteIcon.Get(), false);
    for (const auto& listener : std::vector(_listeners))
        if (DragAndDropCell* cell = listener.Get()) cell->OnAnyItemDragEnd();
    ClearDrag();
}

void DragAndDropItem::ClearDrag() {
    _dragDisabled = false;
    _draggedItem.Reset();
    _sourceCell.Reset();
}

} // namespace game
