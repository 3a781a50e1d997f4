/*
 * Builds the weapon menu's objects in code and wires them to the components that run them. Build
 * creates the merge and weapon controllers first, then passes them to helpers that add pictures
 * and texts and store pointers to these in the controllers' fields. Taps go the other way, from a
 * button through a handle to a controller method. Board items and list rows are not built here but
 * named by template, so RegisterTemplates has to run before one is made from its name. The two
 * popups sit on a canvas of their own.
 */
#include "game/scenes/weapon_menu_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/greyscale_effect.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/recycling_list_view.h"
#include "engine/ui/text.h"
#include "game/art/art_paths.h"
#include "game/merge/drag_and_drop_cell.h"
#include "game/merge/drag_and_drop_item.h"
#include "game/merge/merge_effect.h"
#include "game/merge/merge_manager.h"
#include "game/merge/pet_trash_box.h"
#include "game/merge/ui_slot_in_weapon_item.h"
#include "game/merge/ui_weapon.h"
#include "game/merge/ui_weapon_slot.h"
#include "game/scenes/popup_animation.h"
#include "game/scenes/ui_builder.h"
#include "game/ui/ui_bingo_box_item.h"
#include "game/ui/ui_bingo_box_open_popup.h"
#include "game/ui/ui_pet.h"
#include "game/ui/ui_pet_slot.h"
#include "game/ui/ui_slot_in_pet_item.h"
#include "game/ui/ui_toast_popup.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Handle;
using engine::Vec2;

// --- Layout (canvas units; the board place is 720 x 420) ---------------------------------
constexpr float kTabHeight = 64;
// A 64 unit cell every 68 units leaves a gap of 4. Five steps plus 12 make a board side of 352:
// the cells start 8 units in and end at 8 + 4 * 68 + 64 = 344, which leaves the same 8 on the far
// side. It just fits the 356 units left under the tabs (420 - 64), so a larger step or cell needs
// a new sum.
constexpr float kCellSize = 64;
constexpr float kCellStep = 68;
constexpr int kCellsPerRow = 5;
constexpr float kBoardSide = kCellStep * kCellsPerRow + 12;
constexpr float kItemSize = 58;
constexpr float kDragIconSize = 84;
constexpr float kLookRowHeight = 96;
constexpr float kPetRowHeight = 120;
// Popups draw over the board and the battle but under the character dialogs (order 50).
constexpr int kPopupOrder = 40;
constexpr Vec2 kPopupSize{620, 900};

const Color kInk = Color::FromRgba(60, 36, 18);
const Color kCellEmpty = Color::FromRgba(255, 255, 255, 150);
const Color kCellFull = Color::White();

// Anchor and pivot are both the parent's upper left corner, so x counts to the right and y is
// negative going down, and the position is the corner of the new rectangle rather than its middle.
GameObject* TopLeft(GameObject* parent, std::string name, Vec2 position, Vec2 size) {
    return UiBuilder::Node(parent, std::move(name), {0, 1}, position, size, {0, 1});
}

// Makes an object tappable without adding a label, unlike UiBuilder::AddButton. Callbacks passed
// in here capture a Handle and test it on each tap, so a tap does nothing once the handle no
// longer yields its component.
engine::Button* Tap(GameObject* object, std::function<void()> onClick) {
    auto* button = object->AddComponent<engine::Button>();
    button->SetPressedTint(Color{0.8f, 0.8f, 0.8f, 1});
    button->OnClick().AddListener(std::move(onClick));
    return button;
}

// --- Templates ----------------------------------------------------------------------------

void BuildItem(GameObject& root) {
    // A template root has no parent rectangle to take its size from, so the size is set here. At
    // 58 in a cell of 64, a centred item leaves 3 units of the cell visible on each side.
    engine::RectTransform::Ensure(&root)->SetSizeDelta({kItemSize, kItemSize});
    auto* item = root.AddComponent<DragAndDropItem>();
    item->image = UiBuilder::AddImage(&root, "");
    item->image.Get()->SetPreserveAspect(true);
}

