/*
 * Runs UIMyInfo's timed buffs inside a built battle scene and checks that each buff's flag on the
 * game manager and its icon rise and fall together. The fixture pins the wall clock, so a reward
 * button's stored availability leaves an exact number of seconds, while the buffs themselves run
 * down as frames are stepped. The resume tests set GoldBuff after Build and before the first
 * Frames call, because the cool-down is picked up during those frames.
 */
#include "game/ui/ui_my_info.h"

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "game/save/stored_times.h"
#include "game/shop/daily_reward_controller.h"
#include "tests/game/battle/battle_scene_fixture.h"

namespace game {
namespace {

class UIMyInfoTest : public test::BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        engine::Clock::SetFixed(engine::DateTime::FromCivil(2026, 3, 1, 9, 0, 0));
    }
    void TearDown() override {
        BattleSceneTest::TearDown();
        // The fixed time is static state and would otherwise leak into tests that run after this
        // fixture.
        engine::Clock::UseSystem();
    }
    UIMyInfo& Info() { return *scene.myInfo; }
    // A reward button whose stored next availability is `left` seconds away. Its kind waits a
    // day after use, so a cool-down over an hour is not pulled in by the clock rule.
    DailyRewardController* LongCoolDownButton(double left) {
        EXPECT_TRUE(StoredTimes::Set(DailyRewardController::DAILY_QUEST, engine::Clock::UtcNow().AddSeconds(left)));
        auto* button = scene.canvas->AddComponent<DailyRewardController>();
        button->_rewardState = eDailyRewardController::DAILY_QUEST;
        return button;
    }
    // Long buff times run on a coarse step.
    void RunCoarse(double seconds) {
        engine::FrameDriver coarse(*world, 0.25);
        coarse.RunFor(seconds);
    }
};

TEST(UIMyInfoRestore, OnlyMinutesAndSecondsOfTheCoolDownAreResumed) {
    // Whole hours are dropped and fractions cut: 3730 s leaves 2 min 10 s, so 130, and 3599.5
    // gives 3599. A rest of five seconds or less counts as nothing, which is why 5.9, cut to 5,
    // gives 0 while 6 passes.
    const std::pair<double, int> cases[] = {{3600 + 2 * 60 + 10, 130}, {5, 0}, {5.9, 0}, {6, 6}, {3600, 0}, {0, 0}, {-3, 0}, {59 * 60 + 59.5, 3599}};
    for (auto [left, resumed] : cases) EXPECT_EQ(UIMyInfo::GoldBuffRestoreSeconds(left), resumed) << left;
}

TEST_F(UIMyInfoTest, TimedBuffsSetTheBattleFlagAndIconUntilTheirTimeIsUp) {
    Build();
    Frames(2);
    EXPECT_FALSE(Info()._buffSpeed->ActiveSelf());
    Info().StartBuffSpeed();
    Info().StartBuffExp();
    EXPECT_TRUE(Gm().IsSpeedUp);
    EXPECT_TRUE(Gm().IsExpX2);
    EXPECT_TRUE(Info()._buffSpeed->ActiveSelf());
    RunCoarse(Constant("CastingSpeedBuffUsingTime") - 1);
    EXPECT_TRUE(Gm().IsSpeedUp);
    RunCoarse(2);
    EXPECT_FALSE(Gm().IsSpeedUp);
    EXPECT_FALSE(Info()._buffSpeed->ActiveSelf());
    EXPECT_TRUE(Gm().IsExpX2);
    // One second past the speed buff's end has already run, so adding the difference of the two
    // lengths lands one second past the end of the exp buff.
    RunCoarse(Constant("ExpBuffUsingTime") - Constant("CastingSpeedBuffUsingTime"));
    EXPECT_FALSE(Gm().IsExpX2);
}

TEST_F(UIMyInfoTest, ARestartedBuffIsNotCutShortByItsEarlierTimer) {
    Build();
    Frames(2);
    const double length = Constant("CastingSpeedBuffUsingTime");
    Info().StartBuffSpeed();
    RunCoarse(length / 2);
    Info().StartBuffSpeed();
    // The first timer would have ended a second ago, but the second one still has length / 2 - 1
    // seconds to go.
    RunCoarse(length / 2 + 1);
    EXPECT_TRUE(Gm().IsSpeedUp);
    RunCoarse(length / 2);
    EXPECT_FALSE(Gm().IsSpeedUp);
}

TEST_F(UIMyInfoTest, GoldBuffResumesFromTheRewardButtonsCoolDown) {
    CreateData();
    Build();
    // half a second of margin for the first frames
    Info().GoldBuff = LongCoolDownButton(3600 + 2 * 60 + 10.5);
    Frames(3);
    EXPECT_TRUE(Gm().IsGoldX2);
    EXPECT_TRUE(Info()._buffGold->ActiveSelf());
    // The resumed 130 seconds are bracketed: still on after 129, off after 131.
    RunCoarse(129);
    EXPECT_TRUE(Gm().IsGoldX2);
    RunCoarse(2);
    EXPECT_FALSE(Gm().IsGoldX2);
    EXPECT_FALSE(Info()._buffGold->ActiveSelf());
}

TEST_F(UIMyInfoTest, NoGoldBuffIsResumedWithFiveSecondsOrLessOrNoCoolDown) {
    for (double left : {5.0, -10.0}) {
        CreateData();
        Build();
        Info().GoldBuff = LongCoolDownButton(left);
        Frames(3);
        EXPECT_FALSE(Gm().IsGoldX2) << left;
        EXPECT_FALSE(Info()._buffGold->ActiveSelf()) << left;
        // Each pass needs a fresh scene; ending on SetUp leaves a live fixture for the framework's
        // own TearDown.
        TearDown();
        SetUp();
    }
}

} // namespace
} // namespace game
