/*
 * Restores the stored game speed before requesting the main scene, so a stopped clock does not
 * carry over.
 */
#include "game/battle/boss_trip.h"

#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "game/shop/ui_game_speed.h"

namespace game {

void BossTrip::ReturnToMain() {
    engine::Time::SetTimeScale(ChosenTimeScale());
    engine::SceneManager::LoadScene("Main");
}

float BossTrip::ChosenTimeScale() { return UIGameSpeed::StoredTimeScale().value_or(1.0f); }

} // namespace game
