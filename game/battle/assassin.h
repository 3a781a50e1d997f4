#pragma once
// The assassin mercenary: strikes with daggers; its hits show the assassin hit effect.
#include "game/battle/melee_hero.h"

namespace game {

class Assassin final : public MeleeHero {
protected:
    std::string_view AttackSound() const override { return "swish_02"; }
    void DeliverHit(GameManager& gm, float damage) override;
};

} // namespace game
