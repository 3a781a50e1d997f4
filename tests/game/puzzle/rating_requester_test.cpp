/*
 * Moves a fixed clock by hand and reports finished games, to show that a rating question needs
 * both enough games and enough days, and that asking starts both counts again.
 */
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "game/puzzle/rating_requester.h"
#include "puzzle_fixture.h"

namespace game::Zentile::test {
namespace {

class Rating : public PuzzleTest {
protected:
    // Set before the test body makes its requester, so that one never sees the real time; the
    // destructor gives later tests the system clock back.
    Rating() { engine::Clock::SetFixed(engine::DateTime::FromCivil(2026, 12, 1, 12)); }
    ~Rating() override { engine::Clock::UseSystem(); }
    static constexpr double kDay = 86400;
};

TEST_F(Rating, AsksAfterEnoughGamesAndDaysThenWaitsForBothAgain) {
    RatingRequester rating;
    for (int game = 1; game <= 6; ++game) EXPECT_FALSE(rating.OnGameOver(true)) << "too soon after the install, game " << game;
    engine::Clock::Advance(2 * kDay);
    EXPECT_TRUE(rating.OnGameOver(true)) << "seven games over two days";
    EXPECT_FALSE(rating.OnGameOver(true)) << "asked once";
    // Ten more games are not enough without five more days, nor the days without the games.
    for (int game = 0; game < 9; ++game) EXPECT_FALSE(rating.OnGameOver(true));
    engine::Clock::Advance(5 * kDay);
    EXPECT_TRUE(rating.OnGameOver(true));
    engine::Clock::Advance(30 * kDay);
    EXPECT_FALSE(rating.OnGameOver(true));
}

TEST_F(Rating, WithoutAStorePageItCountsGamesAndAsksNothing) {
    RatingRequester rating;
    for (int game = 0; game < 8; ++game) EXPECT_FALSE(rating.OnGameOver(false));
    engine::Clock::Advance(10 * kDay);
    EXPECT_EQ(engine::Stores::Prefs().GetInt(RatingRequester::kGamesKey), 8);
    EXPECT_FALSE(engine::Stores::Prefs().HasKey(RatingRequester::kLastRequestKey));
    // The eight games counted without a store page still apply, so the first game with one asks.
    EXPECT_TRUE(rating.OnGameOver(true)) << "once a store page exists, the question is due";
}

} // namespace
} // namespace game::Zentile::test
