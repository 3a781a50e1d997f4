/*
 * Builds the mercenary menu in one pass and wires it to its panel component, which is created
 * first because the rows and buttons refer back to it. A tap on a row goes to that row's item,
 * which knows its panel and its mercenary; a tap on a price button goes straight to the panel.
 * Texts and icons are left empty here, and the panel and rows receive pointers to them to fill
 * later. The listeners hold handles, so a click after the target is destroyed does nothing.
 */
#include "game/scenes/mercenary_menu_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/color_gradient.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/art/art_paths.h"
#include "game/battle/sprite_animation.h"
#include "game/menus/ui_mercenary_item.h"
#include "game/scenes/menu_parts_builder.h"
#include "game/scenes/ui_builder.h"
#include "game/ui/ui_mercenary_panel.h"

namespace game {
namespace {

using engine::GameObject;

// 720 x 420: a 4 x 3 grid of rows in the left 430 units, the selection in the rest.
constexpr int kColumns = 4;
// Four columns end at 14 + 4 * 104 - 4 = 426, inside the 430 units of the list, and three rows end
// at 40 + 3 * 110 - 10 = 360 of the 420 in height. A larger cell has to be checked against both.
constexpr float kCell = 100;
constexpr float kGridLeft = 14;
constexpr float kGridTop = 40;
const engine::Color kLight = engine::Color::FromRgba(245, 235, 210);

// The rows in the order the mercenaries open (their AbleStage rises with the enum's order).
void Row(GameObject* list, UIMercenaryPanel* panel, int index) {
    // The index serves as enum value, name index and grid place at once, so kMercenaryNames has to
    // keep the order of eMercenary.
    const auto kind = static_cast<eMercenary>(index);
    // Index 5 falls in column 1 of row 1: x = 14 + 104 = 118 and y = -(40 + 110) = -150, measured
    // from the top left corner.
    const float x = kGridLeft + static_cast<float>(index % kColumns) * (kCell + 4);
    const float y = -(kGridTop + static_cast<float>(index / kColumns) * (kCell + 10));
    GameObject* object = UiBuilder::Node(list, "Row_" + std::string(ArtPaths::kMercenaryNames[static_cast<std::size_t>(index)]),
                                         {0, 1}, {x, y}, {kCell, kCell}, {0, 1});
    UiBuilder::AddImage(object, ArtPaths::kSlot);
    auto* row = object->AddComponent<UIMercenaryItem>();
    row->_parent = panel;
    row->_type = kind;
    auto* button = object->AddComponent<engine::Button>();
    button->OnClick().AddListener([row = engine::Handle<UIMercenaryItem>(row)] {
        if (UIMercenaryItem* target = row.Get()) target->OnClick();
    });

    GameObject* icon = UiBuilder::Node(object, "Icon", {0.5f, 0.5f}, {0, 0}, {88, 88});
    row->_icon = UiBuilder::AddImage(icon, "");
    // The icon covers most of the slot, so it must let taps through to the button on the slot
    // beneath it.
    row->_icon->SetRaycastTarget(false);
    auto* grey = icon->AddComponent<engine::ColorGradient>();
    grey->SetColors(engine::Color{0.35f, 0.35f, 0.35f, 1}, engine::Color{0.2f, 0.2f, 0.2f, 1});
    row->_gradient = grey;
    GameObject* unlock = UiBuilder::Node(object, "UnLock", {0.5f, 0}, {0, 4}, {kCell, 30}, {0.5f, 0});
    row->_unLock = UiBuilder::AddText(unlock, "", 13, engine::Color::White(), engine::TextAnchor::MiddleCenter,
                                      engine::FontStyle::Bold);
    // The negative insets let the frame stand out 4 units on each side of the slot, 108 units
    // across in all.
    GameObject* frame = UiBuilder::Fill(object, "Select", -4, -4, -4, -4);
    UiBuilder::AddImage(frame, ArtPaths::kSlotSelect)->SetRaycastTarget(false);
    row->_select = frame;
    frame->SetActive(false);
}

// `top` is the distance down from the upper edge of `side`, hence the minus sign. The text starts
// empty and is returned for the panel to fill.
engine::Text* Line(GameObject* side, const char* name, float top, int fontSize) {
    GameObject* object = UiBuilder::Node(side, name, {0.5f, 1}, {0, -top}, {270, 34}, {0.5f, 1});
    return UiBuilder::AddText(object, "", fontSize, kLight, engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
}

} // namespace

UIMercenaryPanel* MercenaryMenuBuilder::Build(GameObject* parent) {
    GameObject* root = MenuPartsBuilder::Panel(parent, "UIMercenaryPanel");
    auto* panel = root->AddComponent<UIMercenaryPanel>();
    // The right inset of 290 leaves 430 of the 720 units for the grid.
    GameObject* list = UiBuilder::Fill(root, "ListMercenary", 0, 0, 290, 0);
    panel->_transListMercenary = list;
    for (int index = 0; index < static_cast<int>(ArtPaths::kMercenaryNames.size()); ++index) Row(list, panel, index);

    GameObject* side = UiBuilder::Node(root, "Selected", {1, 0.5f}, {-10, 0}, {280, 400}, {1, 0.5f});
    UiBuilder::AddImage(side, ArtPaths::kPanel, engine::Color{0.35f, 0.3f, 0.45f, 1});
    // A point without size, 100 units below the top edge: it only marks where the selected figure
    // goes.
    GameObject* createPos = UiBuilder::Node(side, "CreatePos", {0.5f, 1}, {0, -100}, {0, 0});
    panel->_createPos = createPos;
    panel->_title = Line(side, "Name", 196, 26);
    panel->_level = Line(side, "Level", 232, 22);
    panel->_textAttack = Line(side, "Attack", 264, 22);
    // What the two numbers are: a level tag and the attack row's icon beside them.
    GameObject* levelTag = UiBuilder::Node(side, "LevelTag", {0.5f, 1}, {-60, -232}, {60, 34}, {0.5f, 1});
    UiBuilder::AddText(levelTag, "Lv.", 22, kLight, engine::TextAnchor::MiddleRight, engine::FontStyle::Bold);
    GameObject* attackTag = UiBuilder::Node(side, "AttackTag", {0.5f, 1}, {-50, -264}, {32, 32}, {0.5f, 1});
    UiBuilder::AddImage(attackTag, ArtPaths::EnchantIcon("NormalAttack"))->SetRaycastTarget(false);

    // Both PriceButton calls write to this one variable, so each result must be stored in
    // _arrPrice before the next call replaces it. The gold price ends up at index 0 and the gem
    // price at index 1.
    engine::Text* price = nullptr;
    const auto levelUp = [panel = engine::Handle<UIMercenaryPanel>(panel)] {
        if (UIMercenaryPanel* target = panel.Get()) target->OnLevelUp();
    };
    // The gold and gem buttons have the same place and size, so they cover each other; the panel
    // gets both objects and can show the one that applies. With 45 units free on the right, a
    // width of 190 leaves 45 on the left of the 280 as well.
    engine::Button* gold = MenuPartsBuilder::PriceButton(side, "BtnGold", {-45, -150}, {190, 76}, false, &price);
    // A panel that is gone answers false, which ends the repeat.
    MenuPartsBuilder::TapOrHold(gold, levelUp, [panel = engine::Handle<UIMercenaryPanel>(panel)] {
        UIMercenaryPanel* target = panel.Get();
        return target && target->OnLevelUpRepeat();
    });
    panel->_btnGold = gold->gameObject();
    panel->_arrPrice.emplace_back(price);
    engine::Button* gem = MenuPartsBuilder::PriceButton(side, "BtnGem", {-45, -150}, {190, 76}, true, &price);
    // Gems are spent by single taps; this button gets no hold action.
    gem->OnClick().AddListener(levelUp);
    panel->_btnGem = gem->gameObject();
    panel->_arrPrice.emplace_back(price);
    panel->_effect = MenuPartsBuilder::Sparkle(side, {0, 60}, 192);
    return panel;
}

} // namespace game
