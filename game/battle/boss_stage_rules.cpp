/*
 * Computes linear boss prices and rewards from table constants, which must be loaded before either
 * is asked for.
 */
#include "game/battle/boss_stage_rules.h"

#include "game/data/game_data_manager.h"

namespace game {
namespace {

std::int64_t Constant(const char* key) {
    return static_cast<std::int64_t>(GameDataManager::instance()->GetConstantsData(key)->Value);
}

} // namespace

std::int64_t BossStageRules::EnterPrice(int bossStage) {
    // The stage is widened first, so neither the + 1 nor the product is computed in 32 bits.
    return Constant("Boss_GoldEnterPrice") + (static_cast<std::int64_t>(bossStage) + 1) * Constant("Boss_AddGoldEnterPrice");
}

std::int64_t BossStageRules::Reward(int newBossStage) {
    return Constant("Boss_Reward") + static_cast<std::int64_t>(newBossStage) * Constant("Boss_AddReward");
}

} // namespace game
