// The autoplayer on the real "Main" of a new player with the shipped tables: the active
// player's opening pace (a table change that breaks it fails here), and the coarse autoplay
// step against the game's own 1/60 s step.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "game/autoplay/autoplayer.h"
#include "game/save/save_data.h"
#include "tests/game/battle/main_battle_fixture.h"

namespace game::test {
namespace {

class AutoplayerTest : public MainBattleTest {
protected:
    // Plays `policy` for up to `seconds` of game time, or until `done` says so.
    template <typename Done>
    Autoplayer& Play(AutoplayPolicy policy, double step, double seconds, Done done) {
        _player = std::make_unique<Autoplayer>(policy);
        EXPECT_TRUE(_player->OpenReport(_report.Path()));
        LoadMain(step);
        while (_player->Seconds() < seconds && !done(*_player)) {
            Frames(1);
            (void)_player->Tick(step);
        }
        EXPECT_TRUE(_player->Finish());
        return *_player;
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

} // namespace
} // namespace game::test
