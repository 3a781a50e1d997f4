/*
 * Draws one costume slot and passes its click on to the menu. Draw looks the costume up by
 * `index`, picks the background by ownership and activates the picture; OnSelect reads that active
 * state back, so the picture's visibility decides whether the slot can be selected.
 */
#include "game/shop/ui_shop_slot_item.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "game/data/game_data_manager.h"
#include "game/save/save_data.h"
#include "game/shop/ui_shop_menu.h"
#include "game/shop/ui_spin_item.h"

namespace game {

void UIShopSlotItem::Start() {
    // The slot's own image, when it has one, replaces the wired background.
    if (engine::Image* own = GetComponent<engine::Image>()) backGround = own;
}

void UIShopSlotItem::OnSelect() {
    const engine::Image* look = item.Get();
    UIShopMenu* menu = parent.Get();
    if (menu && look && look->gameObject()->ActiveSelf()) menu->SelectButton(index);
}

void UIShopSlotItem::Draw(eItemType menu) {
    const GameDataManager& data = *GameDataManager::instance();
    const SaveData* save = SaveData::instance();
    const ItemData* costume = nullptr;
    bool owned = false;
    if (menu == eItemType::HAIR) {
        costume = data.GetHairData(index);
        // Without a save the costume counts as not owned.
        owned = costume && save && save->IsUnlockHair(index);
    } else if (menu == eItemType::CLOTH) {
        costume = data.GetClothData(index);
        owned = costume && save && save->IsUnlockCloth(index);
    }
    engine::Image* look = item.Get();
    if (!costume || !look) return;
    if (engine::Image* back = backGround.Get()) back->SetSprite(owned ? spriteGet : spriteNotGet);
    if (UISpinItem* spin = look->GetComponent<UISpinItem>()) spin->Show(index, costume->IconPath, owned);
    look->gameObject()->SetActive(true);
}

} // namespace game
