/*
 * Creates two popups with the same window but different component types, all wired through their
 * common base class. Each root gets its component first, then BuildWindow adds the parts and
 * stores them in the base's fields. The OK, yes, no and x buttons all exist from the start,
 * leaving the popup to choose which to show.
 */
#include "game/scenes/common_popups_builder.h"

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/scenes/popup_animation.h"
#include "game/scenes/popup_art.h"
#include "game/scenes/ui_builder.h"
#include "game/ui/ui_common_popup.h"
#include "game/ui/ui_common_popup2.h"

namespace game {
namespace {

const engine::Color kCommonDim{0, 0, 0, 0.6f};
const engine::Color kLabelBrown{0.35f, 0.2f, 0.05f, 1};

// Takes the handler as a pointer to a member of the base class, so one function serves every
// button of both popups. The handle is checked at each click, so a destroyed popup is not called.
engine::GameObject* ButtonOn(engine::GameObject* window, const char* name, float x, std::string_view sprite,
                             engine::Color label, void (CommonPopupBase::*handler)(), CommonPopupBase* popup) {
    engine::GameObject* object = UiBuilder::Node(window, name, {0.5f, 0}, {x, 36}, {230, 86}, {0.5f, 0});
    const engine::Handle<CommonPopupBase> target = popup;
    UiBuilder::AddButton(object, sprite, "", 32, label, [target, handler] {
        if (CommonPopupBase* p = target.Get()) (p->*handler)();
    });
    return object;
}

} // namespace

void CommonPopupsBuilder::BuildWindow(engine::GameObject* root, CommonPopupBase* popup) {
    popup->_thisObj = root;
    UiBuilder::AddImage(root, "", kCommonDim); // swallows taps meant for what lies below
    // Refers by name to the child created next; renaming one without the other would leave the
    // animation without its target.
    PopupAnimation::AddTo(root, "Window");

    engine::GameObject* window = UiBuilder::Node(root, "Window", {0.5f, 0.5f}, {0, 20}, {620, 460});
    UiBuilder::AddImage(window, PopupArt::kFrame);
    // The lower margin of 140 keeps the message above the buttons, which end at 36 + 86 = 122.
    engine::GameObject* info = UiBuilder::Fill(window, "Info", 44, 140, 44, 52);
    popup->_info = UiBuilder::AddText(info, "", 32, PopupArt::kInk);
    popup->_info->SetLineSpacing(1.2f);

    // OK sits in the middle and overlaps both others (yes spans -243 to -13, no 13 to 243), so it
    // must not be shown together with them.
    popup->_okBtn = ButtonOn(window, "OK", 0, PopupArt::kButtonYellow, kLabelBrown, &CommonPopupBase::OnOk, popup);
    popup->_yesBtn = ButtonOn(window, "Yes", -128, PopupArt::kButtonYellow, kLabelBrown, &CommonPopupBase::OnYes, popup);
    popup->_noBtn = ButtonOn(window, "No", 128, PopupArt::kButtonBlue, engine::Color::White(),
                             &CommonPopupBase::OnCancel, popup);

    engine::GameObject* x = UiBuilder::Node(window, "XButton", {1, 1}, {-14, -14}, {76, 76}, {0.5f, 0.5f});
    const engine::Handle<CommonPopupBase> target = popup;
    UiBuilder::AddButton(x, PopupArt::kButtonX, "", 1, engine::Color::White(), [target] {
        if (CommonPopupBase* p = target.Get()) p->Close();
    });
    popup->_xBtn = x;
}

template <typename T>
T* CommonPopupsBuilder::BuildCommonPopup(engine::GameObject* canvas, const char* name) {
    engine::GameObject* root = UiBuilder::Fill(canvas, name);
    T* popup = root->AddComponent<T>();
    BuildWindow(root, popup);
    return popup;
}

// A braced list is evaluated from left to right, so UICommonPopup2 is created second and becomes
// the later sibling, which puts it on top.
CommonPopupsBuilder::Popups CommonPopupsBuilder::BuildCommonPopups(engine::GameObject* canvas) {
    return {BuildCommonPopup<UICommonPopup>(canvas, "UICommonPopup"),
            BuildCommonPopup<UICommonPopup2>(canvas, "UICommonPopup2")};
}

} // namespace game
