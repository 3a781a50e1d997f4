/*
 * Scales a popup's window between nothing and full size, with one animator state for opening and
 * one for closing. The states keep the window's name, not a pointer, and look the child up at each
 * pose, so it may be added after the animator; while it is missing, nothing is scaled.
 */
#include "game/scenes/popup_animation.h"

#include <utility>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/tween/ease.h"

namespace game {
namespace {

engine::AnimationState ScaleState(std::string name, float seconds, const std::string& window, engine::Ease ease,
                                  bool growing) {
    return engine::AnimationState(std::move(name), seconds)
        .Posed([window, ease, growing](engine::GameObject& root, float progress) {
            engine::GameObject* target = window.empty() ? &root : root.FindChild(window);
            if (!target) return;
            // Closing runs down from full size: at half progress InQuad gives 0.25, so the scale
            // is 0.75. Growing uses the eased value itself, which OutBack carries above 1 before
            // it settles.
            const float eased = engine::Evaluate(ease, progress);
            const float scale = growing ? eased : 1 - eased;
            target->SetLocalScale({scale, scale, 1});
        });
}

} // namespace

engine::Animator* PopupAnimation::AddTo(engine::GameObject* root, const std::string& window) {
    std::vector<engine::AnimationState> states;
    states.push_back(ScaleState("Open", kOpenSeconds, window, engine::Ease::OutBack, true));
    states.push_back(ScaleState("Close", kCloseSeconds, window, engine::Ease::InQuad, false));
    auto* animator = root->AddComponent<engine::Animator>(std::move(states));
    // Popups open and close while the game is stopped (the boss give-up asks at time scale 0).
    animator->SetTimeMode(engine::TimeMode::Unscaled);
    return animator;
}

} // namespace game
