/*
 * Passes the melee hit to the battle controller's assassin handler.
 */
#include "game/battle/assassin.h"

#include "game/battle/game_manager.h"

namespace game {

void Assassin::DeliverHit(GameManager& gm, float damage) { gm.OnAttackAssassin(damage); }

} // namespace game
