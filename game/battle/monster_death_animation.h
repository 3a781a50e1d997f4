#pragma once
// On every monster template: the end of the death animation hands control back to the
// battle (the stage advance, or the boss win in the boss scene).
#include "engine/anim/animation_event.h"
#include "engine/core/component.h"

namespace game {

class MonsterDeathAnimation : public engine::Component, public engine::AnimationEventReceiver {
public:
    void OnDeathAnimationComplete();
    void OnAnimationEvent(const engine::AnimationEvent& event) override;
};

} // namespace game
