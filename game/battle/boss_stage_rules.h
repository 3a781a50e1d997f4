#pragma once
// The prices and rewards of the boss fights, from the constants table. They are counted in
// 64 bits: the price passes 32 bits long before the boss stage reaches its end
// (BossStageRange).
#include <cstdint>

namespace game {

class BossStageRules {
public:
    // Gold to enter fight b + 1: "Boss_GoldEnterPrice" + (b + 1) x "Boss_AddGoldEnterPrice".
    static std::int64_t EnterPrice(int bossStage);
    // Gems for reaching boss stage `newBossStage`: "Boss_Reward" + newBossStage x "Boss_AddReward".
    static std::int64_t Reward(int newBossStage);
};

} // namespace game
