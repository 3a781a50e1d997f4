/*
 * Builds the my-room menu from a template: the room panel with the hero's portrait, the inventory
 * with its two tabs of slot rows, and the item information popup above it. Control runs from the
 * room's buttons to the inventory, from a slot to its row component, and from the information
 * popup's buttons to that popup. Each component must have its fields set before it is asked to
 * load anything, so the order of steps inside the helpers matters. Button listeners keep handles
 * and do nothing once their target is gone. A separate helper puts a notice mark on the menu's tab
 * button.
 */
#include "game/scenes/my_room_template.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/art/art_paths.h"
#include "game/data/game_data_manager.h"
#include "game/menus/ui_dress_room_new_mark.h"
#include "game/menus/ui_item_info_popup.h"
#include "game/menus/ui_item_slot.h"
#include "game/menus/ui_my_room.h"
#include "game/menus/ui_my_room_inventory_popup.h"
#include "game/menus/ui_slot_in_item.h"
#include "game/scenes/character_dialog_builder.h"
#include "game/scenes/main_scene.h"
#include "game/scenes/scene_shell.h"
#include "game/scenes/ui_builder.h"
#include "game/ui/ui_dialog.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Handle;

// The template fills Main's menu band (720 .. 1140 from the top of the 1280 screen); the
// inventory rises above the band so four rows of slots fit under the tabs, and the
// information popup's shade covers the whole screen.
constexpr float kBandTop = 720;
// Used with kBandTop and kScreenHeight to place the full-screen shade, so these must agree with
// the band that Build asks for.
constexpr float kBandHeight = 420;
constexpr float kScreenHeight = 1280;
// Makes the inventory 420 + 160 = 580 units high. Less 20 below and 100 above, 460 remain for the
// list, and four rows need 4 * 104 + 3 * 10 = 446.
constexpr float kInventoryRise = 160;
constexpr float kSlot = 104;
constexpr float kPortraitScale = 0.7f;
// Main's canvas draws at 100 (the battlefield's side and boss buttons among it), its message
// overlay after every camera canvas: the popups draw between them.
constexpr int kRoomOrder = 105;
// The information popup opens from the inventory and so needs the higher order of the two.
constexpr int kInventoryOrder = 110;
constexpr int kInfoPopupOrder = 111;
const engine::Color kDark = engine::Color::FromRgba(50, 40, 30);
const engine::Color kRoomLight = engine::Color::FromRgba(245, 235, 210);

// Draws (and takes taps) over what the main canvas draws after the menus.
void Layer(GameObject* object, int order) {
    auto* layer = object->AddComponent<engine::Canvas>();
    // This canvas sits inside the room's own, so it has to override the inherited sorting for its
    // order to count.
    layer->SetOverrideSorting(true);
    layer->SetSortingOrder(order);
}

// The text starts empty, for the component that receives it to fill. `position` is measured from
// the anchor.
engine::Text* Label(GameObject* parent, const char* name, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                    int fontSize, engine::Color colour, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    GameObject* object = UiBuilder::Node(parent, name, anchor, position, size);
    engine::Text* text = UiBuilder::AddText(object, "", fontSize, colour, alignment, engine::FontStyle::Bold);
    text->SetSupportRichText(true);
    return text;
}

void Room(GameObject* band, UIMyRoom* room) {
    UiBuilder::AddImage(band, ArtPaths::kPanelDark);
    // The portrait's node has no size of its own: it is a pivot the layers are placed around, and
    // the scale below shrinks them together.
    GameObject* portrait = UiBuilder::Node(band, "Portrait", {0, 0.5f}, {170, -14}, {0, 0});
    portrait->SetLocalScale({kPortraitScale, kPortraitScale, 1});
    auto* layers = portrait->AddComponent<UIDialog>();
    // This has to come before the lines that follow, which copy the layer pointers out of
    // `layers`. The room and the dialog component then share the same images.
    CharacterDialogBuilder::BuildPortrait(portrait, layers);
    room->_portrait = layers;
    room->_hairBack = layers->_hairBack;
    room->_body = layers->_body;
    room->_face = layers->_face;
    room->_hairFront = layers->_hairFront;
}

