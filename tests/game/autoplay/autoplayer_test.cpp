// The autoplayer on the real "Main" of a new player with the shipped tables: the active
// player's opening pace (a table change that breaks it fails here), and the coarse autoplay
// step against the game's own 1/60 s step.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "game/autoplay/autoplayer.h"
#include "game/save/save_data.h"
#include "game/save/stored_times.h"
#include "game/shop/ui_center_ads.h"
#include "tests/game/battle/main_battle_fixture.h"

namespace game::test {
namespace {

class AutoplayerTest : public MainBattleTest {
protected:
    // Plays `policy` for up to `seconds` of game time, or until `done` says so.
    template <typename Done>
    Autoplayer& Play(AutoplayPolicy policy, double step, double seconds, Done done) {
        StartPlaying(policy, step);
        Run(step, seconds, done);
        EXPECT_TRUE(_player->Finish());
        return *_player;
    }
    void StartPlaying(AutoplayPolicy policy, double step) {
        _player = std::make_unique<Autoplayer>(policy);
        EXPECT_TRUE(_player->OpenReport(_report.Path()));
        LoadMain(step);
    }
    // Plays on until `seconds` of game time in all, or until `done` says so.
    template <typename Done>
    void Run(double step, double seconds, Done done) {
        while (_player->Seconds() < seconds && !done(*_player)) {
            Frames(1);
            (void)_player->Tick(step);
        }
    }

    engine::store_test::ScratchFolder _report;
    std::unique_ptr<Autoplayer> _player;
};

TEST_F(AutoplayerTest, ActivePlayerMeetsTheFirstBossWithinFiveMinutesAndHiresWithinTen) {
    constexpr double kFirstBoss = 5 * 60;
    constexpr double kFirstMercenary = 10 * 60;
    const Autoplayer& player = Play(AutoplayPolicy::Active, Autoplayer::kStep, 15 * 60, [](const Autoplayer& p) {
        return p.Report().Figures().FirstBossSeconds() && p.Report().Figures().FirstMercenarySeconds();
    });
    const PacingFigures& figures = player.Report().Figures();
    ASSERT_TRUE(figures.FirstBossSeconds()) << "stage " << Save().Stage << " after " << player.Seconds() << " s";
    ASSERT_TRUE(figures.FirstMercenarySeconds()) << "no mercenary after " << player.Seconds() << " s";
    EXPECT_LE(*figures.FirstBossSeconds(), kFirstBoss);
    EXPECT_LE(*figures.FirstMercenarySeconds(), kFirstMercenary);
    RecordProperty("first_boss_seconds", std::to_string(*figures.FirstBossSeconds()));
    RecordProperty("first_mercenary_seconds", std::to_string(*figures.FirstMercenarySeconds()));
}

// What the idle game reaches in ten minutes at the autoplay step and at 1/60 s: the coarse
// step rounds every wait up to its next frame, which may cost a few stages, no more.
TEST_F(AutoplayerTest, CoarseStepKeepsStageAndGoldOfTheFineStep) {
    constexpr double kSeconds = 10 * 60;
    auto never = [](const Autoplayer&) { return false; };
    const Autoplayer& fine = Play(AutoplayPolicy::Idle, 1.0 / 60, kSeconds, never);
    const bool metBoss = fine.Report().Figures().FirstBossSeconds().has_value();
    const int fineStage = Save().Stage;
    const auto fineGold = static_cast<double>(Save().GoldCount());
    // A new player again: the same data folder, emptied.
    const std::filesystem::path data = engine::Paths::DataDir();
    TearDown();
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    SetUp();
    (void)Play(AutoplayPolicy::Idle, Autoplayer::kStep, kSeconds, never);
    EXPECT_NEAR(Save().Stage, fineStage, 0.1 * fineStage);
    EXPECT_NEAR(static_cast<double>(Save().GoldCount()), fineGold, 0.05 * fineGold);
    EXPECT_TRUE(metBoss) << "the idle game should meet its first boss (and its clock) in ten minutes";
}

// The start and end of the wait stored by reward button `key`, pressed within `pressedBy`
// seconds of the run's start.
void ExpectPressedAtTheStart(std::string_view key, double wait, double pressedBy, engine::DateTime start) {
    const std::optional<engine::DateTime> next = StoredTimes::Get(key);
    ASSERT_TRUE(next) << key << " was never pressed";
    EXPECT_GE(next->SecondsSince(start), wait) << key;
    EXPECT_LE(next->SecondsSince(start), wait + pressedBy) << key;
}

TEST_F(AutoplayerTest, ActivePlayerPressesRewardButtonsTouchesTheWitchAndClaimsFinishedQuests) {
    const engine::DateTime start = engine::Clock::UtcNow();
    StartPlaying(AutoplayPolicy::Active, Autoplayer::kStep);
    // Until the quest period has begun (the quest button's stage lock opens first).
    Run(Autoplayer::kStep, 5 * 60, [](const Autoplayer&) { return StoredTimes::Get("DAILY_QUEST").has_value(); });
    ASSERT_TRUE(StoredTimes::Get("DAILY_QUEST")) << "no quest period after " << _player->Seconds() << " s";
    const struct {
        std::string_view key;
        double wait;
    } buttons[] = {{"GOLD_X2", 900}, {"EXP_X2", 900}, {"SPEED_UP", 600}, {"FREE_WEAPON_BOX", 7200}, {"FREE_GEM_BOX", 86400}};
    for (const auto& button : buttons) ExpectPressedAtTheStart(button.key, button.wait, 10, start);

    // The enchant quest finished (its goal is 10 taps); the witch comes at five minutes.
    Save().SetTempData(eTempData::Quest3Progress, 10);
    Run(Autoplayer::kStep, 6 * 60, [](const Autoplayer&) { return Save().GetTempData(eTempData::Quest5Progress) > 0; });
    EXPECT_EQ(Save().GetTempData(eTempData::Quest3GetItem), 1) << "the finished quest is not claimed";
    EXPECT_EQ(Save().GetTempData(eTempData::Quest0Progress), 1) << "a claim counts towards clearing the quests";
    EXPECT_EQ(Save().GetTempData(eTempData::Quest8GetItem), 0) << "an unfinished quest is claimed";
    EXPECT_EQ(Save().GetTempData(eTempData::Quest5Progress), 1) << "the witch was not touched";
    EXPECT_EQ(Save().GetTempData(eTempData::Quest9Progress), 1);
}

TEST_F(AutoplayerTest, IdlePlayerTakesTheWitchButPressesNoRewardButton) {
    StartPlaying(AutoplayPolicy::Idle, Autoplayer::kStep);
    const std::int64_t gems = Save().GemCount();
    Run(Autoplayer::kStep, 6 * 60, [](const Autoplayer&) { return false; });
    for (std::string_view key : {"GOLD_X2", "EXP_X2", "SPEED_UP", "FREE_WEAPON_BOX", "DAILY_QUEST", "FREE_GEM_BOX"})
        EXPECT_FALSE(StoredTimes::Get(key)) << key << " was pressed";
    // One witch's gift and nothing spent.
    EXPECT_GE(Save().GemCount(), gems + UICenterAds::kMinGems);
    EXPECT_LE(Save().GemCount(), gems + UICenterAds::kMaxGems);
}

} // namespace
} // namespace game::test