// Four slots across a row, each a back, an icon and a mark or level text.
template <typename Slot>
Slot* RowSlot(GameObject& row, int i, float size) {
    // The anchors fall on 0.125, 0.375, 0.625 and 0.875 of the row's width, the middles of four
    // equal columns, so the slots spread with the row whatever its width. An index above 3 would
    // land outside the row.
    GameObject* node = UiBuilder::Node(&row, "Slot" + std::to_string(i), {0.125f + 0.25f * static_cast<float>(i), 0.5f},
                                       {0, 0}, {size, size});
    auto* slot = node->AddComponent<Slot>();
    slot->BackImage = UiBuilder::AddImage(node, ArtPaths::kSlot);
    // The icon is inset by 10 on each side: a look slot of 88 gets an icon of 68, a pet slot of
    // 108 one of 88.
    slot->IconImage = UiBuilder::AddImage(UiBuilder::Fill(node, "Icon", 10, 10, 10, 10), "");
    // Taps should land on the slot's own back picture, whose object carries the button.
    slot->IconImage.Get()->SetRaycastTarget(false);
    slot->IconImage.Get()->SetPreserveAspect(true);
    return slot;
}

// Template function of one row in the look list: it builds empty slots, and what they show is
// filled in later. The row component holds the slots, and each slot reports its taps back to the
// row.
void BuildLookRow(GameObject& root) {
    auto* row = root.AddComponent<UIWeaponSlot>();
    row->spriteBackBuyItem = ArtPaths::kSlot;
    row->spriteBackNoBuyItem = ArtPaths::kSlotLocked;
    const Handle<UIWeaponSlot> target = row;
    for (int i = 0; i < UIWeaponSlot::MAX_SLOT; ++i) {
        auto* slot = RowSlot<UISlotInWeaponItem>(root, i, kLookRowHeight - 8);
        GameObject* mark = UiBuilder::Fill(slot->gameObject(), "Select");
        UiBuilder::AddImage(mark, ArtPaths::kSlotSelect)->SetRaycastTarget(false);
        slot->Select = mark;
        // The array position and the index captured by the tap are the same i, so SetBtn receives
        // the place of the tapped slot within this row, not within the whole list.
        row->arrItem[i] = slot;
        Tap(slot->gameObject(), [target, i] {
            if (UIWeaponSlot* r = target.Get()) r->SetBtn(i);
        });
    }
}

