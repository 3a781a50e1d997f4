/*
 * Builds a menu of tabbed pages with three upgrade rows each and wires its buttons to UIEnchant
 * and UIEnchantItem. Build makes the tab, the title and the content of each page and stores title
 * and content in the menu under the page's index. Row fills one line of a page and hands its
 * texts, buttons and kind to the item component. The click callbacks hold handles instead of raw
 * pointers and do nothing once the handle gives null.
 */
#include "game/scenes/enchant_menu_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/art/art_paths.h"
#include "game/data/e_enchant_level_data.h"
#include "game/frame/enum_names.h"
#include "game/battle/sprite_animation.h"
#include "game/menus/ui_enchant.h"
#include "game/menus/ui_enchant_item.h"
#include "game/scenes/menu_parts_builder.h"
#include "game/scenes/ui_builder.h"
#include "game/ui/ui_toast_popup.h"

namespace game {
namespace {

using engine::GameObject;

// The board place is 720 x 420: page buttons on top (where the content locks put their badges
// over the guarded pages: 170 apart, 164 x 64, 8 from the top), the title under them, three rows.
constexpr float kTabTop = 8;
// Four tabs of 164 at a spacing of 170 leave 6 units between them and take 674 of the 720 units of
// width.
constexpr float kTabSpacing = 170;
constexpr float kTabWidth = 164;
constexpr float kTabHeight = 64;
constexpr float kTitleTop = 78;
// Rows start at 112, 214 and 316, and the last one ends at 412, just inside the 420 units of
// height. The title above them runs from 78 to 110, so a larger row or gap has no space left to
// grow into.
constexpr float kRowTop = 112;
constexpr float kRowHeight = 96;
constexpr float kRowGap = 6;
// Indexed by page, so it needs an entry for each page up to UIEnchant::kPageCount. The names go
// into object names only.
constexpr const char* kPageNames[] = {"Normal", "Special", "Random", "Mercenary"};
const engine::Color kDark = engine::Color::FromRgba(50, 40, 30);

// Looks the number up among the named enum members. The result goes into the row's object name and
// into the icon path, so a number without a member asks for the "Reserved" icon.
std::string KindName(int kind) {
    for (const auto& member : EnumNames<eEnchantLevelData>::members)
        if (static_cast<int>(member.value) == kind) return std::string(member.name);
    return "Reserved";
}

engine::Text* Label(GameObject* row, const char* name, engine::Vec2 position, engine::Vec2 size, int fontSize,
                    engine::Color colour, engine::TextAnchor anchor = engine::TextAnchor::MiddleLeft) {
    GameObject* object = UiBuilder::Node(row, name, {0, 0.5f}, position, size, {0, 0.5f});
    return UiBuilder::AddText(object, "", fontSize, colour, anchor, engine::FontStyle::Bold);
}

// Builds one line of a page; `row` counts from 0 at the top and sets the height, while `kind` is
// the number of the upgrade and sets the type, the object name and the icon.
UIEnchantItem* Row(GameObject* page, int kind, int row, UIToastPopup* toast) {
    GameObject* object = UiBuilder::Node(page, "Row_" + KindName(kind), {0.5f, 1},
                                         {0, -(kRowTop + static_cast<float>(row) * (kRowHeight + kRowGap))},
                                         {700, kRowHeight}, {0.5f, 1});
    UiBuilder::AddImage(object, ArtPaths::kListRow);
    auto* item = object->AddComponent<UIEnchantItem>();
    item->Type = static_cast<eEnchantLevelData>(kind);
    item->toastPopup = toast;

    GameObject* icon = UiBuilder::Node(object, "Icon", {0, 0.5f}, {10, 0}, {80, 80}, {0, 0.5f});
    UiBuilder::AddImage(icon, ArtPaths::EnchantIcon(KindName(kind)))->SetRaycastTarget(false);
    item->Title = Label(object, "Title", {100, 26}, {300, 36}, 26, kDark);
    // The old value spans 100 to 210 and is set to the right, the arrow 214 to 244, and the new
    // value starts at 246 and is set to the left, so both values stay close to the arrow whatever
    // their length.
    item->Before = Label(object, "Before", {100, -16}, {110, 34}, 24, kDark, engine::TextAnchor::MiddleRight);
    Label(object, "Arrow", {214, -16}, {30, 34}, 24, kDark, engine::TextAnchor::MiddleCenter)->SetText(">");
    item->After = Label(object, "After", {246, -16}, {130, 34}, 24, engine::Color::FromRgba(30, 140, 40));

    // A sure upgrade shows its level; a chance upgrade its level and its chance.
    GameObject* lv = UiBuilder::Node(object, "ObjLv", {0, 0.5f}, {390, 0}, {110, 80}, {0, 0.5f});
    item->ObjLv = lv;
    item->Lv1 = Label(lv, "Lv", {0, 0}, {110, 40}, 26, kDark, engine::TextAnchor::MiddleCenter);
    // Takes the same place as ObjLv, so the two are alternatives and would cover each other if
    // both were shown. Its two lines sit 18 above and 18 below the middle, each 36 high, and so
    // just touch.
    GameObject* group = UiBuilder::Node(object, "ObjLvGroup", {0, 0.5f}, {390, 0}, {110, 80}, {0, 0.5f});
    item->ObjLvGroup = group;
    item->Lv2 = Label(group, "Lv", {0, 18}, {110, 36}, 24, kDark, engine::TextAnchor::MiddleCenter);
    item->RandomPer = Label(group, "Chance", {0, -18}, {110, 36}, 22, engine::Color::FromRgba(170, 60, 160),
                            engine::TextAnchor::MiddleCenter);

    engine::Text* price = nullptr;
    engine::Button* gold = MenuPartsBuilder::PriceButton(object, "BtnGold", {-10, 0}, {190, 76}, false, &price);
    item->BtnGold = gold->gameObject();
    // Must be stored before the gem button is made, because that call writes its own text into the
    // same `price` variable.
    item->PriceGold = price;
    const engine::Handle<UIEnchantItem> handle(item);
    // A tap enchants once. The hold callback reports what OnEnchantRepeat returned, or false when
    // the item is gone.
    MenuPartsBuilder::TapOrHold(
        gold,
        [handle] {
            if (UIEnchantItem* target = handle.Get()) target->OnEnchant();
        },
        [handle] {
            UIEnchantItem* target = handle.Get();
            return target && target->OnEnchantRepeat();
        });
    // Lies exactly over the gold button with the same position and size, so only one of the two
    // can be seen and used at a time. It takes plain clicks and has no hold.
    engine::Button* gem = MenuPartsBuilder::PriceButton(object, "BtnGem", {-10, 0}, {190, 76}, true, &price);
    item->BtnGem = gem->gameObject();
    item->PriceGem = price;
    gem->OnClick().AddListener([handle] {
        if (UIEnchantItem* target = handle.Get()) target->OnEnchant();
    });
    return item;
}

} // namespace

UIEnchant* EnchantMenuBuilder::Build(GameObject* parent, UIToastPopup* toast) {
    GameObject* root = MenuPartsBuilder::Panel(parent, "UIEnchant");
    // Under whatever the place already holds (the page locks' badges).
    root->SetSiblingIndex(0);
    auto* menu = root->AddComponent<UIEnchant>();
    for (int page = 0; page < UIEnchant::kPageCount; ++page) {
        const auto at = static_cast<std::size_t>(page);
        // Centres the four tabs: pages 0 to 3 give -255, -85, 85 and 255.
        const float x = (static_cast<float>(page) - 1.5f) * kTabSpacing;
        GameObject* tab = UiBuilder::Node(root, std::string("PageTab_") + kPageNames[page], {0.5f, 1}, {x, -kTabTop},
                                          {kTabWidth, kTabHeight}, {0.5f, 1});
        // The tables name no page texts: a page is told by its attack row's icon.
        const std::string pageIcon = ArtPaths::EnchantIcon(KindName(page * 6));
        // The page number is captured by value, so each tab keeps its own number after the loop
        // has moved on.
        UiBuilder::AddButton(tab, ArtPaths::kTabOn, "", 22, kDark, [menu = engine::Handle<UIEnchant>(menu), page] {
            if (UIEnchant* target = menu.Get()) target->SetEnableMenu(page);
        });
        GameObject* tabIcon = UiBuilder::Node(tab, "Icon", {0.5f, 0.5f}, {0, 0}, {48, 48});
        UiBuilder::AddImage(tabIcon, pageIcon)->SetRaycastTarget(false);
        GameObject* title = UiBuilder::Node(root, std::string("Title_") + kPageNames[page], {0.5f, 1},
                                            {0, -kTitleTop}, {300, 32}, {0.5f, 1});
        UiBuilder::AddImage(title, ArtPaths::kPopupTitle)->SetRaycastTarget(false);
        GameObject* titleIcon = UiBuilder::Node(title, "Icon", {0.5f, 0.5f}, {0, 0}, {30, 30});
        UiBuilder::AddImage(titleIcon, pageIcon)->SetRaycastTarget(false);
        menu->_title[at] = title;

        GameObject* content = UiBuilder::Fill(root, std::string("Page_") + kPageNames[page]);
        menu->_menu[at] = content;
        // Kinds go up in steps of 6 per page while a page uses three: page 0 has 0 to 2, page 1
        // has 6 to 8, page 3 has 18 to 20. The step has to match the numbering of
        // eEnchantLevelData.
        for (int row = 0; row < 3; ++row) Row(content, page * 6 + row, row, toast);
    }
    // The sparkles hang on the root and not on a page, and they are made after the pages so that
    // they come later among its children.
    menu->NormalEffect = MenuPartsBuilder::Sparkle(root, {0, 0}, 192);
    menu->SpecialEffect = MenuPartsBuilder::Sparkle(root, {0, 0}, 192);
    menu->RandomEffect = MenuPartsBuilder::Sparkle(root, {0, 0}, 192);
    menu->MercenaryEffect = MenuPartsBuilder::Sparkle(root, {0, 0}, 192);
    return menu;
}

} // namespace game