// Slots lie 118 units apart, so slot 3 starts at 354 and ends at 458, exactly the row width of 4 *
// 104 + 42 set in Tab.
void Slot(GameObject* row, UIItemSlot* slotRow, UIMyRoomInventoryPopup* inventory, int slot) {
    GameObject* object = UiBuilder::Node(row, "Slot" + std::to_string(slot), {0, 0.5f},
                                         {static_cast<float>(slot) * (kSlot + 14), 0}, {kSlot, kSlot}, {0, 0.5f});
    auto* item = object->AddComponent<UISlotInItem>();
    item->Parent = inventory;
    item->BackImage = UiBuilder::AddImage(object, ArtPaths::kSlotLocked);
    auto* button = object->AddComponent<engine::Button>();
    // The tap goes to the row with the slot's number, not to the item: the row knows which records
    // it shows.
    button->OnClick().AddListener([row = Handle<UIItemSlot>(slotRow), slot] {
        if (UIItemSlot* target = row.Get()) target->SetBtn(slot);
    });
    GameObject* icon = UiBuilder::Node(object, "Icon", {0.5f, 0.5f}, {0, 0}, {88, 88});
    item->IconImage = UiBuilder::AddImage(icon, "");
    // The icon, the frame and the mark lie over the slot's button and must not catch its taps.
    item->IconImage->SetRaycastTarget(false);
    GameObject* frame = UiBuilder::Fill(object, "Select", -4, -4, -4, -4);
    UiBuilder::AddImage(frame, ArtPaths::kSlotSelect)->SetRaycastTarget(false);
    item->Select = frame;
    item->UnLockCondition = Label(object, "UnLockCondition", {0.5f, 0}, {0, 14}, {kSlot, 26}, 16, kDark);
    GameObject* mark = UiBuilder::Node(object, "NotiMark", {1, 1}, {-14, -14}, {32, 32});
    UiBuilder::AddImage(mark, ArtPaths::kIconNotice)->SetRaycastTarget(false);
    item->NotiMark = mark;
    // `slot` must stay below MAX_SLOT, the bound of the loop in Tab, and the row needs this entry
    // before it reloads.
    slotRow->arrItem[static_cast<std::size_t>(slot)] = item;
}

// `records` is the number of items the tab has to offer and settles how many rows are made. The
// tab's enum value is also its index in _tab, with 0 for clothes and anything else treated as
// hair.
void Tab(GameObject* popup, UIMyRoomInventoryPopup* inventory, eInventoryTab tab, int records) {
    const int t = static_cast<int>(tab);
    InventoryTab& inventoryTab = inventory->_tab[static_cast<std::size_t>(t)];
    // The tab buttons start at x = 30 and x = 220; being 180 wide, they leave a gap of 10.
    GameObject* button = UiBuilder::Node(popup, t == 0 ? "TabCloth" : "TabHair", {0, 1},
                                         {30 + static_cast<float>(t) * 190, -20}, {180, 64}, {0, 1});
    inventoryTab.BackImage = UiBuilder::AddImage(button, ArtPaths::kTabOff);
    auto* click = button->AddComponent<engine::Button>();
    click->OnClick().AddListener([popupHandle = Handle<UIMyRoomInventoryPopup>(inventory), t] {
        if (UIMyRoomInventoryPopup* target = popupHandle.Get()) t == 0 ? target->OnTab01() : target->OnTab02();
    });
    inventoryTab.Name = Label(button, "Name", {0.5f, 0.5f}, {0, 0}, {170, 56}, 26, kDark);

    // The contents of both tabs fill the same area, so the inventory gets each object to switch
    // between them. The upper inset of 100 clears the tab buttons, which end at 20 + 64 = 84.
    GameObject* content = UiBuilder::Fill(popup, t == 0 ? "ClothContent" : "HairContent", 20, 20, 20, 100);
    inventoryTab.Obj = content;
    GameObject* list = UiBuilder::Fill(content, "SlotViewList");
    inventoryTab.SlotViewList = list;
    // Rounds up so that a last, partly filled row is still made. With four slots to a row, 9
    // records give (9 + 3) / 4 = 3 rows, 8 give 2, and 0 gives none.
    const int rows = (records + UIItemSlot::MAX_SLOT - 1) / UIItemSlot::MAX_SLOT;
    for (int r = 0; r < rows; ++r) {
        // Rows follow each other downwards every 114 units, and their number is not limited to
        // what fits in view.
        GameObject* row = UiBuilder::Node(list, "Row" + std::to_string(r), {0.5f, 1},
                                          {0, -static_cast<float>(r) * (kSlot + 10)}, {4 * kSlot + 42, kSlot},
                                          {0.5f, 1});
        auto* slotRow = row->AddComponent<UIItemSlot>();
        slotRow->Tab = tab;
        slotRow->Parent = inventory;
        // The row keeps its own strings of the two backgrounds, for items that are owned and items
        // that are not.
        slotRow->spriteBackBuyItem = std::string(ArtPaths::kSlot);
        slotRow->spriteBackNoBuyItem = std::string(ArtPaths::kSlotLocked);
        for (int slot = 0; slot < UIItemSlot::MAX_SLOT; ++slot) Slot(row, slotRow, inventory, slot);
        // Comes last: the row needs its tab, parent, backgrounds and slots in place before it
        // loads the records for row number r.
        slotRow->Reload(r);
    }
}

