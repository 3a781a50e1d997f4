/*
 * Computes a kill's gold in 64-bit integers from constants that FromConstants copies out of the
 * game data. Later changes to the data do not reach an existing KillReward.
 */
#include "game/battle/kill_reward.h"

#include "game/data/game_data_manager.h"

namespace game {

namespace {

// The constant must exist, since its record is dereferenced unchecked; a Value of 2.9 becomes 2.
std::int64_t Truncated(const GameDataManager& data, const char* key) {
    return static_cast<std::int64_t>(data.GetConstantsData(key)->Value);
}

// Stage 0 also counts as a boss stage, because 0 % 10 is 0.
bool IsBossStage(int stage) { return stage % 10 == 0; }

} // namespace

KillReward KillReward::FromConstants(const GameDataManager& data) {
    KillReward reward;
    reward.GoldStandardValue = Truncated(data, "GoldStandardValue");
    reward.GoldAddKeyValue = Truncated(data, "GoldAddKeyValue");
    reward.BossGoldGetAddKeyValue = Truncated(data, "BossGoldGetAddKeyValue");
    reward.GemGetChance = static_cast<int>(Truncated(data, "GemGetChance"));
    reward.GemStandardValue = Truncated(data, "GemStandardValue");
    return reward;
}

// With a standard value of 100 and an add value of 5, stage 20 gives 200; a boss factor of 3 and
// the buff make it 1200.
std::int64_t KillReward::Gold(int stage, bool goldX2) const {
    const std::int64_t gold = GoldStandardValue + static_cast<std::int64_t>(stage) * GoldAddKeyValue;
    const std::int64_t buff = goldX2 ? 2 : 1;
    if (!IsBossStage(stage)) return gold * buff;
    return gold * BossGoldGetAddKeyValue * buff;
}

int KillReward::GoldIconCount(int stage) { return IsBossStage(stage) ? 16 : 8; }

} // namespace game
