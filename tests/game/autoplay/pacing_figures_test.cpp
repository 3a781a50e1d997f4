// The pacing figures from sequences of snapshots: what is reached when, what prints for a
// figure never reached, and when a boss that parks the player counts as a wall.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/autoplay/pacing_figures.h"

namespace game {
namespace {

// The defaults are a beginner's, no mercenary levels and weapon 1, so a case spells out only what
// it changes.
ProgressSnapshot SnapshotAt(double seconds, int stage, double dps, int mercenaries = 0, int weapon = 1) {
    ProgressSnapshot s;
    s.seconds = seconds;
    s.stage = stage;
    s.dps = dps;
    s.mercenaryLevels = mercenaries;
    s.weaponLevel = weapon;
    return s;
}

// Snapshots are fed in the order given, which must be by time, since waits are measured from one
// to a later one.
PacingFigures Observe(const std::vector<ProgressSnapshot>& run) {
    PacingFigures figures;
    for (const ProgressSnapshot& s : run) figures.Observe(s);
    return figures;
}

TEST(PacingFiguresTest, FiguresAreTheFirstMomentsReachedAndUnreachedOnesPrintNone) {
    // Stage 9 at 30 s is not yet a boss, stage 10 at 45 s is. Stage 100 and weapon 65 arrive in
    // the same snapshot, so both read 90. The longest stay at a stage is 30 s (stage 1, for one),
    // and the longest wait for a level is 60 s, up to the first mercenary.
    const PacingFigures figures = Observe({SnapshotAt(0, 1, 5), SnapshotAt(30, 9, 5), SnapshotAt(45, 10, 5), SnapshotAt(60, 11, 5, 1), SnapshotAt(90, 100, 9, 2, 65),
                                           SnapshotAt(120, 101, 9, 3, 66)});
    EXPECT_EQ(figures.FirstBossSeconds(), 45);
    EXPECT_EQ(figures.FirstMercenarySeconds(), 60);
    EXPECT_EQ(figures.Stage100Seconds(), 90);
    EXPECT_EQ(figures.Weapon65Seconds(), 90);
    EXPECT_FALSE(figures.Stage500Seconds());
    EXPECT_EQ(figures.Text(), "first_boss_seconds 45\nfirst_mercenary_seconds 60\nstage_100_seconds 90\n"
                              "stage_500_seconds none\nweapon_65_seconds 90\nwhole_content_seconds none\n"
                              "longest_wait_at_one_stage_seconds 30\nlongest_wait_for_weapon_or_mercenary_seconds 60\n"
                              "walls 0\n");
}

TEST(PacingFiguresTest, TheLongestWaitCountsTheStayStillGoingAtTheEnd) {
    // Stage 2 is never left: its stay runs from 10 to 400, which gives 390 and beats the 10 s at
    // stage 1.
    EXPECT_EQ(Observe({SnapshotAt(0, 1, 5), SnapshotAt(10, 2, 5), SnapshotAt(400, 2, 5)}).LongestWaitAtOneStageSeconds(), 390);
    EXPECT_EQ(Observe({SnapshotAt(0, 1, 5), SnapshotAt(100, 2, 5), SnapshotAt(110, 3, 5)}).LongestWaitAtOneStageSeconds(), 100);
}

TEST(PacingFiguresTest, TheLongestWaitForAWeaponOrMercenaryLevelEndsWithTheWholeContent) {
    auto owning = [](ProgressSnapshot s) {
        s.wholeContent = true;
        return s;
    };
    struct Case {
        const char* name;
        std::vector<ProgressSnapshot> run;
        double longest;
        std::optional<double> wholeContent;
    };
    // In the first case the gains at 100, 250 and 300 leave stretches of 100, 150 and 50, and the
    // 4700 s after the content is complete are ignored. In the last, mercenary levels go 3, 2, 3,
    // 4: only passing the earlier best of 3 is a gain, so the wait lasts the full 300.
    const std::vector<Case> cases{
        {"the stretch before the content counts, the idle days after it do not",
         {SnapshotAt(0, 1, 5), SnapshotAt(100, 2, 5, 0, 2), SnapshotAt(250, 3, 5, 1, 2), owning(SnapshotAt(300, 4, 5, 1, 3)), owning(SnapshotAt(5000, 4, 5, 1, 3))},
         150,
         300},
        {"the stretch still open at the end counts", {SnapshotAt(0, 1, 5), SnapshotAt(100, 2, 5, 0, 2), SnapshotAt(500, 9, 5, 0, 2)}, 400, std::nullopt},
        {"stages and damage alone are no gain", {SnapshotAt(0, 1, 5), SnapshotAt(100, 50, 9), SnapshotAt(200, 90, 20)}, 200, std::nullopt},
        {"a level lost and regained is no gain", {SnapshotAt(0, 1, 5, 3), SnapshotAt(100, 1, 5, 2), SnapshotAt(200, 1, 5, 3), SnapshotAt(300, 1, 5, 4)}, 300,
         std::nullopt},
    };
    for (const Case& c : cases) {
        const PacingFigures figures = Observe(c.run);
        EXPECT_EQ(figures.LongestWaitForWeaponOrMercenarySeconds(), c.longest) << c.name;
        EXPECT_EQ(figures.WholeContentSeconds(), c.wholeContent) << c.name;
    }
}

TEST(PacingFiguresTest, AWallIsABossThatParksThePlayerForHalfAnHourWithoutAnyGain) {
    constexpr double kMinute = 60;
    struct Case {
        const char* name;
        std::vector<ProgressSnapshot> run;
        std::vector<int> walls;
    };
    // The wall carries the stage of the boss, 20, although the player is parked at 19. Here more
    // damage does count as a gain, unlike in the wait for a level: the rises to 6 and 7 split the
    // 40 minutes into stretches under half an hour. In the last case, further snapshots at 19 do
    // not report the wall at 20 again, and 35 minutes at 29 add the one at 30.
    const std::vector<Case> cases{
        {"parked 31 minutes, no gain", {SnapshotAt(0, 19, 5), SnapshotAt(10, 20, 5), SnapshotAt(20, 19, 5), SnapshotAt(20 + 31 * kMinute, 19, 5)}, {20}},
        {"parked 29 minutes, no gain", {SnapshotAt(0, 19, 5), SnapshotAt(10, 20, 5), SnapshotAt(20, 19, 5), SnapshotAt(20 + 29 * kMinute, 19, 5)}, {}},
        {"parked 40 minutes, gaining every 20",
         {SnapshotAt(0, 19, 5), SnapshotAt(10, 20, 5), SnapshotAt(20, 19, 5), SnapshotAt(20 * kMinute, 19, 6), SnapshotAt(40 * kMinute, 19, 7)},
         {}},
        {"a long stay at a normal stage", {SnapshotAt(0, 14, 5), SnapshotAt(10, 15, 5), SnapshotAt(40 * kMinute, 15, 5)}, {}},
        {"two walls, each once",
         {SnapshotAt(0, 19, 5), SnapshotAt(10, 20, 5), SnapshotAt(20, 19, 5), SnapshotAt(32 * kMinute, 19, 5), SnapshotAt(33 * kMinute, 19, 5), SnapshotAt(34 * kMinute, 30, 9),
          SnapshotAt(35 * kMinute, 29, 9), SnapshotAt(70 * kMinute, 29, 9)},
         {20, 30}},
    };
    for (const Case& c : cases) EXPECT_EQ(Observe(c.run).WallStages(), c.walls) << c.name;
    // The index picks the case with two walls, so a case inserted before it would break this
    // check. The text gives the count first, then numbers the walls from 1 in the order they were
    // met.
    EXPECT_NE(Observe(cases[4].run).Text().find("walls 2\nwall_1_stage 20\nwall_2_stage 30\n"), std::string::npos);
}

} // namespace
} // namespace game
