#pragma once
// What a kill in the main battle pays: gold by stage (boss stages pay a multiple), doubled
// while the gold buff runs, and on every hundredth stage a chance at gems.
#include <cstdint>

namespace game {

class GameDataManager;

class KillReward {
public:
    // The named constants, each truncated toward zero.
    static KillReward FromConstants(const GameDataManager& data);

    std::int64_t Gold(int stage, bool goldX2) const;
    // Gold icons that fly for a kill of this stage.
    static int GoldIconCount(int stage);
    // Whether a kill of this stage draws for gems.
    static bool RollsGem(int stage) { return stage % 100 == 0; }
    // `draw` is a random integer from 0 to 999.
    bool WinsGem(int draw) const { return draw <= GemGetChance; }

    std::int64_t GoldStandardValue = 0;
    std::int64_t GoldAddKeyValue = 0;
    std::int64_t BossGoldGetAddKeyValue = 0;
    int GemGetChance = 0;
    std::int64_t GemStandardValue = 0;
};

} // namespace game
