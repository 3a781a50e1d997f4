/*
 * Builds the costume showroom inside the shop panel and returns the action that opens it.
 * UIFoodShopMenu holds the frame and the hero's portrait, while UIShopMenu holds the look slots,
 * the selection texts and the buy button. The slots are shared by the hair and cloth lists, and
 * the two list tabs call the menu to switch between them. Clicks go through handles to these
 * components, so they do nothing once the target is gone. The showroom and the portrait frame both
 * start hidden.
 */
#include "game/scenes/shop_showroom_builder.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/art/art_paths.h"
#include "game/data/game_data_manager.h"
#include "game/save/save_data.h"
#include "game/scenes/character_dialog_builder.h"
#include "game/scenes/main_scene.h"
#include "game/scenes/ui_builder.h"
#include "game/shop/ui_food_shop_menu.h"
#include "game/shop/ui_shop_menu.h"
#include "game/shop/ui_shop_slot_item.h"
#include "game/shop/ui_spin_item.h"
#include "game/ui/ui_dialog.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Handle;

constexpr float kTitleHeight = 60;
constexpr float kMargin = 14;
// On a panel 720 wide the camera frame spans x 14 to 210 and the right-hand column x 220 to 706,
// so changing either width can make them overlap.
constexpr float kCameraWidth = 196;
constexpr float kListWidth = 486;
constexpr float kListInset = 12;
constexpr int kColumns = 6;
constexpr float kSlot = 70;
// Six columns of 76 take 456, which with the inset of 12 fits the list's width of 486.
constexpr float kSlotPitch = 76;
constexpr float kPortraitScale = 0.5f;
const engine::Color kLight = engine::Color::FromRgba(245, 235, 210);
const engine::Color kDark = engine::Color::FromRgba(50, 40, 30);

// One set of slots serves both lists, so the longer one decides: 10 hair looks and 14 cloth looks
// give 14 slots. Without game data there are none.
int SlotCount() {
    const GameDataManager* data = GameDataManager::instance();
    if (!data) return 0;
    return static_cast<int>(std::max(data->GetListHair().Count(), data->GetListCloth().Count()));
}

// The frame stands 20 above the panel's bottom and, in a panel of kBoardHeight, ends 20 below the
// title strip.
GameObject* Camera(GameObject* panel) {
    GameObject* camera = UiBuilder::Node(panel, "ShopCamera", {0, 0}, {kMargin + kCameraWidth / 2, 20},
                                         {kCameraWidth, MainScene::kBoardHeight - kTitleHeight - 40}, {0.5f, 0});
    UiBuilder::AddImage(camera, ArtPaths::kPanel);
    GameObject* portrait = UiBuilder::Node(camera, "Portrait", {0.5f, 0.5f}, {0, 10}, {0, 0});
    // Scales the node that holds the portrait layers, so they shrink together and keep their
    // places relative to each other.
    portrait->SetLocalScale({kPortraitScale, kPortraitScale, 1});
    auto* layers = portrait->AddComponent<UIDialog>();
    // The layers have to exist before SetInventoryAvatar below can dress them.
    CharacterDialogBuilder::BuildPortrait(portrait, layers);
    // The panel is built afresh each time the shop opens: the costume worn now.
    const SaveData* save = SaveData::instance();
    // Without save data the hero wears cloth 0 and hair 0.
    layers->SetInventoryAvatar(save ? save->CurrentSelectCloth : 0, save ? save->CurrentSelectHair : 0, Emotion::SMILE);
    camera->SetActive(false);
    return camera;
}

// Places slot `number` in reading order. Slot 8 falls in column 8 % 6 = 2 and row 8 / 6 = 1, so at
// x 152, y -76; y is negative because the grid is anchored at its top.
void Slot(GameObject* grid, UIShopMenu* menu, int number) {
    const float x = static_cast<float>(number % kColumns) * kSlotPitch;
    const float y = -static_cast<float>(number / kColumns) * kSlotPitch;
    GameObject* object = UiBuilder::Node(grid, "Slot" + std::to_string(number), {0, 1}, {x, y}, {kSlot, kSlot}, {0, 1});
    auto* slot = object->AddComponent<UIShopSlotItem>();
    slot->index = number;
    slot->parent = menu;
    slot->spriteGet = std::string(ArtPaths::kSlot);
    slot->spriteNotGet = std::string(ArtPaths::kSlotLocked);
    // Each slot starts with the locked background; the slot component holds both sprite names and
    // this image, so it can swap them.
    slot->backGround = UiBuilder::AddImage(object, ArtPaths::kSlotLocked);
    object->AddComponent<engine::Button>()->OnClick().AddListener([target = Handle<UIShopSlotItem>(slot)] {
        if (UIShopSlotItem* s = target.Get()) s->OnSelect();
    });
    GameObject* look = UiBuilder::Node(object, "Item", {0.5f, 0.5f}, {0, 0}, {kSlot - 12, kSlot - 12});
    engine::Image* picture = UiBuilder::AddImage(look, "");
    // The picture covers most of the slot and would otherwise take the tap meant for the button
    // beneath.
    picture->SetRaycastTarget(false);
    slot->item = picture;
    look->AddComponent<UISpinItem>()->_renderer = picture;
    // Slots are added in number order, so a slot's index is also its place in this list.
    menu->slot.emplace_back(slot);
}

