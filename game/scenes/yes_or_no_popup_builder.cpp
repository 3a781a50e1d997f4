/*
 * Builds the yes-no popup as a tree of objects under the given canvas and returns its component.
 * The title and description texts are stored in the component's fields and start empty, so whoever
 * shows the popup fills them through it. The two buttons reach the same component through a handle
 * and pass their clicks to OnYes and OnNo. The root is switched off last, once its children are in
 * place.
 */
#include "game/scenes/yes_or_no_popup_builder.h"

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "game/scenes/popup_art.h"
#include "game/scenes/ui_builder.h"
#include "game/ui/ui_yes_or_no_popup.h"

namespace game {
namespace {

const engine::Color kDim{0, 0, 0, 0.6f};
const engine::Color kTitleBrown{0.42f, 0.22f, 0.06f, 1};
const engine::Color kTextBrown{0.29f, 0.18f, 0.1f, 1};
const engine::Color kLabelBrown{0.35f, 0.2f, 0.05f, 1};

} // namespace

UIYesOrNoPopup* YesOrNoPopupBuilder::BuildYesOrNoPopup(engine::GameObject* canvas) {
    engine::GameObject* root = UiBuilder::Fill(canvas, "UIYesOrNoPopup");
    auto* popup = root->AddComponent<UIYesOrNoPopup>();
    UiBuilder::AddImage(root, "", kDim);

    engine::GameObject* window = UiBuilder::Node(root, "Window", {0.5f, 0.5f}, {0, 20}, {620, 500});
    UiBuilder::AddImage(window, PopupArt::kFrame);
    popup->_title = UiBuilder::AddText(UiBuilder::Node(window, "Title", {0.5f, 1}, {0, -70}, {540, 64}), "", 38,
                                       kTitleBrown, engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    engine::Text* desc = UiBuilder::AddText(UiBuilder::Fill(window, "Desc", 44, 140, 44, 112), "", 30, kTextBrown);
    desc->SetLineSpacing(1.2f);
    popup->_desc = desc;

    // The click handlers hold a handle, not the raw pointer, and resolve it again at each click,
    // so a handle that yields null makes the click do nothing. The buttons sit 128 either side of
    // the middle and are 230 wide, which leaves a gap of 26 between them.
    const engine::Handle<UIYesOrNoPopup> target = popup;
    UiBuilder::AddButton(UiBuilder::Node(window, "Yes", {0.5f, 0}, {-128, 36}, {230, 86}, {0.5f, 0}),
                         PopupArt::kButtonYellow, UiBuilder::Local("CommonPopup_Button_Yes"), 32, kLabelBrown, [target] {
                             if (UIYesOrNoPopup* p = target.Get()) p->OnYes();
                         });
    UiBuilder::AddButton(UiBuilder::Node(window, "No", {0.5f, 0}, {128, 36}, {230, 86}, {0.5f, 0}),
                         PopupArt::kButtonBlue, UiBuilder::Local("CommonPopup_Button_No"), 32, engine::Color::White(),
                         [target] {
                             if (UIYesOrNoPopup* p = target.Get()) p->OnNo();
                         });
    root->SetActive(false);
    return popup;
}

} // namespace game
