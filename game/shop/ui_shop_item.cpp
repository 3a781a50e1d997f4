/*
 * Sells a Shop table row for gems. Start hooks up the button, OnClick shows the price and asks,
 * and Buy settles the payment after a yes. OnClick and Buy both look the row up by _index and turn
 * down other price types, so Buy keeps its rules even when called without the popup.
 */
#include "game/shop/ui_shop_item.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "game/data/game_data_manager.h"
#include "game/frame/util_string.h"
#include "game/save/save_data.h"
#include "game/shop/shop_grant.h"
#include "game/ui/ui_common_popup.h"
#include "game/ui/ui_common_popup2.h"

namespace game {
namespace {

void ShowResult(const std::string& text) {
    if (UICommonPopup2* popup = UICommonPopup2::instance()) popup->ShowOKPopup(text, "", nullptr, false);
}

} // namespace

void UIShopItem::Start() {
    if (engine::Button* button = GetComponent<engine::Button>()) {
        const engine::Handle<UIShopItem> self = this;
        // This listener and the popup callback in OnClick hold handles, so neither calls an entry
        // that is gone.
        button->OnClick().AddListener([self] {
            if (UIShopItem* item = self.Get()) item->OnClick();
        });
    }
}

void UIShopItem::OnClick() {
    const GameDataManager& data = *GameDataManager::instance();
    const ShopData* row = data.GetShopData(_index);
    if (!row || row->PriceType != ePriceType::Gem) return;
    const std::string text = Util_String::Format(data.GetStringData("CommonPopup_Shop_UseGemGuideText"),
                                                 {data.GetStringData(row->NameStringId), std::to_string(row->Price)});
    const engine::Handle<UIShopItem> self = this;
    if (UICommonPopup* popup = UICommonPopup::instance())
        popup->ShowYesOrNoPopup(text, "", "", [self] {
            if (const UIShopItem* item = self.Get()) (void)item->Buy();
        }, false);
}

bool UIShopItem::Buy() const {
    const GameDataManager& data = *GameDataManager::instance();
    const ShopData* row = data.GetShopData(_index);
    SaveData* save = SaveData::instance();
    if (!row || !save || row->PriceType != ePriceType::Gem) return false;
    // Checked at the moment of paying, because the balance may have changed while the popup was
    // open. A count equal to the price is enough.
    if (save->GemCount() < row->Price) {
        ShowResult(data.GetStringData("CommonPopup_Shop_LackGemGuideText"));
        return false;
    }
    const engine::Status stored = save->Batch("UIShopItem.Buy", [&] {
        // With 500 gems and a price of 300 this saves 200 before the grants, so a gem grant adds
        // to the reduced balance.
        save->SaveGem(save->GemCount() - row->Price);
        ShopGrant::Grant(*save, row->ShopItemType, row->GetCount);
        // A row that sells a single item can leave its second kind at None.
        ShopGrant::Grant(*save, row->ShopItemType2, row->GetCount2);
        return true;
    });
    if (!stored) {
        engine::Log::Error("UIShopItem: shop entry " + std::to_string(_index) + " is not bought: " + stored.Message());
        return false;
    }
    ShowResult(Util_String::Format(data.GetStringData("CommonPopup_Shop_BuyCompleteSandGlass"),
                                   {data.GetStringData(row->NameStringId)}));
    return true;
}

} // namespace game
