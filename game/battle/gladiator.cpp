/*
 * Passes the gladiator's hits to the battle controller's matching melee entry.
 */
#include "game/battle/gladiator.h"

#include "game/battle/game_manager.h"

namespace game {

void Gladiator::DeliverHit(GameManager& gm, float damage) { gm.OnAttackGladiator(damage); }

} // namespace game
