/*
 * Plays whole stages in a battle scene to check UIStageInfo: the boss or common frame, the health
 * bars with their delayed trail, the boss clock and the puzzle round. StartAt writes the stage
 * into the save before building the scene, and the tests then step frames and read the widgets,
 * the save and the stored values. Losing to the clock or giving up moves the player back one stage
 * and sets BossChallenge, and winning or retrying leaves it at zero. Most expectations sit just
 * before and just after a time limit, so step sizes matter.
 */
#include "game/ui/ui_stage_info.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/ui_common_popup.h"
#include "tests/game/battle/battle_scene_fixture.h"

namespace game {
namespace {

class UIStageInfoTest : public test::BattleSceneTest {
protected:
    void StartAt(int stage, eSceneState state = eSceneState::Main) {
        CreateData();
        Save().Stage = stage;
        Build(state);
        Frames(1);
        Gm().PlayIdleAni();
    }
    UIStageInfo& Info() { return *scene.stageInfo; }
    // Steps frames until the clock shows at least `seconds` (a clock that stopped fails).
    void ClockTo(float seconds) {
        // The cap of 60 * 70 = 4200 frames turns a stopped clock into a failure instead of an
        // endless loop. The fatal assertion leaves only this helper, so the calling test goes on.
        for (int frames = 0; Info().CurTime() < seconds; ++frames) {
            ASSERT_LT(frames, 60 * 70) << "the clock stopped at " << Info().CurTime();
            Frames(1);
        }
    }
    // A common popup of the scene, to see the boss-scene loss message.
    UICommonPopup* AddCommonPopup() {
        engine::World::Batch batch;
        engine::GameObject* holder = engine::GameObject::Create("Popups");
        auto* popup = holder->AddComponent<UICommonPopup>();
        engine::GameObject* root = engine::GameObject::Create("CommonPopup", holder);
        // The window is a child of the object that holds the component, so hiding the window does
        // not deactivate the component itself.
        popup->_thisObj = root;
        popup->_info = engine::GameObject::Create("Info", root)->AddComponent<engine::Text>();
        return popup;
    }
};

TEST_F(UIStageInfoTest, FramesAndBannersByStage) {
    struct Case {
        int stage;
        bool boss, lastBossBanner, bossBanner;
    };
    // Stage 100 expects the last-boss banner and 110 the ordinary boss banner, though both use the
    // boss frame; 105 and 1 expect neither.
    const Case cases[] = {{100, true, true, false}, {110, true, false, true}, {105, false, false, false}, {1, false, false, false}};
    for (const Case& c : cases) {
        StartAt(c.stage);
        EXPECT_EQ(Info().IsBoss(), c.boss) << c.stage;
        EXPECT_EQ(Info()._boss->ActiveSelf(), c.boss) << c.stage;
        EXPECT_EQ(Info()._common->ActiveSelf(), !c.boss) << c.stage;
        EXPECT_EQ(Info()._lastBossCome->ActiveSelf(), c.lastBossBanner) << c.stage;
        EXPECT_EQ(Info()._bossCome->ActiveSelf(), c.bossBanner) << c.stage;
        EXPECT_EQ(Info()._textStage->GetText(), std::to_string(c.stage));
        TearDown();
        SetUp();
    }
}

TEST_F(UIStageInfoTest, HitDropsTheBarAtOnceAndTheTrailingBarAfterADelay) {
    StartAt(11);
    Info().SetHp(75, 100);
    EXPECT_FLOAT_EQ(Info()._normalMonHp->FillAmount(), 0.75f);
    EXPECT_FLOAT_EQ(Info()._bossMonHp->FillAmount(), 0.75f);
    // Until the delay is over the trailing bar must stay at its old full value.
    RunFor(UIStageInfo::TrailDelay - 0.05);
    EXPECT_FLOAT_EQ(Info()._normalMonHpSub->FillAmount(), 1.0f);
    // Completes the delay and half of the slide, so the bar must be strictly between 1 and 0.75.
    RunFor(0.05 + UIStageInfo::TrailDuration / 2);
    EXPECT_GT(Info()._normalMonHpSub->FillAmount(), 0.75f);
    EXPECT_LT(Info()._normalMonHpSub->FillAmount(), 1.0f);
    RunFor(UIStageInfo::TrailDuration);
    EXPECT_FLOAT_EQ(Info()._normalMonHpSub->FillAmount(), 0.75f);
    EXPECT_FLOAT_EQ(Info()._bossMonHpSub->FillAmount(), 0.75f);
}

TEST_F(UIStageInfoTest, AnEmptyBarIsNeverRefilledAndAnEmptyNormalBarSkipsTheBossBar) {
    StartAt(11);
    Info().SetHp(0, 100);
    EXPECT_FLOAT_EQ(Info()._normalMonHp->FillAmount(), 0.0f);
    // A marker value: had the second SetHp reached the boss bar, it would read 50 / 100 = 0.5
    // instead of 0.4.
    Info()._bossMonHp->SetFillAmount(0.4f);
    Info().SetHp(50, 100);
    EXPECT_FLOAT_EQ(Info()._normalMonHp->FillAmount(), 0.0f);
    EXPECT_FLOAT_EQ(Info()._bossMonHp->FillAmount(), 0.4f);
}

TEST_F(UIStageInfoTest, ABossThatOutlastsItsClockParksThePlayerOneStageBack) {
    StartAt(10);
    const double start = engine::Time::GameTime();
    ClockTo(59.9f);
    EXPECT_EQ(Save().Stage, 10);
    // Expiry reloads the monster, which resets the clock: step until the boss clock is gone.
    for (int frames = 0; Info().IsBoss(); ++frames) {
        ASSERT_LT(frames, 60) << "the clock did not expire";
        Frames(1);
    }
    // The tolerance absorbs the last frame step, which can carry the clock slightly past the
    // limit.
    EXPECT_NEAR(engine::Time::GameTime() - start, UIStageInfo::MAX_CLEAR_TIME, 0.05);
    EXPECT_EQ(Save().Stage, 9);
    EXPECT_EQ(Save().BossChallenge, 1);
    // The stored values are checked besides the save object, so the step back has to be written
    // out and not merely held in memory.
    EXPECT_EQ(StoredInt("Stage"), 9);
    EXPECT_EQ(StoredInt("BossChallenge"), 1);
    EXPECT_TRUE(Info()._bossLoss->ActiveSelf());
    EXPECT_TRUE(Info()._btnWaitBossChallenge->ActiveSelf());
    EXPECT_FALSE(Info().IsBoss());
    EXPECT_NE(MonsterName(), "Golem");
    // The farmed stage has no clock.
    RunFor(70);
    EXPECT_EQ(Save().Stage, 9);
}

TEST_F(UIStageInfoTest, ABossKilledAt59point9SecondsIsNotLost) {
    StartAt(10);
    ClockTo(59.9f);
    Kill();
    // The kill comes about a tenth of a second before the limit. Waiting out the whole death
    // animation shows that the win counts and the clock does not take the stage back meanwhile.
    RunFor(test::kDeathAnimationLength + 0.1);
    EXPECT_EQ(Save().Stage, 11);
    EXPECT_EQ(Save().BossChallenge, 0);
    EXPECT_FALSE(Info()._bossLoss->ActiveSelf());
}

TEST_F(UIStageInfoTest, GivingUpParksOnceAndRetryingReturnsToTheBoss) {
    StartAt(20);
    Info().OnGiveUp();
    EXPECT_EQ(Save().Stage, 19);
    EXPECT_EQ(Save().BossChallenge, 1);
    // A parked player is already on stage 19; giving up again must not step down to 18.
    Info().OnGiveUp();
    EXPECT_EQ(Save().Stage, 19);
    Info().OnChallenge();
    EXPECT_EQ(Save().Stage, 20);
    EXPECT_EQ(Save().BossChallenge, 0);
    EXPECT_TRUE(Info().IsBoss());
}

TEST_F(UIStageInfoTest, BossSceneClockEndsTheFightAndShowsTheLossOnceAfterADelay) {
    StartAt(5, eSceneState::Boss);
    UICommonPopup* popup = AddCommonPopup();
    ClockTo(UIStageInfo::MAX_CLEAR_TIME);
    Frames(1);
    EXPECT_TRUE(Gm().IsBossStageEnd);
    // Damage dealt after the end must be ignored, so the health is noted before the hit and
    // compared after it.
    const float hp = Gm().CurMonsterHp();
    Gm().OnAttackHero(1000.0f);
    EXPECT_FLOAT_EQ(Gm().CurMonsterHp(), hp);
    RunFor(UIStageInfo::BossLossPopupDelay - 0.1);
    EXPECT_FALSE(popup->_thisObj->ActiveSelf());
    RunFor(0.2);
    EXPECT_TRUE(popup->_thisObj->ActiveSelf());
    EXPECT_EQ(popup->Info(), Data().GetStringData("Dialogue_Boss_Lose"));
    // Closed by hand, so that a second message within the next ten seconds would show up as a
    // reopened window.
    popup->_thisObj->SetActive(false);
    RunFor(10);
    EXPECT_FALSE(popup->_thisObj->ActiveSelf());
    EXPECT_EQ(Save().GetBossStage(), 0);
}

TEST_F(UIStageInfoTest, PuzzleRoundEndsAfterOneMinute) {
    StartAt(11);
    UICommonPopup* popup = AddCommonPopup();
    Info().StartMerge();
    RunFor(59.5);
    EXPECT_FALSE(popup->_thisObj->ActiveSelf());
    // Half a second of the minute is left, about 0.5 / 60 = 0.0083 of the gauge.
    EXPECT_LT(Info()._timeGage->FillAmount(), 0.01f);
    RunFor(1);
    EXPECT_TRUE(popup->_thisObj->ActiveSelf());
    EXPECT_EQ(popup->Info(), "얼마얼마 점수를 얻어 몇 젬 얻었어 축하해!!");
    EXPECT_FALSE(Info()._isZentile);
}

} // namespace
} // namespace game
