/*
 * Drives the costume shop: a tab fills the slots, a selection shows the buy button, and that
 * button leads to My Room. ShowMenu clears the button and texts of the last choice before it
 * draws, and OnEnable runs it for hair, so the menu opens in the same state each time. No gems are
 * spent here; OnBuy either changes the menu or shows a dialog about the lock.
 */
#include "game/shop/ui_shop_menu.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/game_manager.h"
#include "game/data/game_data_manager.h"
#include "game/frame/util_string.h"
#include "game/shop/ui_shop_slot_item.h"
#include "game/ui/e_menu.h"
#include "game/ui/ui_contents_unlock.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

// The stage lock over My Room's tab while it still covers it.
const UIContentsUnLock* ClosedMyRoomLock() {
    // Without a battle manager no lock is found, and OnBuy goes on to My Room.
    const GameManager* battle = GameManager::instance();
    if (!battle) return nullptr;
    for (const engine::Handle<UIContentsUnLock>& handle : battle->_listContentsUnLock) {
        const UIContentsUnLock* lock = handle.Get();
        if (!lock || lock->_contentType != eLockContents::BottomMyRoom) continue;
        const engine::GameObject* cover = lock->_lockObject.Get();
        // The first matching lock decides the answer, and one whose cover is gone or hidden counts
        // as open.
        return cover && cover->ActiveSelf() ? lock : nullptr;
    }
    return nullptr;
}

} // namespace

void UIShopMenu::OnEnable() { ShowMenu(eItemType::HAIR); }

void UIShopMenu::OnMenuHair() { ShowMenu(eItemType::HAIR); }

void UIShopMenu::OnMenuCloth() { ShowMenu(eItemType::CLOTH); }

void UIShopMenu::ShowMenu(eItemType menu) {
    curMenu = menu;
    if (engine::GameObject* buy = _btnBuy.Get()) buy->SetActive(false);
    ClearTexts();
    for (const engine::Handle<UIShopSlotItem>& handle : slot) {
        UIShopSlotItem* item = handle.Get();
        if (!item) continue;
        // Hidden before Draw, so a slot that Draw leaves alone does not keep the picture of the
        // previous tab.
        if (engine::Image* look = item->item.Get()) look->gameObject()->SetActive(false);
        item->Draw(menu);
    }
}

void UIShopMenu::SelectButton(int index) {
    curSelectIndex = index;
    if (engine::GameObject* buy = _btnBuy.Get()) buy->SetActive(true);
    ClearTexts();
}

void UIShopMenu::OnBuy() {
    UIManager* ui = UIManager::instance();
    if (!ui) return;
    // The shortcut does not open what the stage still locks.
    if (const UIContentsUnLock* lock = ClosedMyRoomLock()) {
        const std::string line = Util_String::Format(GameDataManager::instance()->GetStringData("ShopMenu_MyRoomLocked"),
                                                     {std::to_string(lock->UnLockStage())});
        ui->ShowDialog(line, Emotion::SAD, nullptr);
        return;
    }
    ui->SelectMenu(static_cast<int>(eMenu::MyRoom));
}

void UIShopMenu::OnClose() { gameObject()->SetActive(false); }

void UIShopMenu::ClearTexts() {
    for (const engine::Handle<engine::Text>& text : {_selectPriceTextItem, _selectTextItem})
        if (engine::Text* label = text.Get()) label->SetText("");
}

} // namespace game
