#pragma once
// Base of every mercenary on the battlefield. While its object is active it repeats one cycle:
// wait the attack delay of its resource record, play "Attack", deliver one hit (where depends
// on the kind), wait again. Hits go to the battle controller.
//
// The next attack is a delayed self-call on the component's routines, so hiding the object
// ends its cycle and showing it again starts exactly one new cycle.
#include <string>

#include "engine/anim/animation_event.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/battle/mercenary_hit_damage.h"
#include "game/data/e_mercenary.h"

namespace engine {
class Animator;
}

namespace game {

class Hero : public engine::Component, public engine::AnimationEventReceiver {
public:
    // Damage of one hit at the mercenary's saved level (two random draws: critical, then roll).
    float GetAttack() const;
    // The hit inputs from the level record, the mercenary enchantments and the owned costumes.
    MercenaryHitStats CurrentHitStats() const;

    // Starts one attack: "Attack" from its beginning.
    virtual void PlayAttackAnimation();
    void OnAnimationEvent(const engine::AnimationEvent& event) override;

    eMercenary _type = eMercenary::Gladiator01;
    engine::Handle<engine::Animator> _animator;
    float _attackDelay = 1.0f;

protected:
    void OnEnable() override;
    // PlayAttackAnimation after _attackDelay; a later schedule does not cancel an earlier one.
    void ScheduleAttack();
    // An animation event of the attack, by name.
    virtual void OnHeroEvent(const std::string& name) = 0;

private:
    engine::Routine StartCycle();
};

} // namespace game
