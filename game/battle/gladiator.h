#pragma once
// The gladiator mercenary: strikes with a sword; its hits show the gladiator hit effect.
#include "game/battle/melee_hero.h"

namespace game {

class Gladiator final : public MeleeHero {
protected:
    std::string_view AttackSound() const override { return "swish_03"; }
    void DeliverHit(GameManager& gm, float damage) override;
};

} // namespace game
