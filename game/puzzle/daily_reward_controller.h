#pragma once
// The puzzle's daily reward: once the stored next time has passed (or none is stored) a grab
// pays a drawn number of the puzzle's coins and sets the next time one interval ahead.
#include <optional>

#include "engine/core/clock.h"

namespace game::Zentile {

class CoinManager;

class DailyRewardController {
public:
    static constexpr const char* kNextTimeKey = "VOLKA_NEXT_DAILY_REWARD_TIME";

    int rewardIntervalHours = 6;
    int rewardIntervalMinutes = 0;
    int rewardIntervalSeconds = 0;
    int minRewardValue = 20;
    int maxRewardValue = 50;
    bool disable = false;

    bool CanRewardNow() const;
    // Seconds until the next reward (0 when one is ready).
    double TimeUntilReward() const;
    // The coins paid, or nothing when no reward is due.
    std::optional<int> GrabDailyReward(CoinManager& coins);

private:
    std::optional<engine::DateTime> NextRewardTime() const;
};

} // namespace game::Zentile
