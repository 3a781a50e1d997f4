/*
 * Grants a random coin reward once a stored time has passed. The checks read that time through
 * NextRewardTime, and GrabDailyReward writes the next one together with the coins in one batch of
 * the preferences.
 */
#include "game/puzzle/daily_reward_controller.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/random.h"
#include "game/puzzle/coin_manager.h"
#include "game/puzzle/puzzle_prefs.h"

namespace game::Zentile {

std::optional<engine::DateTime> DailyRewardController::NextRewardTime() const {
    const std::string text = PuzzlePrefs::GetString(kNextTimeKey);
    std::int64_t us = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), us);
    // The whole text must be a number, so "12x" counts as no time, just like a missing entry;
    // TimeUntilReward then returns 0.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return engine::DateTime::FromMicroseconds(us);
}

bool DailyRewardController::CanRewardNow() const { return !disable && TimeUntilReward() <= 0; }

double DailyRewardController::TimeUntilReward() const {
    const auto next = NextRewardTime();
    return next ? std::max(0.0, next->SecondsSince(engine::Clock::Now())) : 0.0;
}

std::optional<int> DailyRewardController::GrabDailyReward(CoinManager& coins) {
    if (!CanRewardNow()) return std::nullopt;
    const int amount = engine::Random::Between(minRewardValue, maxRewardValue);
    // The three parts add up in seconds: 1 hour, 30 minutes and 10 seconds give 3600 + 1800 + 10 =
    // 5410.
    const double interval = rewardIntervalHours * 3600.0 + rewardIntervalMinutes * 60.0 + rewardIntervalSeconds;
    const std::string next = std::to_string(engine::Clock::Now().AddSeconds(interval).Microseconds());
    const bool stored = PuzzlePrefs::Batch("daily reward", [&] {
        PuzzlePrefs::SetString(kNextTimeKey, next);
        coins.AddCoins(amount);
    });
    if (!stored) {
        // AddCoins has already raised the count in memory and told the listeners, so a failed
        // batch must reload the count and announce it again.
        coins.Reset(); // the stored count, as before the grab
        coins.CoinsUpdated.Raise(coins.Coins());
        return std::nullopt;
    }
    return amount;
}

} // namespace game::Zentile