UIItemInfoPopup* InfoPopup(GameObject* root) {
    // The shade hangs in the band but has to be centred on the screen. The band's centre is 720 +
    // 210 = 930 from the top and the screen's is 640, so the shade moves up by 290.
    const float screenCentre = kBandTop + kBandHeight / 2 - kScreenHeight / 2;
    GameObject* shade = UiBuilder::Node(root, "InvenInfoPopup", {0.5f, 0.5f}, {0, screenCentre}, {720, kScreenHeight});
    Layer(shade, kInfoPopupOrder);
    // Left as a raycast target, so taps beside the window do not reach the inventory below.
    UiBuilder::AddImage(shade, ArtPaths::kShade);
    auto* info = shade->AddComponent<UIItemInfoPopup>();
    info->_getSprite = std::string(ArtPaths::kSlot);
    info->_notGetSprite = std::string(ArtPaths::kSlotLocked);
    GameObject* window = UiBuilder::Node(shade, "Window", {0.5f, 0.5f}, {0, -60}, {600, 560});
    UiBuilder::AddImage(window, ArtPaths::kPopup);
    GameObject* back = UiBuilder::Node(window, "ItemBack", {0, 1}, {40, -40}, {150, 150}, {0, 1});
    info->_itemBack = UiBuilder::AddImage(back, ArtPaths::kSlot);
    GameObject* icon = UiBuilder::Node(back, "Icon", {0.5f, 0.5f}, {0, 0}, {120, 120});
    info->_icon = UiBuilder::AddImage(icon, "");
    info->_name = Label(window, "Name", {0, 1}, {390, -60}, {380, 44}, 30, kDark);
    info->_elementInfo = Label(window, "ElementInfo", {0, 1}, {390, -170}, {380, 180}, 18, kDark,
                               engine::TextAnchor::UpperLeft);
    info->_desc = Label(window, "Desc", {0.5f, 0.5f}, {0, -50}, {520, 80}, 20, kDark, engine::TextAnchor::UpperLeft);
    // Makes a currency icon with its count and returns both the group, which can be hidden as a
    // whole, and the text. It captures by reference, which is fine because it is called only
    // inside this function.
    const auto goods = [&](const char* name, float x, std::string_view iconPath) {
        GameObject* group = UiBuilder::Node(window, name, {0.5f, 0}, {x, 150}, {220, 52});
        UiBuilder::AddImage(UiBuilder::Node(group, "Icon", {0, 0.5f}, {26, 0}, {48, 48}), iconPath);
        return std::pair{group, Label(group, "Count", {0, 0.5f}, {140, 0}, {160, 44}, 26, kDark)};
    };
    auto [gem, gemCount] = goods("Gem", -120, ArtPaths::kIconGem);
    auto [gold, goldCount] = goods("Gold", 120, ArtPaths::kIconGold);
    // Gem is at index 0 and gold at index 1.
    info->_goods = {gem, gold};
    info->_gemCount = gemCount;
    info->_goldCount = goldCount;
    const Handle<UIItemInfoPopup> handle(info);
    // The confirm and buy buttons share one place and size, so they cover each other. The popup
    // gets both objects and can show the one that suits the item.
    GameObject* ok = UiBuilder::Node(window, "BtnOK", {0.5f, 0}, {0, 70}, {220, 80});
    UiBuilder::AddButton(ok, ArtPaths::kButtonBlue, UiBuilder::Local("CommonPopup_Button_Confirm"), 28,
                         engine::Color::White(), [handle] {
                             if (UIItemInfoPopup* target = handle.Get()) target->Close();
                         });
    info->_btnOK = ok;
    GameObject* buy = UiBuilder::Node(window, "BtnBuy", {0.5f, 0}, {0, 70}, {220, 80});
    UiBuilder::AddButton(buy, ArtPaths::kButtonYellow, UiBuilder::Local("MyRoom_BuyAndInfoPopup_Icon_Buy"), 28, kDark,
                         [handle] {
                             if (UIItemInfoPopup* target = handle.Get()) target->Buy();
                         });
    info->_btnBuy = buy;
    GameObject* close = UiBuilder::Node(window, "Close", {1, 1}, {-10, -10}, {64, 64}, {1, 1});
    UiBuilder::AddButton(close, ArtPaths::kButtonClose, "", 20, kRoomLight, [handle] {
        if (UIItemInfoPopup* target = handle.Get()) target->Close();
    });
    return info;
}

