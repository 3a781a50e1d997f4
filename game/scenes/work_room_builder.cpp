/*
 * Builds the working room panel and the mail letter with its side button. Both start from the same
 * hidden, dimmed panel, and the callers then fill its window and store the parts in the components
 * that drive them. The working room is a grid of slots joined by pipes, where slot numbers run row
 * by row and the pipes refer to slots by these numbers. Taps reach the components through handles
 * that are tested first.
 */
#include "game/scenes/work_room_builder.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/art/art_paths.h"
#include "game/scenes/main_hud_builder.h"
#include "game/scenes/popup_art.h"
#include "game/scenes/ui_builder.h"
#include "game/ui/e_bingo_line.h"
#include "game/ui/ui_create_material.h"
#include "game/ui/ui_mail_button.h"
#include "game/ui/ui_pipe_bingo.h"
#include "game/ui/ui_work_item.h"
#include "game/ui/ui_working_room.h"

namespace game {
namespace {

using engine::GameObject;

// Slots of 120 every 160 units leave gaps of 40, which the pipes fill. The grid starts at 430,
// below the work time bar, which ends at 350 + 30 = 380.
constexpr float kSlot = 120;
constexpr float kSlotStep = 160;
constexpr float kGridTop = 430;

// Returns the inner fill and not the bar's back, since the fill is what changes with progress. The
// position is the middle of the bar's top edge.
engine::Image* FilledBar(GameObject* parent, const char* name, engine::Vec2 position, engine::Vec2 size) {
    GameObject* back = UiBuilder::Node(parent, name, {0.5f, 1}, position, size, {0.5f, 1});
    UiBuilder::AddImage(back, ArtPaths::kBarBack)->SetRaycastTarget(false);
    engine::Image* fill = UiBuilder::AddImage(UiBuilder::Fill(back, "Fill", 4, 4, 4, 4), ArtPaths::kBarGaugeFill);
    fill->SetRaycastTarget(false);
    fill->SetType(engine::ImageType::Filled);
    fill->SetFillMethod(engine::FillMethod::Horizontal);
    return fill;
}

// The pivot is at the top, so y gives the upper edge of the text. This lets it be placed directly
// under a bar, as with the box points: the bar ends at 180 and the text starts at 182.
engine::Text* Label(GameObject* parent, const char* name, engine::Vec2 position, engine::Vec2 size, int fontSize) {
    engine::Text* text =
        UiBuilder::AddText(UiBuilder::Node(parent, name, {0.5f, 1}, position, size, {0.5f, 1}), "", fontSize, PopupArt::kInk);
    text->SetRaycastTarget(false);
    return text;
}

void BuildGauge(GameObject* window, UIWorkingRoom* room) {
    const engine::Handle<UIWorkingRoom> target = room;
    GameObject* reset = UiBuilder::Node(window, "Reset", {0.5f, 1}, {-200, -130}, {150, 80}, {0.5f, 1});
    // The button's own label stays blank. The count is a separate text, because the room needs a
    // pointer to it to update it.
    room->_btnReset = UiBuilder::AddButton(reset, ArtPaths::kButtonBlue, "", 1, engine::Color::White(), [target] {
        if (UIWorkingRoom* r = target.Get()) r->InvokePopup();
    });
    room->_textReset = UiBuilder::AddText(UiBuilder::Fill(reset, "Count"), "", 28, engine::Color::White());
    // Negative margins make the glow 6 units larger than the button on each side, so its rim stays
    // visible around the edge.
    room->_resetEffect = UiBuilder::Fill(reset, "Effect", -6, -6, -6, -6);
    UiBuilder::AddImage(room->_resetEffect.Get(), ArtPaths::kSlotSelect)->SetRaycastTarget(false);

    room->_progressBarBox = FilledBar(window, "BoxGauge", {40, -140}, {260, 40});
    room->_textBoxPoint = Label(window, "BoxPoint", {40, -182}, {300, 40}, 24);

    GameObject* box = UiBuilder::Node(window, "Box", {0.5f, 1}, {230, -120}, {100, 100}, {0.5f, 1});
    // Nothing in the game opens the bingo box yet: the button only shows whether it could.
    room->_btnBox = UiBuilder::AddButton(box, ArtPaths::kSlot, "", 1, engine::Color::White(), [] {});
    UiBuilder::AddImage(UiBuilder::Node(box, "Icon", {0.5f, 0.5f}, {0, 0}, {72, 72}), ArtPaths::kIconGift)
        ->SetRaycastTarget(false);
    room->_boxEffect = UiBuilder::Fill(box, "Effect", -6, -6, -6, -6);
    UiBuilder::AddImage(room->_boxEffect.Get(), ArtPaths::kSlotSelect)->SetRaycastTarget(false);
}

// Builds the picture of the product in work and the time bar 10 units below it. The pictures start
// blank, and UICreateMaterial receives them to fill in.
void BuildProduction(GameObject* window, UICreateMaterial* work) {
    GameObject* product = UiBuilder::Node(window, "Product", {0.5f, 1}, {0, -230}, {110, 110}, {0.5f, 1});
    work->_back = UiBuilder::AddImage(product, "", engine::Color{0.3f, 0.3f, 0.3f, 0.5f});
    work->_back->SetRaycastTarget(false);
    work->_icon = UiBuilder::AddImage(UiBuilder::Fill(product, "Icon"), "");
    work->_icon->SetRaycastTarget(false);
    work->_progress = FilledBar(window, "WorkTime", {0, -350}, {300, 30});
}

// Builds one slot of the grid. The component is told its number and its line, while the child
// objects are found under the names given here, since no pointer to them is stored.
void BuildSlot(GameObject* grid, UICreateMaterial* work, int row, int column) {
    // Counts row by row: with three columns, row 2 and column 1 give 2 * 3 + 1 = 7.
    const int index = row * WorkRoomBuilder::kColumns + column;
    // Subtracting 1 centres three columns, at -160, 0 and 160. Another column count needs another
    // offset here and in BuildPipe.
    const float x = (static_cast<float>(column) - 1) * kSlotStep;
    const float y = -static_cast<float>(row) * kSlotStep;
    GameObject* node = UiBuilder::Node(grid, "Slot" + std::to_string(index), {0.5f, 1}, {x, y}, {kSlot, kSlot}, {0.5f, 1});
    UiBuilder::AddImage(node, ArtPaths::kSlot)->SetRaycastTarget(false);
    auto* item = node->AddComponent<UIWorkItem>();
    item->_index = index;
    // The row number is cast straight to the enum, so its values have to follow the rows from 0
    // upwards.
    item->_bingoLine = static_cast<eBingoLine>(row);

    GameObject* image = UiBuilder::Fill(node, "Image", 12, 12, 12, 12);
    UiBuilder::AddImage(image, "");
    image->AddComponent<engine::Button>();
    engine::TweenAnimation::Settings pickUp;
    pickUp.kind = engine::TweenAnimation::Kind::PunchScale;
    pickUp.endValue = {0.3f, 0.3f, 0};
    pickUp.duration = WorkRoomBuilder::kPickUpSeconds;
    // The punch must not play when the object appears, so it waits until it is started.
    pickUp.autoPlay = engine::TweenAnimation::AutoPlay::Off;
    image->AddComponent<engine::TweenAnimation>(pickUp);
    // An empty slot shows just its back, so the picture and the effects below start hidden.
    image->SetActive(false);
    for (const char* effect : {"MagicCasting", "BingoEffect", "BingoBack"}) {
        GameObject* shown = UiBuilder::Fill(node, effect, -4, -4, -4, -4);
        UiBuilder::AddImage(shown, ArtPaths::kSlotSelect)->SetRaycastTarget(false);
        shown->SetActive(false);
    }
    // Slots are appended in the order of their numbers, so the position in this list equals
    // _index. Building them in another order would break that match.
    work->_listInventory.push_back(item);
}

// Builds the link between a slot and its right neighbour. For column 0, x is -80, halfway between
// the slots at -160 and 0. The bar starts 52 units below the row's top and is 16 high, so its
// middle is at 60, that of the slot.
void BuildPipe(GameObject* grid, UICreateMaterial* work, int row, int column) {
    const int left = row * WorkRoomBuilder::kColumns + column;
    const float x = (static_cast<float>(column) - 0.5f) * kSlotStep;
    const float y = -static_cast<float>(row) * kSlotStep - kSlot / 2 + 8;
    GameObject* node = UiBuilder::Node(grid, "Pipe" + std::to_string(left), {0.5f, 1}, {x, y}, {kSlotStep - kSlot, 16},
                                       {0.5f, 1});
    UiBuilder::AddImage(node, ArtPaths::kBarGaugeFill)->SetRaycastTarget(false);
    auto* pipe = node->AddComponent<UIPipeBingo>();
    // The numbers of the two slots that this pipe joins, counted as in BuildSlot.
    pipe->Compare01 = left;
    pipe->Compare02 = left + 1;
    pipe->_this = node;
    node->SetActive(false);
    work->_listPipe.push_back(pipe);
}

// Returns the full-screen root, which is shown and hidden as a whole, and gives the window back
// through the reference for the caller to fill.
GameObject* Panel(GameObject* canvas, const char* name, engine::Vec2 size, const char* titleKey, GameObject*& window) {
    GameObject* root = UiBuilder::Fill(canvas, name);
    UiBuilder::AddImage(root, "", PopupArt::kDim); // swallows taps meant for the scene below
    window = UiBuilder::Node(root, "Window", {0.5f, 0.5f}, {0, 0}, size);
    UiBuilder::AddImage(window, PopupArt::kFrame);
    UiBuilder::AddText(UiBuilder::Node(window, "Title", {0.5f, 1}, {0, -56}, {400, 64}), UiBuilder::Local(titleKey), 38,
                       PopupArt::kInk, engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    root->SetActive(false);
    return root;
}

} // namespace

UIWorkingRoom* WorkRoomBuilder::BuildPanel(GameObject* canvas) {
    GameObject* window = nullptr;
    GameObject* root = Panel(canvas, "UIWorkingRoom", {660, 1160}, "WorkingRoom_Title", window);
    auto* room = root->AddComponent<UIWorkingRoom>();
    room->_thisObj = root;
    const engine::Handle<UIWorkingRoom> target = room;
    // The pivot is the middle, so the 76 wide button sticks out 38 - 14 = 24 units beyond the
    // window's corner.
    UiBuilder::AddButton(UiBuilder::Node(window, "Close", {1, 1}, {-14, -14}, {76, 76}), PopupArt::kButtonX, "", 1,
                         engine::Color::White(), [target] {
                             if (UIWorkingRoom* r = target.Get()) r->Close();
                         });
    BuildGauge(window, room);

    auto* work = window->AddComponent<UICreateMaterial>();
    BuildProduction(window, work);
    GameObject* grid = UiBuilder::Node(window, "Slots", {0.5f, 1}, {0, -kGridTop}, {kSlotStep * kColumns, kSlotStep * kRows},
                                       {0.5f, 1});
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) BuildSlot(grid, work, row, column);
        // One pipe fewer than there are columns: the last slot of a row has no right neighbour,
        // and left + 1 would be the first slot of the next row.
        for (int column = 0; column + 1 < kColumns; ++column) BuildPipe(grid, work, row, column);
    }
    // The shop sells the reset tickets.
    GameObject* shop = UiBuilder::Node(window, "ShopButton", {0.5f, 0}, {0, 30}, {260, 84}, {0.5f, 0});
    UiBuilder::AddButton(shop, ArtPaths::kButtonYellow, UiBuilder::Local("WorkingRoom_Shop"), 30, PopupArt::kInk, [target] {
        if (UIWorkingRoom* r = target.Get()) r->OpenShop();
    });
    return room;
}

