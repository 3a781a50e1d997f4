/*
 * Builds two message surfaces on a given canvas and returns the component that runs each. The
 * toast is switched off once it is complete, while the overlay is left active, so its caller or
 * its component has to hide it. Both get pointers to the parts they control later.
 */
#include "game/scenes/message_overlays_builder.h"

#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/scenes/popup_art.h"
#include "game/scenes/ui_builder.h"
#include "game/ui/ui_connecting.h"
#include "game/ui/ui_toast_popup.h"

namespace game {

UIToastPopup* MessageOverlaysBuilder::BuildToast(engine::GameObject* canvas) {
    engine::GameObject* root = UiBuilder::Node(canvas, "ToastPopup", {0.5f, 0.5f}, {0, -330}, {600, 92});
    auto* toast = root->AddComponent<UIToastPopup>();
    UiBuilder::AddImage(root, PopupArt::kToast)->SetRaycastTarget(false);
    engine::GameObject* text = UiBuilder::Fill(root, "Text", 28, 8, 28, 8);
    toast->uiText = UiBuilder::AddText(text, "", 30, engine::Color::White());
    // Switched off last, after the component has its text.
    root->SetActive(false);
    return toast;
}

UIConnecting* MessageOverlaysBuilder::BuildConnectingOverlay(engine::GameObject* canvas) {
    engine::GameObject* root = UiBuilder::Fill(canvas, "UIConnecting");
    auto* connecting = root->AddComponent<UIConnecting>();
    connecting->_thisObj = root;
    // Unlike the spinner's image, this one stays a raycast target, and that is what keeps taps
    // from the screen below.
    UiBuilder::AddImage(root, "", engine::Color{0, 0, 0, 0.7f});

    engine::GameObject* spinner = UiBuilder::Node(root, "Spinner", {0.5f, 0.5f}, {0, 50}, {110, 110});
    UiBuilder::AddImage(spinner, PopupArt::kSpinner)->SetRaycastTarget(false);
    // Real time: the spinner turns even while the game is paused.
    std::vector<engine::AnimationState> spin;
    // One turn takes a second: a quarter of the way through, the angle is -90. The turn ends at
    // -360, which looks the same as 0, so the loop shows no jump.
    spin.push_back(engine::AnimationState("Spin", 1.0f).Looping().Posed([](engine::GameObject& object, float progress) {
        object.SetLocalRotation(-360 * progress);
    }));
    spinner->AddComponent<engine::Animator>(std::move(spin))->SetTimeMode(engine::TimeMode::Unscaled);

    engine::GameObject* text = UiBuilder::Node(root, "Text", {0.5f, 0.5f}, {0, -50}, {640, 60});
    UiBuilder::AddText(text, UiBuilder::Local("Connecting_GuideText"), 30, engine::Color::White());
    return connecting;
}

} // namespace game
