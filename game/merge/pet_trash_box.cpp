/*
 * Keeps a list of the enabled trash boxes and hands a dropped item to each of them, which then
 * asks the player through the shared yes/no popup. The item goes into the popup's callback as a
 * handle, and the callback passes it on to MergeManager::DeleteNow.
 */
#include "game/merge/pet_trash_box.h"

#include <string>

#include "game/data/game_data_manager.h"
#include "game/frame/util_string.h"
#include "game/merge/drag_and_drop_cell.h"
#include "game/merge/drag_and_drop_item.h"
#include "game/merge/merge_manager.h"
#include "game/ui/ui_common_popup.h"

namespace game {

void PetTrashBox::OnEnable() { _enabled.emplace_back(this); }

void PetTrashBox::OnDisable() {
    // Handles whose box no longer exists are dropped in the same pass.
    std::erase_if(_enabled, [this](const engine::Handle<PetTrashBox>& h) { return h.Get() == this || !h; });
}

void PetTrashBox::OnDelete(DragAndDropItem& item) {
    // Loops over a copy, so a box enabled or disabled while asking cannot invalidate the
    // iteration.
    for (const auto& handle : std::vector(_enabled))
        if (PetTrashBox* box = handle.Get()) box->Ask(item);
}

void PetTrashBox::Ask(DragAndDropItem& item) {
    UICommonPopup* popup = UICommonPopup::instance();
    const GameDataManager& data = *GameDataManager::instance();
    const WeaponData* weapon = data.GetWeaponData(item.level());
    if (!popup || !weapon) return;
    const std::string name = data.GetStringData(weapon->Weapon_Name_StringID);
    // Held as a handle because the item may be gone by the time the question is answered; Get()
    // then gives null and nothing is deleted.
    const engine::Handle<DragAndDropItem> asked = &item;
    popup->ShowYesOrNoPopup(Util_String::Format(data.GetStringData("CommonPopup_DeletePet_GuideText"), {name}), "", "",
                            [asked] {
                                DragAndDropItem* target = asked.Get();
                                MergeManager* board = MergeManager::instance();
                                if (target && board) board->DeleteNow(*target);
                            },
                            false);
}

} // namespace game
