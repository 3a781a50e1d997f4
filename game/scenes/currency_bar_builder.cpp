/*
 * Lays a strip along the top of a canvas with three counters in it and returns the UIGoods
 * component that holds their texts. BuildCurrencyBar places the strip, while Counter makes one
 * pill with an icon and a number and hands back the number's text for the matching field.
 */
#include "game/scenes/currency_bar_builder.h"

#include <string_view>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/scenes/popup_art.h"
#include "game/scenes/ui_builder.h"
#include "game/ui/ui_goods.h"

namespace game {
namespace {

// The pills are 220 wide and their centres stand 234 apart, which leaves 14 units between
// neighbours. A wider pill needs new x values in BuildCurrencyBar.
constexpr float kPillWidth = 220;
constexpr float kPillHeight = 56;

engine::Text* Counter(engine::GameObject* bar, const char* name, float x, std::string_view icon) {
    engine::GameObject* pill = UiBuilder::Node(bar, name, {0.5f, 0.5f}, {x, 0}, {kPillWidth, kPillHeight});
    UiBuilder::AddImage(pill, PopupArt::kGoodsBar)->SetRaycastTarget(false);
    // The 64 unit icon is taller than the 56 unit pill and stands out 4 above and below. It spans
    // 6 to 70 from the left, so the count starts at 72.
    engine::GameObject* picture = UiBuilder::Node(pill, "Icon", {0, 0.5f}, {6, 0}, {64, 64}, {0, 0.5f});
    UiBuilder::AddImage(picture, icon)->SetRaycastTarget(false);
    engine::GameObject* count = UiBuilder::Fill(pill, "Count", 72, 4, 20, 4);
    return UiBuilder::AddText(count, "0", 28, engine::Color::White(), engine::TextAnchor::MiddleRight,
                              engine::FontStyle::Bold);
}

} // namespace

UIGoods* CurrencyBarBuilder::BuildCurrencyBar(engine::GameObject* canvas) {
    engine::GameObject* bar = engine::GameObject::Create("UIGoods", canvas);
    engine::RectTransform* rect = engine::RectTransform::Ensure(bar);
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, 72});
    rect->SetAnchoredPosition({0, -14});
    auto* goods = bar->AddComponent<UIGoods>();
    goods->_gem = Counter(bar, "Gem", -234, PopupArt::kGemIcon);
    goods->_gold = Counter(bar, "Gold", 0, PopupArt::kGoldIcon);
    goods->_weaponBox = Counter(bar, "WeaponBox", 234, PopupArt::kWeaponBoxIcon);
    return goods;
}

} // namespace game