// Returns the inventory with its information popup attached and also registers that popup with the
// room. The negative upper inset is what lets the panel reach 160 units above its parent.
UIMyRoomInventoryPopup* Inventory(GameObject* root, UIMyRoom* room) {
    GameObject* popup = UiBuilder::Fill(root, "InvenPopup", 0, 0, 0, -kInventoryRise);
    Layer(popup, kInventoryOrder);
    UiBuilder::AddImage(popup, ArtPaths::kPanel);
    auto* inventory = popup->AddComponent<UIMyRoomInventoryPopup>();
    inventory->_myRoom = room;
    inventory->_spriteTabSelect = std::string(ArtPaths::kTabOn);
    inventory->_spriteTabNoSelect = std::string(ArtPaths::kTabOff);
    // Without the data manager both tabs get 0 records and are built without rows. The counts are
    // read once here, so the number of rows stays fixed for this instance.
    const GameDataManager* data = GameDataManager::instance();
    Tab(popup, inventory, eInventoryTab::Cloth, data ? data->MAX_CLOTH_COUNT() : 0);
    Tab(popup, inventory, eInventoryTab::Hair, data ? data->MAX_HAIR_COUNT() : 0);
    const Handle<UIMyRoomInventoryPopup> handle(inventory);
    GameObject* infoButton = UiBuilder::Node(popup, "InfoBtn", {1, 1}, {-100, -24}, {64, 64}, {1, 1});
    UiBuilder::AddButton(infoButton, ArtPaths::kButtonRound, "", 20, kRoomLight, [handle] {
        if (UIMyRoomInventoryPopup* target = handle.Get()) target->OnInfoPopup();
    });
    UiBuilder::AddImage(UiBuilder::Node(infoButton, "Icon", {0.5f, 0.5f}, {0, 0}, {44, 44}), ArtPaths::kIconInfo)
        ->SetRaycastTarget(false);
    inventory->_infoBtn = infoButton;
    GameObject* close = UiBuilder::Node(popup, "Close", {1, 1}, {-16, -24}, {64, 64}, {1, 1});
    UiBuilder::AddButton(close, ArtPaths::kButtonClose, "", 20, kRoomLight, [handle] {
        if (UIMyRoomInventoryPopup* target = handle.Get()) target->Close();
    });
    // Hung under `root` and not under the inventory, whose taller area would shift the centring
    // worked out in InfoPopup.
    inventory->_infoPopup = InfoPopup(root);
    room->_objInvenInfoPopup = inventory->_infoPopup->gameObject();
    return inventory;
}

