/*
 * Builds the shop panel as a template: a canvas at the scene's root holding four tabbed pages of
 * rows, a button to the costume showroom and three information popups. BuildShop drives it all,
 * and each row hands its Shop-table key to the components that sell the entry and show its price.
 * Clicks reach UIShop and UIShopPopup through handles, so a listener that outlives its target does
 * nothing. Build order matters twice: the popups hang their corner buttons on tab images stored
 * earlier, and what is added to the panel later lies above what came before.
 */
#include "game/scenes/shop_panel_builder.h"

#include <array>
#include <functional>
#include <utility>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/art/art_paths.h"
#include "game/data/game_data_manager.h"
#include "game/scenes/main_scene.h"
#include "game/scenes/scene_shell.h"
#include "game/scenes/shop_showroom_builder.h"
#include "game/scenes/ui_builder.h"
#include "game/shop/ui_shop.h"
#include "game/shop/ui_shop_data_price_set.h"
#include "game/shop/ui_shop_item.h"
#include "game/shop/ui_shop_popup.h"

namespace game {
namespace {

using engine::GameObject;

// Above the main canvas (the board and menus), below the message overlays.
constexpr int kSortingOrder = 110;
constexpr float kTabHeight = 64;
constexpr float kTabWidth = 132;
// Tab width plus a gap of 10, so header button 1 starts 142 to the right of button 0.
constexpr float kTabPitch = 142;
constexpr float kRowHeight = 80;
const engine::Color kNameColour{0.29f, 0.18f, 0.1f, 1};
const engine::Color kPriceColour{0.35f, 0.2f, 0.05f, 1};

// The three information popups and the tab whose corner button opens each.
struct InfoPopup {
    // Also the name of the popup's object in the panel.
    const char* name;
    // An index into the shop's tab images, so it must stay below UIShop::kTabCount.
    int tab;
    std::string_view icon;
    const char* textKey;
    // Which UIShopPopup method the corner button calls, and below it the handle that receives the
    // built window. The two must belong to the same popup, or a tap would open another tab's text.
    void (UIShopPopup::*show)();
    engine::Handle<engine::GameObject> UIShopPopup::*popup;
};
constexpr std::array<InfoPopup, 3> kInfoPopups{{
    {"GoldPopup", 1, ArtPaths::kIconGold, "ShopPopup_GoldInfo", &UIShopPopup::ShowGoldPopup, &UIShopPopup::_gold},
    {"HeartPopup", 2, ArtPaths::kIconGift, "ShopPopup_HeartInfo", &UIShopPopup::ShowHeartPopup, &UIShopPopup::_heart},
    {"GemPopup", 3, ArtPaths::kIconGem, "ShopPopup_GemInfo", &UIShopPopup::ShowGemPopup, &UIShopPopup::_gem},
}};
// Indexed by tab number, so the order must follow the tabs. A larger kTabCount would still compile
// and leave the added entries empty.
constexpr std::array<std::string_view, UIShop::kTabCount> kTabIcons{ArtPaths::kIconWeaponBox, ArtPaths::kIconGold,
                                                                     ArtPaths::kIconGift, ArtPaths::kIconGem};

// Any type other than gold or gem, including one added later, gets the weapon box.
std::string_view ItemIcon(eShopItemType type) {
    switch (type) {
    case eShopItemType::Gold: return ArtPaths::kIconGold;
    case eShopItemType::Gem: return ArtPaths::kIconGem;
    default: return ArtPaths::kIconWeaponBox;
    }
}

// Builds one Shop-table entry. Rows hang from the page's top edge with a pitch of 83: slot 0
// starts 6 below it and slot 3 starts 255 below it, ending at 335.
void BuildRow(GameObject* page, int slot, int rowKey) {
    GameObject* row = UiBuilder::Node(page, "ShopItem" + std::to_string(rowKey), {0.5f, 1},
                                      {0, -6 - slot * (kRowHeight + 3)}, {680, kRowHeight}, {0.5f, 1});
    UiBuilder::AddImage(row, ArtPaths::kListRow);
    // Both the manager and the entry may be absent. The row is still built then, with the weapon
    // box icon and no name, so a page has the same number of rows whatever the data holds.
    const ShopData* data = GameDataManager::instance() ? GameDataManager::instance()->GetShopData(rowKey) : nullptr;
    UiBuilder::AddImage(UiBuilder::Node(row, "Icon", {0, 0.5f}, {52, 0}, {64, 64}),
                        ItemIcon(data ? data->ShopItemType : eShopItemType::WeaponBox));
    UiBuilder::AddText(UiBuilder::Node(row, "Name", {0, 0.5f}, {100, 0}, {330, 70}, {0, 0.5f}),
                       data ? UiBuilder::Local(data->NameStringId) : std::string(), 28, kNameColour,
                       engine::TextAnchor::MiddleLeft, engine::FontStyle::Bold);

    GameObject* buy = UiBuilder::Node(row, "Buy", {1, 0.5f}, {-110, 0}, {200, 66});
    UiBuilder::AddImage(buy, ArtPaths::kButtonYellow);
    buy->AddComponent<engine::Button>()->SetPressedTint(engine::Color{0.8f, 0.8f, 0.8f, 1});
    // The row key is what ties this button to its entry. The price component below must get the
    // same key, or the row would show one entry's price and sell another.
    buy->AddComponent<UIShopItem>()->_index = rowKey;
    UiBuilder::AddImage(UiBuilder::Node(buy, "Gem", {0, 0.5f}, {34, 0}, {40, 40}), ArtPaths::kIconGem);
    GameObject* price = UiBuilder::Node(buy, "Price", {0, 0.5f}, {62, 0}, {126, 56}, {0, 0.5f});
    UiBuilder::AddText(price, "", 28, kPriceColour, engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    price->AddComponent<UIShopDataPriceSet>()->Index = rowKey;
}

// Places a button in the header strip by its position, counted from the left. The pivot is not
// given here, so the offset is worked out to the button's middle: position 0 is centred at 66 + 8
// = 74, position 4 at 74 + 4 * 142 = 642.
GameObject* HeaderButton(GameObject* panel, std::string name, int position) {
    return UiBuilder::Node(panel, std::move(name), {0, 1}, {kTabWidth / 2 + 8 + position * kTabPitch, -kTabHeight / 2 - 4},
                           {kTabWidth, kTabHeight});
}

void HeaderIcon(GameObject* button, std::string_view icon) {
    // The icon lies over the button's middle, so it must let taps through to the button.
    UiBuilder::AddImage(UiBuilder::Node(button, "Icon", {0.5f, 0.5f}, {0, 0}, {52, 52}), icon)->SetRaycastTarget(false);
}

// A window over the panel with the icon, the text and a button that closes it.
GameObject* BuildInfoPopup(GameObject* panel, const InfoPopup& info) {
    // Fills the whole panel, header included, so the shade covers the tabs as well as the page.
    GameObject* popup = UiBuilder::Fill(panel, info.name);
    UiBuilder::AddImage(popup, ArtPaths::kShade);
    GameObject* window = UiBuilder::Node(popup, "Window", {0.5f, 0.5f}, {0, 0}, {600, 360});
    UiBuilder::AddImage(window, ArtPaths::kPopup);
    UiBuilder::AddImage(UiBuilder::Node(window, "Icon", {0.5f, 1}, {0, -56}, {72, 72}), info.icon);
    UiBuilder::AddText(UiBuilder::Node(window, "Text", {0.5f, 0.5f}, {0, 0}, {540, 130}), UiBuilder::Local(info.textKey),
                       24, kNameColour, engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    GameObject* ok = UiBuilder::Node(window, "OK", {0.5f, 0}, {0, 56}, {200, 64});
    // The popup is hidden, not destroyed, so the same object can be shown again.
    UiBuilder::AddButton(ok, ArtPaths::kButtonYellow, UiBuilder::Local("CommonPopup_Button_Confirm"), 28, kPriceColour,
                         [self = engine::Handle<GameObject>(popup)] {
                             if (GameObject* p = self.Get()) p->SetActive(false);
                         });
    return popup;
}

void BuildShop(GameObject& root) {
    // A canvas of its own at the scene's root, over the main canvas; the panel fills the place
    // of the menus, between the battlefield and the bottom tab bar.
    engine::RectTransform::Ensure(&root);
    auto* canvas = root.AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCameraTag("MainCamera");
    canvas->SetSortingOrder(kSortingOrder);
    // Added before the tabs because the loop below stores each tab's image and page in it and the
    // click listeners need its handle.
    auto* shop = root.AddComponent<UIShop>();
    shop->_enableBtn = ArtPaths::kTabOn;
    shop->_disableBtn = ArtPaths::kTabOff;

    GameObject* panel = SceneShell::Band(&root, "Panel", MainScene::kBattlefieldHeight, MainScene::kBoardHeight);
    UiBuilder::AddImage(panel, ArtPaths::kPanelDark);
    const engine::Handle<UIShop> target = shop;
    for (int tab = 0; tab < UIShop::kTabCount; ++tab) {
        const auto at = static_cast<std::size_t>(tab);
        GameObject* tabObject = HeaderButton(panel, "Tab" + std::to_string(tab), tab);
        engine::Button* button = UiBuilder::AddButton(tabObject, ArtPaths::kTabOff, "", 1, engine::Color::White(), [target, tab] {
            if (UIShop* s = target.Get()) s->Init(tab);
        });
        // AddButton puts the image on the same object as the button. The corner buttons further
        // down find their tab through this entry.
        shop->_arrTabImage[at] = button->GetComponent<engine::Image>();
        HeaderIcon(tabObject, kTabIcons[at]);

        // The top inset of 72 keeps the page clear of the header strip.
        GameObject* page = UiBuilder::Fill(panel, "Page" + std::to_string(tab), 0, 0, 0, kTabHeight + 8);
        for (int slot = 0; slot < ShopPanelBuilder::kRowsPerTab; ++slot)
            BuildRow(page, slot, tab * ShopPanelBuilder::kRowsPerTab + slot);
        // The row keys run on from page to page: tab 2, slot 1 shows row 2 * 4 + 1 = 9.
        shop->_arrPanel[at] = page;
    }

    // The costume showroom, opened by the last header button.
    GameObject* costumes = HeaderButton(panel, "Costumes", UIShop::kTabCount);
    // Build creates the showroom here, after the pages and the header buttons, so it covers them
    // when open. What it returns is the action for this button's click.
    UiBuilder::AddButton(costumes, ArtPaths::kButtonBlue, "", 1, engine::Color::White(), ShopShowroomBuilder::Build(panel));
    HeaderIcon(costumes, ArtPaths::MenuIcon("MyRoom"));

    // The information popups over everything else; the corner buttons of their tabs open them.
    auto* popups = root.AddComponent<UIShopPopup>();
    const engine::Handle<UIShopPopup> popupsHandle = popups;
    for (const InfoPopup& info : kInfoPopups) {
        // Stores the window in the field named by the table entry, which is how UIShopPopup comes
        // to hold it.
        popups->*info.popup = BuildInfoPopup(panel, info);
        GameObject* corner = UiBuilder::Node(shop->_arrTabImage[static_cast<std::size_t>(info.tab)]->gameObject(), "Info",
                                             {1, 1}, {-16, -16}, {34, 34});
        UiBuilder::AddButton(corner, ArtPaths::kIconInfo, "", 1, engine::Color::White(), [popupsHandle, show = info.show] {
            if (UIShopPopup* p = popupsHandle.Get()) (p->*show)();
        });
    }
}

} // namespace

void ShopPanelBuilder::RegisterTemplate() { engine::Templates::Register(UIShop::kTemplatePath, BuildShop); }

} // namespace game