// Template function of one row in the pet book. It follows the look row, but adds a level text and
// a greyscale effect to each slot and links the slot to the book.
void BuildPetRow(GameObject& root) {
    auto* row = root.AddComponent<UIPetSlot>();
    const Handle<UIPetSlot> target = row;
    for (int i = 0; i < UIPetSlot::MAX_SLOT; ++i) {
        auto* slot = RowSlot<UISlotInPetItem>(root, i, kPetRowHeight - 12);
        // Read while the row is being built, so the slot gets whatever instance exists at that
        // moment. Build the book before its rows are made.
        slot->Parent = UIPet::Instance();
        // The effect is put on the icon's object and not on the slot's, which keeps it apart from
        // the back picture and the level text.
        slot->IconEffect = slot->IconImage.Get()->gameObject()->AddComponent<engine::GreyscaleEffect>();
        GameObject* lv = UiBuilder::Node(slot->gameObject(), "Lv", {0.5f, 0}, {0, 4}, {100, 26}, {0.5f, 0});
        slot->TextLv = UiBuilder::AddText(lv, "", 20, kInk, engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
        row->arrItem[i] = slot;
        Tap(slot->gameObject(), [target, i] {
            if (UIPetSlot* r = target.Get()) r->SetBtn(i);
        });
    }
}

// --- The board tab ------------------------------------------------------------------------

void BuildCells(MergeManager& merge, GameObject* panel) {
    // Hangs from the middle of the panel's left edge: it covers x 12 to 364, which leaves 16 units
    // before the buy button at 380, and has 2 units free above and below.
    GameObject* back = UiBuilder::Node(panel, "Board", {0, 0.5f}, {12, 0}, {kBoardSide, kBoardSide}, {0, 0.5f});
    UiBuilder::AddImage(back, ArtPaths::kBoardBack)->SetRaycastTarget(false);
    for (int r = 0; r < kCellsPerRow; ++r) {
        GameObject* row = TopLeft(back, "Row" + std::to_string(r), {8, -8 - kCellStep * static_cast<float>(r)},
                                  {kCellStep * kCellsPerRow, kCellSize});
        // Rows are added from top to bottom and their cells from left to right, so row r of this
        // list is row r on the screen and its child c is column c.
        merge._parent.emplace_back(row);
        for (int c = 0; c < kCellsPerRow; ++c) {
            // Pivot in the middle: an item at local zero sits in the cell's centre.
            GameObject* node = UiBuilder::Node(row, "Cell" + std::to_string(c), {0, 1},
                                               {kCellStep * static_cast<float>(c) + kCellSize / 2, -kCellSize / 2},
                                               {kCellSize, kCellSize});
            // The cell starts in its empty colour because no item is placed while the scene is
            // built. It also gets both colours, so that it can change its look without knowing
            // this file's constants.
            auto* cell = node->AddComponent<DragAndDropCell>();
            cell->image = UiBuilder::AddImage(node, ArtPaths::kBoardCell, kCellEmpty);
            cell->empty = kCellEmpty;
            cell->full = kCellFull;
        }
    }
}

// Builds the buy button and stores its changing parts (weapon picture, cost, gauge and count) in
// the MergeManager. They start blank here. Pictures on the face are not raycast targets, which
// leaves the tap to the button below them.
void BuildBuyButton(MergeManager& merge, GameObject* panel) {
    const Handle<MergeManager> target = &merge;
    GameObject* buy = TopLeft(panel, "Buy", {380, -12}, {200, 200});
    UiBuilder::AddImage(buy, ArtPaths::kBoardBuy);
    Tap(buy, [target] {
        if (MergeManager* m = target.Get()) m->OnCreateItem(0);
    });
    merge.itemStart = buy;
    GameObject* icon = UiBuilder::Node(buy, "Weapon", {0.5f, 1}, {0, -10}, {96, 96}, {0.5f, 1});
    merge._weaponImage = UiBuilder::AddImage(icon, "");
    merge._weaponImage.Get()->SetRaycastTarget(false);
    merge._weaponImage.Get()->SetPreserveAspect(true);
    // Left of the face's plus badge.
    GameObject* gold = UiBuilder::Node(buy, "GoldIcon", {0.5f, 0}, {-72, 62}, {30, 30});
    UiBuilder::AddImage(gold, ArtPaths::kIconGold)->SetRaycastTarget(false);
    // Shares a line with the gold icon. The icon's centre is at 100 - 72 = 28, so it ends at x 43,
    // and this text, centred at 92, begins at 44. A wider text would run into the icon.
    merge._weaponCost = UiBuilder::AddText(UiBuilder::Node(buy, "Cost", {0.5f, 0}, {-8, 62}, {96, 32}), "", 26, kInk,
                                           engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    GameObject* bar = UiBuilder::Node(buy, "Gauge", {0.5f, 0}, {0, 24}, {170, 26});
    UiBuilder::AddImage(bar, ArtPaths::kBarBack)->SetRaycastTarget(false);
    engine::Image* fill = UiBuilder::AddImage(UiBuilder::Fill(bar, "Fill", 3, 3, 3, 3), ArtPaths::kBarGaugeFill);
    // The gauge is a filled picture, so its progress is set as a fill amount and the rectangle
    // keeps its size and its margin of 3 inside the bar.
    fill->SetType(engine::ImageType::Filled);
    fill->SetFillMethod(engine::FillMethod::Horizontal);
    fill->SetRaycastTarget(false);
    merge.gage = fill;
    merge.defaultItemCount = UiBuilder::AddText(UiBuilder::Fill(bar, "Count"), "", 20, Color::White(),
                                                engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
}

// A square of 112 with its icon inset by 16. The two in use stand one above the other: the upper
// ends at 12 + 112 = 124 and the lower starts at 132.
GameObject* RoundButton(GameObject* panel, const char* name, Vec2 position, std::string_view icon,
                        std::function<void()> onClick) {
    GameObject* button = TopLeft(panel, name, position, {112, 112});
    UiBuilder::AddImage(button, ArtPaths::kButtonRound);
    Tap(button, std::move(onClick));
    UiBuilder::AddImage(UiBuilder::Fill(button, "Icon", 16, 16, 16, 16), icon)->SetRaycastTarget(false);
    return button;
}

// A tutorial arrow laid over the board tab. It must not catch raycasts, or it would block the
// cells and buttons that it points at.
GameObject* Overlay(GameObject* panel, const char* name, Vec2 position, std::string_view arrow) {
    GameObject* overlay = TopLeft(panel, name, position, {72, 72});
    UiBuilder::AddImage(overlay, arrow)->SetRaycastTarget(false);
    return overlay;
}

// Fills the board tab and returns its panel, so that UIWeapon can hold the panel while
// MergeManager holds what is inside it. The top margin keeps the panel clear of the tabs.
GameObject* BuildBoardTab(MergeManager& merge, GameObject* root) {
    GameObject* panel = UiBuilder::Fill(root, "BoardPanel", 0, 0, 0, kTabHeight);
    BuildCells(merge, panel);
    BuildBuyButton(merge, panel);
    const Handle<MergeManager> target = &merge;
    RoundButton(panel, "WeaponBox", {596, -12}, ArtPaths::kIconWeaponBox, [target] {
        if (MergeManager* m = target.Get()) m->OnWeaponBoxOpen();
    });
    RoundButton(panel, "Collection", {596, -132}, ArtPaths::kIconStar, [target] {
        if (MergeManager* m = target.Get()) m->OnCollection();
    });
    // The trash is a drop cell like those of the board, told apart by its cell type. It is not
    // under one of the rows in merge._parent, so a walk through those rows does not meet it.
    GameObject* trash = TopLeft(panel, "Trash", {430, -228}, {100, 100});
    auto* cell = trash->AddComponent<DragAndDropCell>();
    cell->cellType = DragAndDropCell::CellType::Delete;
    cell->image = UiBuilder::AddImage(trash, ArtPaths::kBoardTrash);
    trash->AddComponent<PetTrashBox>();
    merge._tutorial01 = Overlay(panel, "Tutorial01", {300, -60}, ArtPaths::kIconArrowRight);
    merge._tutorial02 = Overlay(panel, "Tutorial02", {150, -140}, ArtPaths::kIconArrowLeft);
    // This is a template name and not an object: items can be made from it once RegisterTemplates
    // has run.
    merge.defaultItem = WeaponMenuBuilder::kItemTemplate;
    return panel;
}

// --- The look tab, the tabs, the effect, the drag icon --------------------------------------

engine::RecyclingListView* List(GameObject* viewport, const char* rowTemplate, float rowHeight) {
    // The mask clips rows to the viewport while they scroll, and the picture behind them gives the
    // list its background.
    UiBuilder::AddImage(viewport, ArtPaths::kPanel);
    viewport->AddComponent<engine::RectMask2D>();
    auto* list = viewport->AddComponent<engine::RecyclingListView>();
    // The height has to be the constant from which the template sizes its slots. A look row of 96
    // holds slots of 88, which leaves 4 units above and below; a smaller height here would make
    // neighbouring rows overlap.
    list->SetRowHeight(rowHeight);
    list->SetRowTemplate(rowTemplate);
    return list;
}

// Returns the panel for UIWeapon, as the board tab does, and stores the list in the weapon. The
// margins of 8 and 4 leave a viewport of 356 - 12 = 344 units, about three and a half rows.
GameObject* BuildLookTab(UIWeapon& weapon, GameObject* root) {
    GameObject* panel = UiBuilder::Fill(root, "LookPanel", 0, 0, 0, kTabHeight);
    weapon._lookList = List(UiBuilder::Fill(panel, "Looks", 12, 8, 12, 4), WeaponMenuBuilder::kLookRowTemplate,
                            kLookRowHeight);
    return panel;
}

// Both tabs lie in the 64 unit strip that the panels leave free: 56 high, with 4 units above and
// below. The board tab starts with the "on" picture and the look tab with the "off" one.
void BuildTabs(UIWeapon& weapon, GameObject* root) {
    const Handle<UIWeapon> target = &weapon;
    GameObject* board = TopLeft(root, "TabBoard", {16, -4}, {160, 56});
    weapon._imagePreveal = UiBuilder::AddImage(board, ArtPaths::kTabOn);
    Tap(board, [target] {
        if (UIWeapon* w = target.Get()) w->SelectPreveal();
    });
    UiBuilder::AddImage(UiBuilder::Node(board, "Icon", {0.5f, 0.5f}, {0, 0}, {48, 48}), ArtPaths::MenuIcon("Weapon"))
        ->SetRaycastTarget(false);
    GameObject* looks = TopLeft(root, "TabLooks", {184, -4}, {160, 56});
    weapon._imageWeaponSelect = UiBuilder::AddImage(looks, ArtPaths::kTabOff);
    Tap(looks, [target] {
        if (UIWeapon* w = target.Get()) w->SelectViewWeapon();
    });
    UiBuilder::AddImage(UiBuilder::Node(looks, "Icon", {0.5f, 0.5f}, {0, 0}, {48, 48}), ArtPaths::WeaponIcon(1))
        ->SetRaycastTarget(false);
    GameObject* help = UiBuilder::Node(root, "Help", {1, 1}, {-16, -6}, {52, 52}, {1, 1});
    UiBuilder::AddImage(help, ArtPaths::kIconInfo);
    Tap(help, [target] {
        if (UIWeapon* w = target.Get()) w->Tutorial();
    });
    // The same two pictures as above, given to the weapon by name so that it can swap them when
    // the tab changes. A new tab picture has to be changed in both places.
    weapon._tapSelect = ArtPaths::kTabOn;
    weapon._tapNotSelect = ArtPaths::kTabOff;
}

// The component sits on a holder that stays active, and the pictures sit on a child that starts
// hidden. Hiding the holder instead would switch off the component along with them.
MergeEffect* BuildEffect(GameObject* root) {
    GameObject* holder = UiBuilder::Fill(root, "MergeEffect");
    auto* effect = holder->AddComponent<MergeEffect>();
    GameObject* shown = UiBuilder::Node(holder, "Effect", {0.5f, 0.5f}, {0, 0}, {150, 150});
    UiBuilder::AddImage(shown, ArtPaths::kWhite, Color{1, 1, 0.7f, 0.35f})->SetRaycastTarget(false);
    const auto picture = [&](const char* name, Vec2 at, float size) {
        engine::Image* image = UiBuilder::AddImage(UiBuilder::Node(shown, name, {0.5f, 0.5f}, at, {size, size}), "");
        image->SetRaycastTarget(false);
        image->SetPreserveAspect(true);
        return image;
    };
    // The two "before" pictures stand side by side, from -70 to -22 and from 22 to 70, inside the
    // 150 wide effect. The "after" picture of 90 covers the middle and overlaps both.
    effect->spriteBefore01 = picture("Before01", {-46, 0}, 48);
    effect->spriteBefore02 = picture("Before02", {46, 0}, 48);
    effect->spriteAfter = picture("After", {0, 0}, 90);
    // The list takes the two "before" pictures but not the "after" one, so they can be switched as
    // a group apart from it.
    effect->objOn.emplace_back(effect->spriteBefore01.Get()->gameObject());
    effect->objOn.emplace_back(effect->spriteBefore02.Get()->gameObject());
    effect->effectObject = shown;
    shown->SetActive(false);
    return effect;
}

// The icon gets a layer on the main canvas rather than a place in the board panel, so it can
// follow a drag beyond the board.
void BuildDragIcon(GameObject* mainCanvas) {
    GameObject* layer = UiBuilder::Fill(mainCanvas, "DragLayer");
    GameObject* holder = UiBuilder::Node(layer, "DragIcon", {0.5f, 0.5f}, {0, 0}, {kDragIconSize, kDragIconSize});
    // No pointer to the icon is returned or stored, so this tag is what identifies it: keep it in
    // step with the code that looks it up. The holder with the tag stays active, and just the
    // picture below it starts hidden.
    holder->SetTag("Icon_Weapon");
    engine::Image* picture = UiBuilder::AddImage(UiBuilder::Fill(holder, "Picture"), "");
    // The icon lies under the finger during a drag; as a raycast target it would cover the cell
    // meant to take the drop.
    picture->SetRaycastTarget(false);
    picture->SetPreserveAspect(true);
    picture->gameObject()->SetActive(false);
}

// --- Popups ---------------------------------------------------------------------------------

GameObject* PopupWindow(GameObject* canvas, const char* name, GameObject*& root) {
    // The caller gets two objects: the root, which covers the canvas with a shade and is what gets
    // shown or hidden, and the window, to which it adds the content.
    root = UiBuilder::Fill(canvas, name);
    UiBuilder::AddImage(root, ArtPaths::kShade);
    // The name given here is that of the node created next, so both have to be changed together.
    PopupAnimation::AddTo(root, "Window");
    GameObject* window = UiBuilder::Node(root, "Window", {0.5f, 0.5f}, {0, 0}, kPopupSize);
    UiBuilder::AddImage(window, ArtPaths::kPopup);
    return window;
}

// The pivot is the middle, so the position is the centre of the text and not its corner.
engine::Text* Label(GameObject* parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size, int fontSize) {
    return UiBuilder::AddText(UiBuilder::Node(parent, name, anchor, position, size), "", fontSize, kInk,
                              engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
}

void CloseButton(GameObject* window, std::function<void()> onClose) {
    GameObject* x = UiBuilder::Node(window, "Close", {1, 1}, {-10, -10}, {72, 72}, {1, 1});
    UiBuilder::AddImage(x, ArtPaths::kButtonClose);
    Tap(x, std::move(onClose));
}

UIPet* BuildPetBook(GameObject* canvas) {
    GameObject* root = nullptr;
    GameObject* window = PopupWindow(canvas, "PetBook", root);
    // The component goes on the canvas, not on the root: the root is hidden at the end of this
    // method, and the component has to stay on an active object to open it again.
    auto* book = canvas->AddComponent<UIPet>();
    const Handle<UIPet> target = book;
    book->ThisObj = root;
    GameObject* info = UiBuilder::Node(window, "Info", {0.5f, 1}, {0, -40}, {560, 230}, {0.5f, 1});
    UiBuilder::AddImage(info, ArtPaths::kPanel)->SetRaycastTarget(false);
    book->_icon = UiBuilder::AddImage(UiBuilder::Node(info, "Icon", {0, 0.5f}, {20, 0}, {170, 170}, {0, 0.5f}), "");
    book->_icon.Get()->SetPreserveAspect(true);
    // These four texts are centred at x 370 and 320 wide, so they run from 210 to 530: right of
    // the icon, which ends at 190, and inside the 560 wide panel.
    book->_grade = Label(info, "Grade", {0, 1}, {370, -30}, {320, 40}, 28);
    book->_name = Label(info, "Name", {0, 1}, {370, -80}, {320, 44}, 30);
    book->_textDmg = Label(info, "Damage", {0, 1}, {370, -135}, {320, 40}, 26);
    book->_atkSpeed = Label(info, "Speed", {0, 1}, {370, -185}, {320, 40}, 26);
    // The top margin of 290 clears the info panel, which ends at 40 + 230 = 270.
    GameObject* viewport = UiBuilder::Fill(window, "List", 30, 40, 30, 290);
    book->_scroll = List(viewport, WeaponMenuBuilder::kPetRowTemplate, kPetRowHeight);
    CloseButton(window, [target] {
        if (UIPet* b = target.Get()) b->Close();
    });
    GameObject* help = UiBuilder::Node(window, "Help", {0, 1}, {10, -10}, {60, 60}, {0, 1});
    UiBuilder::AddImage(help, ArtPaths::kIconInfo);
    Tap(help, [target] {
        if (UIPet* b = target.Get()) b->Tutorial();
    });
    root->SetActive(false);
    return book;
}

UIBingoBoxOpenPopup* BuildBingoBox(GameObject* canvas) {
    GameObject* root = nullptr;
    GameObject* window = PopupWindow(canvas, "BingoBoxOpen", root);
    auto* popup = canvas->AddComponent<UIBingoBoxOpenPopup>();
    const Handle<UIBingoBoxOpenPopup> target = popup;
    popup->_thisObj = root;
    GameObject* start = UiBuilder::Node(window, "StartEvent", {0.5f, 0.5f}, {0, 60}, {260, 260});
    UiBuilder::AddImage(start, ArtPaths::kIconWeaponBoxOpen)->SetRaycastTarget(false);
    popup->_startEvent = start;
    // The bottom margin of 150 keeps the boxes above the OK button, which reaches up to 40 + 86 =
    // 126.
    GameObject* boxes = UiBuilder::Fill(window, "GetEvent", 20, 150, 20, 100);
    popup->_getEvent = boxes;
    // Three boxes above two, with the lower ones centred under the gaps of the upper row. A step
    // of 170 against a box width of 150 leaves 20 between neighbours.
    constexpr std::array<Vec2, 5> kAt{{{-170, 200}, {0, 200}, {170, 200}, {-85, 0}, {85, 0}}};
    for (std::size_t k = 0; k < kAt.size(); ++k) {
        GameObject* node = UiBuilder::Node(boxes, "Box" + std::to_string(k), {0.5f, 0.5f}, kAt[k], {150, 170});
        auto* item = node->AddComponent<UIBingoBoxItem>();
        const Handle<UIBingoBoxItem> box = item;
        Tap(node, [box] {
            if (UIBingoBoxItem* b = box.Get()) b->OnBtnClick();
        });
        UiBuilder::AddImage(node, ArtPaths::kSlot);
        // Closed box, pet and gem lie over each other in the same slot. Each has an object of its
        // own, which the item holds, so they can be shown and hidden separately.
        GameObject* closed = UiBuilder::Fill(node, "Box", 14, 30, 14, 10);
        item->_imageBox = UiBuilder::AddImage(closed, ArtPaths::kIconWeaponBox);
        item->_imageBox.Get()->SetRaycastTarget(false);
        item->_box = closed;
        GameObject* pet = UiBuilder::Fill(node, "Pet", 14, 30, 14, 10);
        item->_imagePet = UiBuilder::AddImage(pet, "");
        item->_imagePet.Get()->SetRaycastTarget(false);
        item->_imagePet.Get()->SetPreserveAspect(true);
        item->_pet = pet;
        // Under the weapon, so a closed box does not tell its level.
        item->_lv = Label(pet, "Lv", {0.5f, 0}, {0, -10}, {140, 28}, 22);
        GameObject* gem = UiBuilder::Fill(node, "Gem", 30, 40, 30, 20);
        UiBuilder::AddImage(gem, ArtPaths::kIconGem)->SetRaycastTarget(false);
        item->_gem = gem;
        popup->_item.emplace_back(item);
    }
    GameObject* ok = UiBuilder::Node(window, "OK", {0.5f, 0}, {0, 40}, {240, 86}, {0.5f, 0});
    // The label is looked up once, here. If the text data is not loaded by then, the button keeps
    // showing the key.
    UiBuilder::AddButton(ok, ArtPaths::kButtonYellow, UiBuilder::Local("CommonPopup_Button_Confirm"), 32, kInk, [target] {
        if (UIBingoBoxOpenPopup* p = target.Get()) p->OnOK();
    });
    return popup;
}

// A root object of its own rather than a child of the main canvas, so its sorting order applies to
// both popups together.
GameObject* PopupCanvas() {
    GameObject* root = GameObject::Create(WeaponMenuBuilder::kPopupCanvas);
    engine::RectTransform::Ensure(root);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(kPopupOrder);
    return root;
}

} // namespace

void WeaponMenuBuilder::RegisterTemplates() {
    engine::Templates::Register(kItemTemplate, BuildItem);
    engine::Templates::Register(kLookRowTemplate, BuildLookRow);
    engine::Templates::Register(kPetRowTemplate, BuildPetRow);
}

// The order matters: both controllers must exist before the helpers write into their fields. The
// returned pointers refer to objects that are already part of the scene.
WeaponMenuBuilder::Parts WeaponMenuBuilder::Build(GameObject* boardPlace, GameObject* mainCanvas, UIToastPopup* toast) {
    Parts parts;
    parts.root = UiBuilder::Fill(boardPlace, "WeaponMenu");
    parts.merge = parts.root->AddComponent<MergeManager>();
    parts.merge->toastPopup = toast;
    parts.weapon = parts.root->AddComponent<UIWeapon>();
    BuildTabs(*parts.weapon, parts.root);
    parts.weapon->_panelPreveal = BuildBoardTab(*parts.merge, parts.root);
    parts.weapon->_panelWeaponSelect = BuildLookTab(*parts.weapon, parts.root);
    parts.merge->mergeEffect = BuildEffect(parts.root);
    BuildDragIcon(mainCanvas);
    GameObject* popups = PopupCanvas();
    parts.petBook = BuildPetBook(popups);
    parts.bingoBox = BuildBingoBox(popups);
    return parts;
}

} // namespace game
