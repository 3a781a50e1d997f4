/*
 * Starts the closing animation and schedules the hiding; a root without an animator is still
 * hidden after the delay.
 */
#include "game/ui/popup_close.h"

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace game {

void PopupClose::Run(engine::Component& owner, engine::GameObject* root) {
    if (!root) return;
    if (auto* animator = root->GetComponent<engine::Animator>(); animator && animator->IsInState(0, "Open"))
        animator->Play("Close");
    // A handle, because the root may be destroyed before the delay ends.
    engine::Handle<engine::GameObject> hide = root;
    owner.RunAfter(HideDelay, [hide] {
        if (engine::GameObject* object = hide.Get()) object->SetActive(false);
    });
}

} // namespace game
