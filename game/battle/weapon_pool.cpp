/*
 * Starts the inherited burst at the reward point, or at the world origin when the manager or the
 * point is missing.
 */
#include "game/battle/weapon_pool.h"

#include "game/battle/game_manager.h"

namespace game {

void WeaponPool::Play(int count) {
    const GameManager* gm = GameManager::instance();
    const engine::GameObject* point = gm ? gm->CurrenyRewardPoint() : nullptr;
    Burst(count, point ? point->Position() : engine::Vec3{});
}

} // namespace game
