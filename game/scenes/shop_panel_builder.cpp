#include "game/scenes/shop_panel_builder.h"

#include <array>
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
#include "game/scenes/ui_builder.h"
#include "game/shop/ui_shop.h"
#include "game/shop/ui_shop_data_price_set.h"
#include "game/shop/ui_shop_item.h"

namespace game {
namespace {

using engine::GameObject;

// Above the main canvas (the board and menus), below the message overlays.
constexpr int kSortingOrder = 110;
constexpr float kTabHeight = 64;
constexpr float kRowHeight = 80;
const engine::Color kNameColour{0.29f, 0.18f, 0.1f, 1};
const engine::Color kPriceColour{0.35f, 0.2f, 0.05f, 1};
constexpr std::array<std::string_view, UIShop::kTabCount> kTabIcons{ArtPaths::kIconWeaponBox, ArtPaths::kIconGold,
                                                                     ArtPaths::kIconGift, ArtPaths::kIconGem};

std::string_view ItemIcon(eShopItemType type) {
    switch (type) {
    case eShopItemType::Gold: return ArtPaths::kIconGold;
    case eShopItemType::Gem: return ArtPaths::kIconGem;
    default: return ArtPaths::kIconWeaponBox;
    }
}

void BuildRow(GameObject* page, int slot, int rowKey) {
    GameObject* row = UiBuilder::Node(page, "ShopItem" + std::to_string(rowKey), {0.5f, 1},
                                      {0, -6 - slot * (kRowHeight + 3)}, {680, kRowHeight}, {0.5f, 1});
    UiBuilder::AddImage(row, ArtPaths::kListRow);
    const ShopData* data = GameDataManager::instance() ? GameDataManager::instance()->GetShopData(rowKey) : nullptr;
    UiBuilder::AddImage(UiBuilder::Node(row, "Icon", {0, 0.5f}, {52, 0}, {64, 64}),
                        ItemIcon(data ? data->ShopItemType : eShopItemType::WeaponBox));
    UiBuilder::AddText(UiBuilder::Node(row, "Name", {0, 0.5f}, {100, 0}, {330, 70}, {0, 0.5f}),
                       data ? UiBuilder::Local(data->NameStringId) : std::string(), 28, kNameColour,
                       engine::TextAnchor::MiddleLeft, engine::FontStyle::Bold);

    GameObject* buy = UiBuilder::Node(row, "Buy", {1, 0.5f}, {-110, 0}, {200, 66});
    UiBuilder::AddImage(buy, ArtPaths::kButtonYellow);
    buy->AddComponent<engine::Button>()->SetPressedTint(engine::Color{0.8f, 0.8f, 0.8f, 1});
    buy->AddComponent<UIShopItem>()->_index = rowKey;
    UiBuilder::AddImage(UiBuilder::Node(buy, "Gem", {0, 0.5f}, {34, 0}, {40, 40}), ArtPaths::kIconGem);
    GameObject* price = UiBuilder::Node(buy, "Price", {0, 0.5f}, {62, 0}, {126, 56}, {0, 0.5f});
    UiBuilder::AddText(price, "", 28, kPriceColour, engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    price->AddComponent<UIShopDataPriceSet>()->Index = rowKey;
}

void BuildShop(GameObject& root) {
    // A canvas of its own at the scene's root, over the main canvas; the panel fills the place
    // of the menus, between the battlefield and the bottom tab bar.
    engine::RectTransform::Ensure(&root);
    auto* canvas = root.AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCameraTag("MainCamera");
    canvas->SetSortingOrder(kSortingOrder);
    auto* shop = root.AddComponent<UIShop>();
    shop->_enableBtn = ArtPaths::kTabOn;
    shop->_disableBtn = ArtPaths::kTabOff;

    GameObject* panel = SceneShell::Band(&root, "Panel", MainScene::kBattlefieldHeight, MainScene::kBoardHeight);
    UiBuilder::AddImage(panel, ArtPaths::kPanelDark);
    const engine::Handle<UIShop> target = shop;
    for (int tab = 0; tab < UIShop::kTabCount; ++tab) {
        const auto at = static_cast<std::size_t>(tab);
        GameObject* tabObject = UiBuilder::Node(panel, "Tab" + std::to_string(tab), {0, 1},
                                                {90 + tab * 180.0f, -kTabHeight / 2 - 4}, {172, kTabHeight});
        engine::Button* button = UiBuilder::AddButton(tabObject, ArtPaths::kTabOff, "", 1, engine::Color::White(), [target, tab] {
            if (UIShop* s = target.Get()) s->Init(tab);
        });
        shop->_arrTabImage[at] = button->GetComponent<engine::Image>();
        UiBuilder::AddImage(UiBuilder::Node(tabObject, "Icon", {0.5f, 0.5f}, {0, 0}, {52, 52}), kTabIcons[at])
            ->SetRaycastTarget(false);

        GameObject* page = UiBuilder::Fill(panel, "Page" + std::to_string(tab), 0, 0, 0, kTabHeight + 8);
        for (int slot = 0; slot < ShopPanelBuilder::kRowsPerTab; ++slot)
            BuildRow(page, slot, tab * ShopPanelBuilder::kRowsPerTab + slot);
        shop->_arrPanel[at] = page;
    }
}

} // namespace

void ShopPanelBuilder::RegisterTemplate() { engine::Templates::Register(UIShop::kTemplatePath, BuildShop); }

} // namespace game
