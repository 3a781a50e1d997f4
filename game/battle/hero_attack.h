#pragma once
// Sits on a mercenary figure and takes its "OnAttack" animation event, which needs no action:
// the hit itself is timed by the mercenary's own behaviour.
#include "engine/anim/animation_event.h"
#include "engine/core/component.h"

namespace game {

class HeroAttack final : public engine::Component, public engine::AnimationEventReceiver {
public:
    void OnAttack() {}
    void OnAnimationEvent(const engine::AnimationEvent& event) override {
        if (event.name == "OnAttack") OnAttack();
    }
};

} // namespace game
