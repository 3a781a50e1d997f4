// The shop panel from its template: tabs, every Shop-table entry bought with exactly enough and
// with too few gems, and the price labels.
#include "game/shop/ui_shop.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/frame/util_string.h"
#include "game/scenes/shop_panel_builder.h"
#include "game/shop/ui_shop_data_price_set.h"
#include "game/shop/ui_shop_item.h"
#include "tests/game/shop/shop_fixture.h"

namespace game::test {
namespace {

class UIShopTest : public ShopTest {
public:
    // The template has to be registered before Open can instantiate the panel by its path.
    void SetUp() override {
        ShopTest::SetUp();
        ShopPanelBuilder::RegisterTemplate();
    }
    // The registry is static and would outlive the test, so it is emptied here, after the base has
    // taken its scene down.
    void TearDown() override {
        ShopTest::TearDown();
        engine::Templates::ClearRegistry();
    }
    // Init picks the tab before the first frame runs, so the panel's first frame already has its
    // page chosen.
    UIShop* Open(int tab) {
        engine::GameObject* panel = engine::Templates::Instantiate(UIShop::kTemplatePath, root);
        EXPECT_TRUE(panel);
        UIShop* shop = panel->GetComponent<UIShop>();
        shop->Init(tab);
        Frames(1);
        return shop;
    }
    // Every entry of the panel by its row key.
    static std::vector<UIShopItem*> Items(const UIShop& shop) {
        // The flag takes in inactive objects as well. Without it only the entries of the visible
        // tab would be found.
        return shop.gameObject()->GetComponentsInChildren<UIShopItem>(true);
    }
};

TEST_F(UIShopTest, InitShowsOnlyTheChosenTabAndItsPicture) {
    for (int tab = 0; tab < UIShop::kTabCount; ++tab) {
        UIShop* shop = Open(tab);
        for (int i = 0; i < UIShop::kTabCount; ++i) {
            const auto at = static_cast<std::size_t>(i);
            EXPECT_EQ(shop->_arrPanel[at]->ActiveSelf(), i == tab) << tab << " " << i;
            EXPECT_EQ(shop->_arrTabImage[at]->Sprite()->Path(), i == tab ? shop->_enableBtn : shop->_disableBtn);
        }
        // The old panel is destroyed and given a frame to go before the next tab opens a new one.
        engine::Object::Destroy(shop->gameObject());
        Frames(1);
    }
}

TEST_F(UIShopTest, EveryRowIsOfferedOnceWithItsPrice) {
    UIShop* shop = Open(0);
    std::set<int> rows;
    for (int tab = 0; tab < UIShop::kTabCount; ++tab) {
        // Visits each tab in turn; the labels on pages not yet shown would otherwise still be
        // unset when they are compared.
        shop->Init(tab); // a label is set when its page first shows
        Frames(1);
    }
    for (const UIShopItem* item : Items(*shop)) {
        // insert reports false for an index already seen, so a row offered twice fails here. With
        // the size check below, there must be 16 different rows.
        EXPECT_TRUE(rows.insert(item->_index).second) << item->_index;
        const auto* label = item->gameObject()->FindChild("Price")->GetComponent<engine::Text>();
        EXPECT_EQ(label->GetText(), std::to_string(GameDataManager::instance()->GetShopData(item->_index)->Price));
    }
    EXPECT_EQ(rows.size(), 16u);
}

TEST_F(UIShopTest, EveryEntryBuysWithExactlyEnoughGemsAndNotWithOneLess) {
    UIShop* shop = Open(0);
    const GameDataManager& data = *GameDataManager::instance();
    for (UIShopItem* item : Items(*shop)) {
        const ShopData& row = *data.GetShopData(item->_index);
        SCOPED_TRACE(item->_index);
        // A row can grant two things. Both slots are summed, so a row giving gold in each would
        // count both amounts.
        const auto amount = [&](eShopItemType type) {
            return (row.ShopItemType == type ? row.GetCount : 0) + (row.ShopItemType2 == type ? row.GetCount2 : 0);
        };

        // SaveGem sets the balance rather than adding to it, so each entry starts from a known
        // number of gems whatever the previous one left.
        Save().SaveGem(row.Price - 1);
        const std::int64_t gold = Save().GoldCount(), boxes = Save().WeaponBox();
        // The click only asks; gems are checked and spent after Yes.
        item->OnClick();
        EXPECT_EQ(popups.popup->Info(),
                  Util_String::Format(Local("CommonPopup_Shop_UseGemGuideText"), {Local(row.NameStringId), std::to_string(row.Price)}));
        Yes();
        EXPECT_TRUE(Popup2Shows(Local("CommonPopup_Shop_LackGemGuideText")));
        EXPECT_EQ(Save().GemCount(), row.Price - 1);
        EXPECT_EQ(Save().GoldCount(), gold);
        EXPECT_EQ(Save().WeaponBox(), boxes);
        // Closing takes time, so a second passes before the next prompt uses the same popups.
        popups.popup2->OnOk();
        RunFor(1);

        Save().SaveGem(row.Price);
        item->OnClick();
        Yes();
        EXPECT_TRUE(Popup2Shows(Util_String::Format(Local("CommonPopup_Shop_BuyCompleteSandGlass"), {Local(row.NameStringId)})));
        // The balance was exactly the price, so what remains is only what the row itself gives in
        // gems: 0 for a row that gives none.
        EXPECT_EQ(Save().GemCount(), amount(eShopItemType::Gem));
        EXPECT_EQ(Save().GoldCount(), gold + amount(eShopItemType::Gold));
        EXPECT_EQ(Save().WeaponBox(), boxes + amount(eShopItemType::WeaponBox));
        popups.popup2->OnOk();
        RunFor(1);
    }
    // What memory holds is what the file holds.
    Restart();
    // Each purchase overwrote the balance, so the file holds what the last one left. This expects
    // row 15 to come last in the panel, with gems in its second slot.
    EXPECT_EQ(Save().GemCount(), GameDataManager::instance()->GetShopData(15)->GetCount2);
}

TEST_F(UIShopTest, DeclinedPurchaseChangesNothing) {
    UIShop* shop = Open(0);
    UIShopItem* item = Items(*shop).front();
    const std::int64_t gems = Save().GemCount(), boxes = Save().WeaponBox();
    item->OnClick();
    // Asking must not reserve or spend anything, so after No both balances match those read before
    // the click.
    No();
    EXPECT_EQ(Save().GemCount(), gems);
    EXPECT_EQ(Save().WeaponBox(), boxes);
}

} // namespace
} // namespace game::test
