/*
 * Checks the daily reward against a clock that the test moves by hand. The controller draws an
 * amount, adds it to the coin manager and then refuses until its interval has passed. A disabled
 * controller and a damaged stored time are tried as well.
 */
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "game/puzzle/coin_manager.h"
#include "game/puzzle/daily_reward_controller.h"
#include "puzzle_fixture.h"

namespace game::Zentile::test {
namespace {

class DailyReward : public PuzzleTest {
protected:
    // Time stands still unless a test advances it. The destructor restores the system clock for
    // the tests that follow.
    DailyReward() { engine::Clock::SetFixed(engine::DateTime::FromCivil(2026, 12, 24, 12)); }
    ~DailyReward() override { engine::Clock::UseSystem(); }
};

TEST_F(DailyReward, PaysTheCoinsItDrawsOncePerInterval) {
    CoinManager coins(5);
    DailyRewardController daily;
    int announced = -1;
    coins.CoinsUpdated.Subscribe([&](int count) { announced = count; });

    const auto paid = daily.GrabDailyReward(coins);
    ASSERT_TRUE(paid.has_value());
    EXPECT_GE(*paid, daily.minRewardValue);
    EXPECT_LE(*paid, daily.maxRewardValue);
    EXPECT_EQ(coins.Coins(), 5 + *paid);
    EXPECT_EQ(announced, coins.Coins());
    // A new manager reads its balance from the store, so the payment was saved and not just held
    // in memory.
    EXPECT_EQ(CoinManager().Coins(), 5 + *paid) << "stored";

    EXPECT_FALSE(daily.GrabDailyReward(coins).has_value());
    // The interval is six hours, 21600 seconds. At 21599 the reward is still refused, and one
    // second later it is paid.
    engine::Clock::Advance(6 * 3600 - 1);
    EXPECT_FALSE(daily.CanRewardNow());
    EXPECT_NEAR(daily.TimeUntilReward(), 1, 1e-6);
    engine::Clock::Advance(1);
    EXPECT_TRUE(daily.GrabDailyReward(coins).has_value());
}

TEST_F(DailyReward, ADisabledOrUnreadableTimerBehavesSafely) {
    CoinManager coins;
    DailyRewardController daily;
    daily.disable = true;
    EXPECT_FALSE(daily.GrabDailyReward(coins).has_value());
    EXPECT_EQ(coins.Coins(), 0);
    // A damaged stored time counts as none: the reward is there.
    ASSERT_TRUE(engine::Stores::Prefs().SetString(DailyRewardController::kNextTimeKey, "soon"));
    daily.disable = false;
    EXPECT_TRUE(daily.CanRewardNow());
    EXPECT_FALSE(coins.RemoveCoins(1)) << "coins never go below zero";
}

} // namespace
} // namespace game::Zentile::test
