#pragma once
// On the bosses: takes the monster's attack-animation event
// "OnAttack02", which needs no action (no monster damages the hero).
#include "engine/anim/animation_event.h"
#include "engine/core/component.h"

namespace game {

class MonsterAttack02 final : public engine::Component, public engine::AnimationEventReceiver {
public:
    void OnAttack02() {}
    void OnAnimationEvent(const engine::AnimationEvent& event) override {
        if (event.name == "OnAttack02") OnAttack02();
    }
};

} // namespace game
