// The boss trip through the real scenes: "Main" with its boss button, the price and its
// refusal, "MainBoss" loaded by the timed loader, the 60-second clock, the win, the loss and
// the give-up, and the game speed after each way back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/store/stores.h"
#include "engine/ui/text.h"
#include "game/art/art_paths.h"
#include "game/battle/boss_stage_rules.h"
#include "game/battle/boss_trip.h"
#include "game/battle/infinity_punch_effect.h"
#include "game/battle/light_flicker.h"
#include "game/battle/projectile2.h"
#include "game/battle/uv_scroll.h"
#include "engine/render/light_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/battle/monster_hp_calc.h"
#include "game/battle/ui_boss_exit_button.h"
#include "game/battle/ui_boss_stage_button.h"
#include "game/data/game_data_manager.h"
#include "game/frame/util_string.h"
#include "game/save/boss_stage_range.h"
#include "game/scenes/contents_locks_builder.h"
#include "game/scenes/main_boss_scene.h"
#include "game/ui/ui_common_popup.h"
#include "game/ui/ui_stage_info.h"
#include "tests/game/battle/main_battle_fixture.h"

namespace game {
namespace {

class BossFlowTest : public test::MainBattleTest {
protected:
    static constexpr double kStep = 1.0 / 60;

    void TearDown() override {
        engine::Time::SetTimeScale(1);
        MainBattleTest::TearDown();
    }

    static bool InScene(std::string_view name) { return engine::SceneManager::ActiveSceneName() == name; }
    // Steps frames until `done` or `seconds` of frames have passed; true when done.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        for (long long i = 0; i < static_cast<long long>(seconds / kStep); ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    UIBossStageButton& BossButton() { return *World().FindObjectOfType<UIBossStageButton>(); }
    static UICommonPopup& Popup() { return *UICommonPopup::instance(); }
    static bool PopupShowing() { return Popup()._thisObj->ActiveSelf(); }
    static std::string Local(const char* key) { return GameDataManager::instance()->GetStringData(key); }
    static std::int64_t StoredLong(std::string_view tag) {
        return engine::Stores::Save().LoadLong(engine::SaveStore::Identifier(SaveData::filename, tag)).value_or(-1);
    }
    static int StoredBossStage() {
        return engine::Stores::Save().LoadInt(engine::SaveStore::Identifier(SaveData::filename, "ListTemp0")).value_or(-1);
    }

