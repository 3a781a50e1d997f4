#pragma once
// A mercenary that strikes in close combat: its attack sound plays as the animation starts,
// the animation event "Attack" lands the hit and "OnCompleteAnimation" schedules the next one.
#include <string_view>

#include "game/battle/hero.h"

namespace game {

class GameManager;

class MeleeHero : public Hero {
public:
    void PlayAttackAnimation() override;

protected:
    virtual std::string_view AttackSound() const = 0;
    // Hands one hit to the battle controller.
    virtual void DeliverHit(GameManager& gm, float damage) = 0;

private:
    void OnHeroEvent(const std::string& name) override;
};

} // namespace game
