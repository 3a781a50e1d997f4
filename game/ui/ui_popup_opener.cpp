/*
 * Creates popups from templates under the popup canvas and destroys them after a delay. Start has
 * to run before OpenPopup, because it looks up the canvas that new popups are attached to.
 */
#include "game/ui/ui_popup_opener.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_controller.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "game/frame/enum_util.h"

namespace game {

std::string UIPopupOpener::TemplatePath(ePopupKind kind) { return "Popup/" + EnumUtil::NameOf(kind); }

engine::GameObject* UIPopupOpener::OpenPopup(ePopupKind kind) {
    engine::GameObject* canvas = _canvasPopup.Get();
    if (!canvas) {
        engine::Log::Error("UIPopupOpener: no popup canvas to open " + TemplatePath(kind));
        return nullptr;
    }
    engine::GameObject* popup = engine::Templates::Instantiate(TemplatePath(kind), canvas);
    if (!popup) return nullptr;
    popup->SetActive(true);
    // The "Open" state grows the popup from nothing; one without that state shows at once.
    const auto* animator = popup->GetComponent<engine::Animator>();
    // Starting at zero scale relies on the animation to enlarge the popup; without an "Open" state
    // it would stay invisible, hence full scale in that case.
    const bool grows = animator && animator->HasState("Open");
    popup->SetLocalScale(grows ? engine::Vec3{0, 0, 0} : engine::Vec3::One());
    engine::AudioController::Play("ButtonBubble");
    return popup;
}

void UIPopupOpener::ClosePopup(engine::GameObject* popup) {
    if (!popup) return;
    if (auto* animator = popup->GetComponent<engine::Animator>(); animator && animator->IsInState(0, "Open"))
        animator->Play("Close");
    // The delay of kCloseSeconds, half a second, leaves time for the "Close" state, and applies
    // equally to a popup that has no animator.
    engine::Object::Destroy(popup, kCloseSeconds);
}

void UIPopupOpener::Start() {
    _canvasPopup = engine::GameObject::Find(kPopupCanvasName);
    _canvasExit = engine::GameObject::Find(kExitCanvasName);
}

} // namespace game

namespace game {

void UIPopupOpener::ConfirmExit() { engine::Application::Quit(); }

} // namespace game