    // Pays for the next fight and waits for "MainBoss" to start; the character and the
    // mercenaries then stand still and the boss outlives any hit the test does not make.
    void EnterBoss() {
        BossButton().OnClick();
        Popup().OnYes();
        ASSERT_TRUE(StepUntil([] { return InScene(MainBossScene::kName); }, 3)) << "the boss scene loads";
        Frames(1);
        ASSERT_EQ(Gm().CurSceneState(), eSceneState::Boss);
        Gm().PlayIdleAni();
        for (const auto& mercenary : Gm()._listMarcenary)
            if (mercenary) mercenary->SetActive(false);
    }
    void KillBoss() { Gm().OnAttackHero(Gm().CurMonsterHp()); }
    // A finger on a popup's button once the popup has opened: the press lands inside a frame,
    // as a player's does (a scene load it asks for then waits for the frame's end).
    void Press(const engine::Handle<engine::GameObject>& button) {
        RunFor(0.5);
        Main().Tap(*button);
    }
    static UIStageInfo& Stage() { return *UIStageInfo::Instance(); }
};

TEST_F(BossFlowTest, TheButtonNamesTheFightAndItsPriceAndTheExactPriceIsEnough) {
    LoadMain(kStep);
    // A player past the boss fights' content lock, whose cover would take the tap.
    ASSERT_TRUE(Save().Batch("past the lock", [] {
        while (SaveData::instance()->Stage <= ContentsLocksBuilder::UnlockStage(eLockContents::BossStart))
            SaveData::instance()->NextStage();
        return true;
    }));
    Restart(kStep);
    const std::int64_t price = BossStageRules::EnterPrice(0);
    EXPECT_EQ(price, 5000 + 2000) << "the shipped constants: base plus one step for fight 1";
    Save().SaveGold(price);
    // Boss fights open at stage 40 (the content lock over the button).
    Save().Stage = 40;
    Gm().InitContentsUnLock(Save().Stage);
    Frames(1);
    Main().Tap(*BossButton().gameObject());
    ASSERT_TRUE(PopupShowing());
    EXPECT_EQ(Popup().Info(), Util_String::Format(Local("Boss_PopupText_Enter"), {std::to_string(price), "1"}));

    Popup().OnYes();
    EXPECT_EQ(Save().GoldCount(), 0);
    EXPECT_EQ(StoredLong("_goldCount"), 0) << "paid before the scene loads";
    EXPECT_TRUE(BossButton()._objLoading->ActiveSelf());
    BossButton().OnClick();
    RunFor(0.6);
    EXPECT_FALSE(PopupShowing()) << "no second entry while the first loads";
    // The timed loader: the scene is ready at once, then held one second before it switches.
    RunFor(0.3);
    EXPECT_TRUE(InScene("Main"));
    ASSERT_TRUE(StepUntil([] { return InScene(MainBossScene::kName); }, 0.5));
    Frames(1);
    EXPECT_EQ(Gm().CurSceneState(), eSceneState::Boss);
    EXPECT_EQ(Stage()._textStage->GetText(), "1");
}

TEST_F(BossFlowTest, WithoutEnoughGoldNothingIsTakenAndNothingLoads) {
    LoadMain(kStep);
    Save().SetTempData(eTempData::BossStage, 4);
    const std::int64_t price = BossStageRules::EnterPrice(4);
    Save().SaveGold(price - 1);
    BossButton().OnClick();
    EXPECT_EQ(Popup().Info(), Util_String::Format(Local("Boss_PopupText_Enter"), {std::to_string(price), "5"}));
    Popup().OnYes();
    EXPECT_EQ(Save().GoldCount(), price - 1);
    EXPECT_FALSE(BossButton()._objLoading->ActiveSelf());
    RunFor(3);
    EXPECT_TRUE(InScene("Main"));
    EXPECT_EQ(StoredLong("_goldCount"), price - 1);

    // "No" leaves everything as it was too.
    Save().SaveGold(price);
    BossButton().OnClick();
    Popup().OnCancel();
    RunFor(2);
    EXPECT_TRUE(InScene("Main"));
    EXPECT_EQ(Save().GoldCount(), price);
}

TEST_F(BossFlowTest, EachFightMeetsItsBossWithTheHealthOfItsHundredthStage) {
    struct Case {
        int bossStage;
        std::string_view boss; // empty: any boss of the list
    };
    for (const Case& c : {Case{0, ArtPaths::kBosses[0]}, Case{1, ArtPaths::kBosses[0]}, Case{5, ArtPaths::kBosses[1]},
                          Case{34, ArtPaths::kBosses[6]}, Case{35, ""}, Case{BossStageRange::kMax, ""}}) {
        SCOPED_TRACE("boss stage " + std::to_string(c.bossStage));
        LoadMain(kStep);
        Save().SetTempData(eTempData::BossStage, c.bossStage);
        Save().SaveGold(BossStageRules::EnterPrice(c.bossStage));
        EnterBoss();
        const std::string name = Gm()._monPos->Child(0)->Name();
        if (!c.boss.empty()) EXPECT_EQ(name, c.boss);
        else EXPECT_NE(std::find(ArtPaths::kBosses.begin(), ArtPaths::kBosses.end(), name), ArtPaths::kBosses.end()) << name;
        EXPECT_EQ(Gm()._bossStageImageParent->Child(0)->Name(), name) << "the display copy is the same boss";
        const float hp = MonsterHpCalc::Instance()->GetBossHp(100 * c.bossStage + 100);
        EXPECT_GT(hp, 0.0f);
        EXPECT_FLOAT_EQ(Gm().CurMonsterMaxHp(), hp);
        EXPECT_EQ(Stage()._textStage->GetText(), std::to_string(c.bossStage + 1));
        TearDown();
        SetUp();
    }
}

TEST_F(BossFlowTest, AKillAt59Point9SecondsWinsAndTheClockStops) {
    LoadMain(kStep);
    Save().SaveGold(BossStageRules::EnterPrice(0));
    EnterBoss();
    ASSERT_TRUE(StepUntil([] { return UIStageInfo::Instance()->CurTime() >= 59.9f; }, 61));
    ASSERT_FALSE(Gm().IsBossStageEnd);
    const std::int64_t gems = Save().GemCount();
    KillBoss();
    RunFor(3);
    EXPECT_FALSE(Gm().IsBossStageEnd) << "a dead boss stops the clock";
    EXPECT_LT(Stage().CurTime(), 60.0f);
    ASSERT_TRUE(PopupShowing());
    const std::int64_t reward = BossStageRules::Reward(1);
    EXPECT_EQ(Popup().Info(), Util_String::Format(Local("Boss_PopupText_Reward"), {"1", std::to_string(reward)}));
    EXPECT_EQ(Save().GetBossStage(), 1);
    EXPECT_EQ(Save().GemCount(), gems + reward) << "paid with the boss stage, before OK";
    const auto played = Main().Speakers().PlayedNames();
    EXPECT_EQ(std::count(played.begin(), played.end(), "BossWin"), 1) << "both copies die, the win counts once";
    EXPECT_EQ(std::count(played.begin(), played.end(), "BossLose"), 0);

    Press(Popup()._okBtn);
    ASSERT_TRUE(StepUntil([] { return InScene("Main"); }, 1));
    EXPECT_EQ(Save().GemCount(), gems + reward) << "OK pays nothing more";
}

// What a restart would find if the game were killed at each point of a win: the state before
// it until the death animation ends, then the new boss stage with its gems, never one alone.
TEST_F(BossFlowTest, AKillAtAnyPointOfTheWinFindsBothTheBossStageAndItsGemsOrNeither) {
    LoadMain(kStep);
    Save().SetTempData(eTempData::BossStage, 9);
    Save().SaveGold(BossStageRules::EnterPrice(9));
    EnterBoss();
    const std::int64_t gems = Save().GemCount();
    const std::int64_t reward = BossStageRules::Reward(10);
    const auto stored = [] { return std::pair{StoredBossStage(), StoredLong("_gemCount")}; };
    const std::pair before{9, gems};
    const std::pair after{10, gems + reward};

    KillBoss();
    EXPECT_EQ(stored(), before) << "killed during the death animation";
    ASSERT_TRUE(StepUntil([] { return GameManager::instance()->IsBossClearFirstEnter; }, 2));
    EXPECT_EQ(stored(), after) << "killed as the win is announced";
    ASSERT_TRUE(StepUntil(PopupShowing, 1));
    RunFor(5);
    EXPECT_EQ(stored(), after) << "killed while the reward popup waits for OK";
    Press(Popup()._okBtn);
    EXPECT_EQ(stored(), after) << "killed on OK";
    ASSERT_TRUE(StepUntil([] { return InScene("Main"); }, 1));
    Frames(2);
    EXPECT_EQ(stored(), after) << "back in \"Main\"";
    EXPECT_EQ((std::pair{Save().GetBossStage(), Save().GemCount()}), after);
}

// A win while the store takes no writes: the boss stage and its gems stand together in memory,
// the store has neither, and both are stored together once writing works again.
TEST_F(BossFlowTest, AWinThatCannotBeStoredYetIsStoredWholeLater) {
    LoadMain(kStep);
    Save().SaveGold(BossStageRules::EnterPrice(0));
    EnterBoss();
    const std::int64_t gems = Save().GemCount();
    {
        engine::store_test::FileSizeLimit full(0);
        KillBoss();
        ASSERT_TRUE(StepUntil([] { return GameManager::instance()->IsBossClearFirstEnter; }, 2));
    }
    EXPECT_EQ(Save().GetBossStage(), 1);
    EXPECT_GT(Save().GemCount(), gems);
    EXPECT_EQ(StoredBossStage(), 0);
    EXPECT_EQ(StoredLong("_gemCount"), gems);
    ASSERT_TRUE(Save().SaveUnsaved());
    EXPECT_EQ(StoredBossStage(), 1);
    EXPECT_EQ(StoredLong("_gemCount"), Save().GemCount());
}

TEST_F(BossFlowTest, AtSixtySecondsTheFightIsLostHitsStopCountingAndTheLossPopupComesOnce) {
    LoadMain(kStep);
    Save().SetTempData(eTempData::BossStage, 3);
    Save().SaveGold(BossStageRules::EnterPrice(3));
    EnterBoss();
    ASSERT_TRUE(StepUntil([] { return GameManager::instance()->IsBossStageEnd; }, 61));
    EXPECT_GE(Stage().CurTime(), 60.0f);
    EXPECT_LT(Stage().CurTime(), 60.0f + 1.5f * kStep) << "lost on the frame that reaches 60 seconds";
    EXPECT_TRUE(Stage()._bossLoss->ActiveSelf());
    const float hp = Gm().CurMonsterHp();
    KillBoss();
    EXPECT_FLOAT_EQ(Gm().CurMonsterHp(), hp) << "no damage after the clock ran out";

    RunFor(3.2);
    EXPECT_FALSE(PopupShowing());
    RunFor(0.2);
    ASSERT_TRUE(PopupShowing());
    EXPECT_EQ(Popup().Info(), Local("Dialogue_Boss_Lose"));
    RunFor(5);
    const auto played = Main().Speakers().PlayedNames();
    EXPECT_EQ(std::count(played.begin(), played.end(), "BossLose"), 1);

    Press(Popup()._okBtn);
    ASSERT_TRUE(StepUntil([] { return InScene("Main"); }, 1));
    EXPECT_EQ(Save().GetBossStage(), 3);
    EXPECT_EQ(StoredBossStage(), 3);
    EXPECT_EQ(Save().GoldCount(), 0) << "the price is not refunded";
}

TEST_F(BossFlowTest, GiveUpStopsTheGameNoResumesAtThePreferredSpeedYesGoesBack) {
    LoadMain(kStep);
    Save().SaveGold(BossStageRules::EnterPrice(0));
    EnterBoss();
    UIBossExitButton& exit = *World().FindObjectOfType<UIBossExitButton>();
    struct Case {
        int preference;
        float timeScale;
    };
    for (const Case& c : {Case{2, 3.0f}, Case{1, 2.0f}, Case{0, 1.0f}, Case{7, 1.0f}}) {
        SCOPED_TRACE("Speedx2 " + std::to_string(c.preference));
        ASSERT_TRUE(engine::Stores::Prefs().SetInt("Speedx2", c.preference));
        Main().Tap(*exit.gameObject());
        EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
        const float clock = Stage().CurTime();
        RunFor(1);
        EXPECT_EQ(Stage().CurTime(), clock) << "the clock stands while the game is stopped";
        ASSERT_TRUE(PopupShowing());
        EXPECT_EQ(Popup().Info(), Local("Boss_PopupText_Giveup"));
        EXPECT_GT(Popup()._thisObj->FindChild("Window") ? Popup()._thisObj->FindChild("Window")->LocalScale().x : 1.0f, 0.5f)
            << "the popup opens while the game is stopped";
        Popup().OnCancel();
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), c.timeScale);
        RunFor(1);
    }
    const std::int64_t gold = Save().GoldCount();
    exit.OnClick();
    Press(Popup()._yesBtn);
    ASSERT_TRUE(StepUntil([] { return InScene("Main"); }, 1));
    EXPECT_EQ(Save().GetBossStage(), 0);
    EXPECT_EQ(Save().GoldCount(), gold);
}

