/*
 * Reports scores to a top-five list kept in the preferences and checks achievements against a
 * score and a level, where later calls depend on what earlier ones left behind.
 */
#include <gtest/gtest.h>

#include "engine/store/stores.h"
#include "game/puzzle/achievement_unlocker.h"
#include "game/puzzle/local_leaderboard.h"
#include "puzzle_fixture.h"

namespace game::Zentile::test {
namespace {

using Records = PuzzleTest;

TEST_F(Records, TheLeaderboardKeepsTheBestFiveHighestFirst) {
    LocalLeaderboard board("ZENTILE_LEADERBOARD");
    struct Case {
        int score;
        int place;
    };
    // Places count from 0 and -1 means not listed; a score of 0 is refused even with room left.
    // After 400 the list is 400, 300, 200, 100, 50, so 10 misses and 250 lands at 2, pushing 50
    // out.
    for (const Case& c : {Case{300, 0}, Case{100, 1}, Case{200, 1}, Case{0, -1}, Case{50, 3}, Case{400, 0}, Case{10, -1}, Case{250, 2}})
        EXPECT_EQ(board.Report(c.score), c.place) << c.score;
    EXPECT_EQ(board.Scores(), (std::vector<int>{400, 300, 250, 200, 100}));
    EXPECT_EQ(LocalLeaderboard("MergeGame.ZENTILE_LEADERBOARD").Scores(), std::vector<int>{}) << "one list per mode";
    // A damaged stored list gives what it can read.
    ASSERT_TRUE(engine::Stores::Prefs().SetString("ZENTILE_LEADERBOARD", "90,x,,70,-5,abc80"));
    EXPECT_EQ(board.Scores(), (std::vector<int>{90, 70}));
}

TEST_F(Records, AchievementsUnlockOnceWhenTheirGoalIsReached) {
    const auto first = AchievementUnlocker::Check(600, 5);
    std::vector<std::string> ids;
    for (const Achievement& a : first) ids.push_back(a.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"SCORE_500", "LEVEL_5"}));
    EXPECT_TRUE(AchievementUnlocker::Check(600, 5).empty()) << "never twice";
    // Level 4 adds nothing and SCORE_500 is already unlocked, so a single further goal is met.
    EXPECT_EQ(AchievementUnlocker::Check(2500, 4).size(), 1u);
    EXPECT_TRUE(AchievementUnlocker::IsUnlocked(AchievementUnlocker::All()[1]));
}

} // namespace
} // namespace game::Zentile::test