// `select` names the UIShopMenu method that the tab calls, which lets both tabs share this code.
void MenuTab(GameObject* list, const char* name, float x, const char* labelKey, void (UIShopMenu::*select)(),
             UIShopMenu* menu) {
    GameObject* tab = UiBuilder::Node(list, name, {0, 1}, {x, -kTitleHeight / 2}, {150, 50}, {0, 0.5f});
    UiBuilder::AddButton(tab, ArtPaths::kTabOff, UiBuilder::Local(labelKey), 24, kDark,
                         [target = Handle<UIShopMenu>(menu), select] {
                             if (UIShopMenu* m = target.Get()) (m->*select)();
                         });
}

GameObject* List(GameObject* right) {
    GameObject* list = UiBuilder::Fill(right, "ShopMenu");
    // The menu comes first because the tabs, the slots and the buy button all keep a reference to
    // it.
    auto* menu = list->AddComponent<UIShopMenu>();
    MenuTab(list, "TabHair", kListInset, "MyRoom_ClothHairPopup_Icon_Hair", &UIShopMenu::OnMenuHair, menu);
    MenuTab(list, "TabCloth", kListInset + 160, "MyRoom_ClothHairPopup_Icon_Cloth", &UIShopMenu::OnMenuCloth, menu);

    // The height of 230 holds three rows of 76, so 18 slots.
    GameObject* grid = UiBuilder::Node(list, "Slots", {0, 1}, {kListInset, -kTitleHeight - 6}, {kColumns * kSlotPitch, 230}, {0, 1});
    for (int number = 0, count = SlotCount(); number < count; ++number) Slot(grid, menu, number);

    GameObject* name = UiBuilder::Node(list, "SelectName", {0, 0}, {kListInset, 44}, {230, 40}, {0, 0.5f});
    menu->_selectTextItem = UiBuilder::AddText(name, "", 24, kLight, engine::TextAnchor::MiddleLeft, engine::FontStyle::Bold);
    GameObject* price = UiBuilder::Node(list, "SelectPrice", {0, 0}, {kListInset, 14}, {230, 30}, {0, 0.5f});
    menu->_selectPriceTextItem = UiBuilder::AddText(price, "", 20, kLight, engine::TextAnchor::MiddleLeft);
    GameObject* buy = UiBuilder::Node(list, "Buy", {1, 0}, {-130, 40}, {250, 64});
    UiBuilder::AddButton(buy, ArtPaths::kButtonGreen, UiBuilder::Local("ShopMenu_BuyInMyRoom"), 26, engine::Color::White(),
                         [target = Handle<UIShopMenu>(menu)] {
                             if (UIShopMenu* m = target.Get()) m->OnBuy();
                         });
    // Handed to the menu as an object, so the menu can show or hide the button along with its
    // label.
    menu->_btnBuy = buy;
    return list;
}

} // namespace

std::function<void()> ShopShowroomBuilder::Build(GameObject* panel) {
    GameObject* showroom = UiBuilder::Fill(panel, "Showroom");
    // Added before its parts, which are stored in it as they are built below.
    auto* food = showroom->AddComponent<UIFoodShopMenu>();
    food->_background = UiBuilder::AddImage(showroom, ArtPaths::kPanelDark);
    UiBuilder::AddText(UiBuilder::Node(showroom, "Title", {0, 1}, {kMargin + 10, -kTitleHeight / 2}, {220, 50}, {0, 0.5f}),
                       UiBuilder::Local("ShopMenu_Title"), 28, kLight, engine::TextAnchor::MiddleLeft,
                       engine::FontStyle::Bold);
    GameObject* right = UiBuilder::Node(showroom, "Right", {1, 0}, {-kMargin, kMargin}, {kListWidth, MainScene::kBoardHeight - kMargin - 8}, {1, 0});
    food->_rightObject = right;
    GameObject* menu = List(right);

    // The camera stands beside the showroom, over its background, and closes with it.
    GameObject* camera = Camera(panel);
    food->_shopCamera = camera;
    GameObject* close = UiBuilder::Node(showroom, "Close", {1, 1}, {-38, -34}, {60, 60});
    UiBuilder::AddButton(close, ArtPaths::kButtonClose, "", 1, engine::Color::White(),
                         [room = Handle<UIFoodShopMenu>(food), list = Handle<UIShopMenu>(menu->GetComponent<UIShopMenu>())] {
                             // The list is closed before the room that contains it.
                             if (UIShopMenu* m = list.Get()) m->OnClose();
                             if (UIFoodShopMenu* f = room.Get()) f->OnClose();
                         });
    showroom->SetActive(false);
    // The list has an active flag of its own, so showing the room would not bring back a list that
    // had been switched off. It is switched on first and appears together with the room. The
    // camera frame is not touched here; it is left to UIFoodShopMenu.
    return [room = Handle<GameObject>(showroom), list = Handle<GameObject>(menu)] {
        if (GameObject* m = list.Get()) m->SetActive(true);
        if (GameObject* r = room.Get()) r->SetActive(true);
    };
}

} // namespace game