// Every way back to "Main" puts back the speed the player chose ("Speedx2" 1: double), the
// give-up that stopped the game included; an unknown stored speed comes back as normal speed,
// which the speed control of "Main" would leave as it found it.
TEST_F(BossFlowTest, EveryWayBackRestoresTheChosenSpeed) {
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"win", [this] {
             KillBoss();
             ASSERT_TRUE(StepUntil(PopupShowing, 3));
             Press(Popup()._okBtn);
         }},
        {"loss", [this] {
             ASSERT_TRUE(StepUntil(PopupShowing, 70));
             Press(Popup()._okBtn);
         }},
        {"give-up", [this] {
             World().FindObjectOfType<UIBossExitButton>()->OnClick();
             Press(Popup()._yesBtn);
         }},
    };
    for (const auto& [preference, timeScale] : {std::pair{1, 2.0f}, std::pair{7, 1.0f}}) {
        for (const auto& [name, leave] : ways) {
            SCOPED_TRACE(std::string(name) + ", Speedx2 " + std::to_string(preference));
            ASSERT_TRUE(engine::Stores::Prefs().SetInt("Speedx2", preference));
            LoadMain(kStep); // the stores carry on from the last way: the boss stage may have grown
            Save().SaveGold(BossStageRules::EnterPrice(Save().GetBossStage()));
            EnterBoss();
            leave();
            EXPECT_FLOAT_EQ(engine::Time::TimeScale(), timeScale) << "as the way back is taken";
            ASSERT_TRUE(StepUntil([] { return InScene("Main"); }, 2));
            Frames(2);
            EXPECT_FLOAT_EQ(engine::Time::TimeScale(), timeScale) << "in \"Main\"";
            TearDown();
            SetUp();
        }
    }
}