// Runs for each instance made from the template. The room component comes before the inventory,
// which keeps a pointer to it, and the opening buttons come after the inventory they act on.
void Build(GameObject& root) {
    // A canvas of its own at the scene's root, over the main canvas; the menu fills the place
    // of the menus, between the battlefield and the bottom tab bar.
    engine::RectTransform::Ensure(&root);
    auto* canvas = root.AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    // The camera is named by its tag, so the template needs no pointer into the scene it is placed
    // in.
    canvas->SetWorldCameraTag("MainCamera");
    canvas->SetSortingOrder(kRoomOrder);
    GameObject* place = SceneShell::Band(&root, "MyRoom", MainScene::kBattlefieldHeight, MainScene::kBoardHeight);
    auto* room = place->AddComponent<UIMyRoom>();

    GameObject* band = UiBuilder::Fill(place, "Room");
    Room(band, room);
    // Placed beside the room's panel and not inside it, so the two can be shown and hidden
    // separately.
    UIMyRoomInventoryPopup* inventory = Inventory(place, room);
    room->_objInvenPopup = inventory->gameObject();
    const Handle<UIMyRoomInventoryPopup> handle(inventory);
    // Both opening buttons share this helper. It returns the button object, which is needed for
    // clothes alone, where the notice mark is attached.
    const auto open = [band, handle](const char* name, float y, const char* key, bool hair) {
        GameObject* button = UiBuilder::Node(band, name, {1, 0.5f}, {-30, y}, {260, 90}, {1, 0.5f});
        UiBuilder::AddButton(button, ArtPaths::kButtonYellow, UiBuilder::Local(key), 30, kDark, [handle, hair] {
            UIMyRoomInventoryPopup* target = handle.Get();
            if (!target) return;
            // Init runs before the tab is chosen, so that whatever it sets up cannot undo the
            // switch to hair. The clothes button relies on Init alone.
            target->Init();
            if (hair) target->OnTab02();
        });
        return button;
    };
    GameObject* cloth = open("OpenCloth", 60, "MyRoom_ClothHairPopup_Icon_Cloth", false);
    open("OpenHair", -60, "MyRoom_ClothHairPopup_Icon_Hair", true);
    // A child of the clothes button, so it moves with it. Whether it shows is up to the room,
    // which receives it here.
    GameObject* mark = UiBuilder::Node(cloth, "NotiMark", {1, 1}, {-4, -4}, {40, 40});
    UiBuilder::AddImage(mark, ArtPaths::kIconNotice)->SetRaycastTarget(false);
    room->_notiMark = mark;
    GameObject* tutorial = UiBuilder::Node(band, "Tutorial", {0, 1}, {16, -16}, {64, 64}, {0, 1});
    UiBuilder::AddButton(tutorial, ArtPaths::kButtonRound, "", 20, kRoomLight, [roomHandle = Handle<UIMyRoom>(room)] {
        if (UIMyRoom* target = roomHandle.Get()) target->Tutorial();
    });
    UiBuilder::AddImage(UiBuilder::Node(tutorial, "Icon", {0.5f, 0.5f}, {0, 0}, {44, 44}), ArtPaths::kIconInfo)
        ->SetRaycastTarget(false);
}

} // namespace

// Only stores the callback under the path; nothing is built until an instance is asked for.
void MyRoomTemplate::Register() { engine::Templates::Register(std::string(kPath), Build); }

// The mark is placed 10 units in from the tab's upper right corner and handed to the returned
// component, which controls it from then on.
UIDressRoomNewMark* MyRoomTemplate::AddNewMark(GameObject* myRoomTab) {
    auto* newMark = myRoomTab->AddComponent<UIDressRoomNewMark>();
    GameObject* mark = UiBuilder::Node(myRoomTab, "NewMark", {1, 1}, {-10, -10}, {40, 40});
    UiBuilder::AddImage(mark, ArtPaths::kIconNotice)->SetRaycastTarget(false);
    newMark->_newMark = mark;
    // The tab needs its Button before this call. Without one the mark is still added, but
    // selecting the tab does not reach it.
    if (auto* button = myRoomTab->GetComponent<engine::Button>())
        button->OnClick().AddListener([handle = Handle<UIDressRoomNewMark>(newMark)] {
            if (UIDressRoomNewMark* target = handle.Get()) target->OnSelectBtn();
        });
    return newMark;
}

} // namespace game
