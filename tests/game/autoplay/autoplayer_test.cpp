// The autoplayer on the real "Main" of a new player with the shipped tables: the active
// player's opening pace (a table change that breaks it fails here), and the coarse autoplay
// step against the game's own 1/60 s step.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "game/autoplay/autoplayer.h"
#include "game/data/game_data_manager.h"
#include "game/merge/board_save.h"
#include "game/merge/merge_manager.h"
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
        TakeOver(policy);
        LoadMain(step);
    }
    // The player takes over the "Main" already running.
    void TakeOver(AutoplayPolicy policy) {
        _player = std::make_unique<Autoplayer>(policy);
        EXPECT_TRUE(_player->OpenReport(_report.Path()));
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
    } buttons[] = {{"GOLD_X2", 900},
                   {"EXP_X2", 900},
                   {"SPEED_UP", 600},
                   {"FREE_WEAPON_BOX", GameDataManager::instance()->GetConstantsData("FreePetBoxGetCoolTime")->Value},
                   {"FREE_GEM_BOX", 86400}};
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

// A board of single weapons late in the game: the top pair makes the last weapon, and lone
// weapons below what the board sells (never to meet a twin) go to the trash, lowest first,
// until a box fits again; the ones the board can still pair stay.
TEST_F(AutoplayerTest, ActivePlayerMergesTheTopPairAndTrashesLoneWeaponsBelowWhatTheBoardSells) {
    LoadMain(Autoplayer::kStep);
    BoardSave::Board board{64, 64, 3, 7, 20, 57, 58, 59, 60, 61, 62, 63};
    for (int cell = 12, level = 21; cell < BoardSave::kCellCount; ++cell, ++level) board[static_cast<std::size_t>(cell)] = level;
    ASSERT_TRUE(Save().Batch("test setup", [&] {
        BoardSave::WriteBoard(Save(), board);
        Save().SaveMyWeapon(64);
        while (Save().Stage <= 100) Save().NextStage();
        return true;
    }));
    Restart(Autoplayer::kStep);
    TakeOver(AutoplayPolicy::Active);
    Run(Autoplayer::kStep, 2 * 60, [](const Autoplayer&) {
        return BoardSave::EmptyCells(MergeManager::instance()->CurrentBoard()) >= 6;
    });
    const BoardSave::Board now = MergeManager::instance()->CurrentBoard();
    auto holds = [&](int level) { return std::ranges::count(now, level); };
    EXPECT_EQ(Save().myWeapon, 65);
    EXPECT_EQ(holds(65), 1);
    for (int thrown : {3, 7, 20, 21, 22}) EXPECT_EQ(holds(thrown), 0) << "lone weapon " << thrown << " kept";
    for (int kept : {23, 33, 57, 63}) EXPECT_EQ(holds(kept), 1) << "weapon " << kept << " thrown away";
    EXPECT_EQ(BoardSave::EmptyCells(now), 6) << "more thrown away than a box needs";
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