// The arena's show runs on its objects and only shows things: the torches flicker, the mist
// drifts, the flurry's punches and orb come and go, fireballs burst on the ward before the
// hero, and nothing of it touches the fight.
TEST_F(BossFlowTest, TheArenaShowRunsWithoutTouchingTheFight) {
    LoadMain(kStep);
    Save().SaveGold(BossStageRules::EnterPrice(0));
    EnterBoss();
    const float hp = Gm().CurMonsterHp();
    const std::vector<LightFlicker*> torches = World().FindObjectsOfType<LightFlicker>();
    ASSERT_EQ(torches.size(), 4u);
    std::vector<float> seen;
    auto* punch = World().FindObjectOfType<InfinityPunchEffect>();
    ASSERT_TRUE(punch);
    auto* orb = World().FindObjectOfType<Projectile2>(true);
    ASSERT_TRUE(orb);
    bool punched = false, orbFlew = false, burst = false;
    for (int frame = 0; frame < 10 * 60; ++frame) {
        Frames(1);
        seen.push_back(torches[0]->light->Intensity());
        punched = punched || punch->effect01->ActiveSelf();
        orbFlew = orbFlew || orb->IsActive();
        burst = burst || engine::GameObject::Find("Blast");
    }
    EXPECT_TRUE(punched && orbFlew && burst);
    EXPECT_GT(*std::max_element(seen.begin(), seen.end()) - *std::min_element(seen.begin(), seen.end()), 0.05f) << "the torches flicker";
    EXPECT_GE(*std::min_element(seen.begin(), seen.end()), torches[0]->minIntensity);
    EXPECT_LE(*std::max_element(seen.begin(), seen.end()), torches[0]->maxIntensity);
    auto* mist = World().FindObjectOfType<UVScroll>();
    EXPECT_NEAR(mist->_renderer->TextureOffset().x, std::fmod(mist->uvAnimationRate.x * 10.0f, 1.0f), 0.01f);
    EXPECT_FLOAT_EQ(Gm().CurMonsterHp(), hp) << "the show deals no damage (the character stands still)";
    EXPECT_FALSE(Gm().IsBossStageEnd);
}

} // namespace
} // namespace game
