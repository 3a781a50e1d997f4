/*
 * Fills one recycled row of the look list and handles taps on it. Reload stores the row number and
 * the list, then RefreshWeapon maps row and slot to a weapon level and draws the slot as hidden,
 * locked or available from the save. A tap saves the chosen look, updates the hero in battle and
 * has the list redraw.
 */
#include "game/merge/ui_weapon_slot.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "game/battle/game_manager.h"
#include "game/data/game_data_manager.h"
#include "game/merge/ui_slot_in_weapon_item.h"
#include "game/save/save_data.h"

namespace game {
namespace {

constexpr engine::Color kUnavailable = engine::Color::FromRgba(128, 128, 128, 128);

} // namespace

void UIWeaponSlot::Reload(engine::RecyclingListView& view, int index) {
    _row = index;
    _list = &view;
    RefreshWeapon();
}

void UIWeaponSlot::RefreshWeapon() {
    const GameDataManager& data = *GameDataManager::instance();
    const SaveData& save = *SaveData::instance();
    for (int i = 0; i < MAX_SLOT; ++i) {
        UISlotInWeaponItem* slot = arrItem[i].Get();
        if (!slot) continue;
        // The 0-based look index: row 2, slot 1 gives 4 * 2 + 1 = 9, which is weapon level 10.
        const int k = MAX_SLOT * _row + i;
        // A reused row past the last level shows nothing rather than an older row's look.
        const WeaponData* weapon = data.GetWeaponData(k + 1);
        slot->gameObject()->SetActive(weapon != nullptr);
        if (!weapon) continue;
        slot->Index = k;
        if (engine::GameObject* mark = slot->Select.Get()) mark->SetActive(save.viewWeapon == k + 1);
        const bool available = k + 1 <= save.myWeapon;
        if (engine::Image* icon = slot->IconImage.Get()) {
            icon->SetSprite(weapon->Weapon_Icon_Image);
            icon->SetColor(available ? engine::Color::White() : kUnavailable);
        }
        if (engine::Image* back = slot->BackImage.Get()) back->SetSprite(available ? spriteBackBuyItem : spriteBackNoBuyItem);
    }
}

void UIWeaponSlot::SetBtn(int slot) {
    UISlotInWeaponItem* item = slot >= 0 && slot < MAX_SLOT ? arrItem[slot].Get() : nullptr;
    SaveData* save = SaveData::instance();
    // A hidden slot still carries the Index of an older row, so the active check must reject it
    // before that number is used.
    if (!item || !save || !item->gameObject()->ActiveSelf() || item->Index + 1 > save->myWeapon) return;
    save->SaveViewWeapon(item->Index + 1);
    if (GameManager* battle = GameManager::instance())
        battle->ChangeCostume(save->CurrentSelectCloth, save->CurrentSelectHair, save->viewWeapon);
    // The previous mark may sit in another row, so the list is refreshed and not just this row.
    if (engine::RecyclingListView* list = _list.Get()) list->RefreshRows();
}

} // namespace game