UIMailButton* WorkRoomBuilder::BuildMail(GameObject* canvas, GameObject* sideButtons) {
    GameObject* window = nullptr;
    GameObject* letter = Panel(canvas, "MailLetter", {600, 560}, "Mail_Title", window);
    // The bottom margin of 120 clears the OK button, which reaches up to 30 + 80 = 110, and the
    // top margin of 110 clears the title, which ends at 88.
    engine::Text* text = UiBuilder::AddText(UiBuilder::Fill(window, "Text", 48, 120, 48, 110), "", 30, PopupArt::kInk,
                                            engine::TextAnchor::UpperLeft);
    text->SetLineSpacing(1.2f);

    // The button's component is made after the button, so the tap reads it through this handle.
    const auto target = std::make_shared<engine::Handle<UIMailButton>>();
    // The lambda copies the shared pointer and not the handle, so it sees the value assigned
    // further down. A plain handle captured here would stay empty.
    GameObject* button = MainHudBuilder::AddSideButton(sideButtons, "MailButton", ArtPaths::kIconMail, "Mail_Title", [target] {
        if (UIMailButton* m = target->Get()) m->OnClick();
    });
    // The component lives on the side button and not on the letter, which starts hidden.
    auto* mail = button->AddComponent<UIMailButton>();
    mail->_letter = letter;
    mail->_letterText = text;
    *target = mail;
    UiBuilder::AddButton(UiBuilder::Node(window, "OK", {0.5f, 0}, {0, 30}, {220, 80}, {0.5f, 0}), PopupArt::kButtonYellow,
                         UiBuilder::Local("CommonPopup_Button_Confirm"), 30, PopupArt::kInk, [target] {
                             if (UIMailButton* m = target->Get()) m->Close();
                         });
    return mail;
}

} // namespace game
