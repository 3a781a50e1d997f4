// Pictures of the battle in "Main" for a person to look at, written into the build folder
// (main-battle-screenshots/): the battlefield with several mercenaries hired, taken at a frame
// that shows the character mid-attack, a projectile in flight, a damage number and gold icons
// flying to the counter; a boss stage with its clock running and its banner; and a boss that
// outlasted its clock, with the retry button that a tap brings the boss back with.
#include <filesystem>
#include <functional>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/gold_icon_pool.h"
#include "game/battle/my_player.h"
#include "game/scenes/main_scene.h"
#include "game/ui/ui_stage_info.h"
#include "tests/game/battle/main_battle_fixture.h"

namespace game::test {
namespace {

bool AnyActiveChild(const engine::GameObject* pool) {
    for (std::size_t i = 0; pool && i < pool->ChildCount(); ++i)
        if (pool->Child(i)->ActiveSelf()) return true;
    return false;
}

class MainBattleScreenshotsTest : public MainBattleTest {
protected:
    // "Main" with a screen, the player already at `stage` with the mercenaries of the first
    // `hired` kinds at level 1 (set before "Main" loads).
    void LoadAt(int stage, int hired) {
        _main = std::make_unique<MainBattleWorld>(kStep, MainBattleWorld::Screen::Headless, [&] {
            Save().Stage = stage;
            for (int m = 0; m < hired; ++m) Save().SaveAddMercenary(static_cast<eMercenary>(m));
        });
        ASSERT_TRUE(_main->Status()) << _main->Status().Message();
        _main->Driver().StepFrames(1);
        ASSERT_TRUE(GameManager::instance());
    }
    bool StepUntil(const std::function<bool()>& condition, int maxFrames) {
        for (int frame = 0; frame < maxFrames && !condition(); ++frame) _main->Driver().StepFrames(1);
        return condition();
    }
    void Photograph(const std::string& name) {
        const std::filesystem::path file = ScreenshotIn("main-battle-screenshots", name);
        const engine::Status saved = _main->Screenshot(file);
        ASSERT_TRUE(saved) << saved.Message();
        EXPECT_GT(std::filesystem::file_size(file), 0u);
    }

    static constexpr double kStep = 1.0 / 60;
    std::unique_ptr<MainBattleWorld> _main;

    void TearDown() override {
        _main.reset();
        MainBattleTest::TearDown();
    }
};

TEST_F(MainBattleScreenshotsTest, BattlefieldMidAttackWithProjectileNumberAndGoldIcons) {
    LoadAt(35, 12);
    GameManager& gm = Gm();
    const auto heroAttacks = [&] { return gm._mainPlayer->_bodyParts->AnimationName() == "05. Attack"; };
    // A third of the way or more from the launch point to the monster, well clear of the hand.
    const float launch = gm._playerFirePos[0]->Position().x;
    const float clear = launch + (gm._monPos->Position().x - launch) / 3;
    const auto projectileInFlight = [&] {
        const engine::GameObject* pool = gm._projectilePool.Get();
        for (std::size_t i = 0; i < pool->ChildCount(); ++i)
            if (pool->Child(i)->ActiveSelf() && pool->Child(i)->Position().x >= clear) return true;
        return false;
    };
    const auto everything = [&] {
        return heroAttacks() && projectileInFlight() &&
               (AnyActiveChild(gm._transEffectPool.Get()) || AnyActiveChild(gm._transEffectPoolCritical.Get()) ||
                AnyActiveChild(gm._petEffectPool.Get())) &&
               AnyActiveChild(GoldIconPool::Instance()->gameObject());
    };
    ASSERT_TRUE(StepUntil(everything, 60 * 120)) << "two minutes without such a frame";
    for (int m = 0; m < 4; ++m) EXPECT_TRUE(gm._listMarcenary[static_cast<std::size_t>(m)]->ActiveSelf()) << m;
    EXPECT_EQ(UIStageInfo::Instance()->_textStage->GetText(), std::to_string(Save().Stage));
    Photograph("battlefield.png");
}

TEST_F(MainBattleScreenshotsTest, BossStageWithItsClockAndBanner) {
    LoadAt(100, 4);
    UIStageInfo& stage = *UIStageInfo::Instance();
    _main->Driver().RunFor(1.0);
    ASSERT_TRUE(stage.IsBoss()) << "the clock runs";
    EXPECT_TRUE(stage._lastBossCome->ActiveInHierarchy()) << "the hundredth stage's boss banner shows";
    EXPECT_TRUE(stage._boss->ActiveInHierarchy());
    EXPECT_FALSE(stage._common->ActiveInHierarchy());
    EXPECT_LT(stage._timeGage->FillAmount(), 1.0f);
    Photograph("boss_stage.png");

    ASSERT_TRUE(StepUntil([&] { return stage.CurTime() >= 30; }, 60 * 40)) << "the boss lives half its time";
    Photograph("boss_stage_half_time.png");
}

TEST_F(MainBattleScreenshotsTest, BossThatOutlastsItsClockParksThePlayerUntilTheRetryButtonIsTapped) {
    LoadAt(100, 0);
    UIStageInfo& stage = *UIStageInfo::Instance();
    ASSERT_TRUE(StepUntil([&] { return !stage.IsBoss(); }, 60 * 62)) << "a new player's hundredth boss outlasts the clock";
    ASSERT_GT(Gm().CurMonsterHp(), 0.0f);
    EXPECT_EQ(Save().Stage, 99);
    EXPECT_EQ(Save().BossChallenge, 1);
    _main->Driver().StepFrames(30);
    EXPECT_TRUE(stage._bossLoss->ActiveInHierarchy()) << "the defeat banner shows";
    ASSERT_TRUE(stage._btnWaitBossChallenge->ActiveInHierarchy());
    EXPECT_TRUE(stage._common->ActiveInHierarchy()) << "back to the stage before the boss";
    Photograph("boss_lost.png");

    _main->Tap(*stage._btnWaitBossChallenge.Get());
    EXPECT_EQ(Save().Stage, 100);
    EXPECT_EQ(Save().BossChallenge, 0);
    EXPECT_TRUE(stage.IsBoss()) << "the boss is back with a full clock";
    EXPECT_FALSE(stage._btnWaitBossChallenge->ActiveInHierarchy());
}

} // namespace
} // namespace game::test
