// The battle of "Main" earns the same gold in the same real time whatever the window's frame
// rate: the window loop's pacer (an injected clock) runs the same fixed logic steps at 60 and
// 30 frames a second, unfocused at a few frames a second and minimised.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/frame_pacer.h"
#include "tests/game/battle/main_battle_fixture.h"

namespace game::test {
namespace {

constexpr double kStep = 1.0 / 60;
constexpr double kRealSeconds = 60;
// The reference run, a little longer: a paced run ends with its first pass after that time.
constexpr long long kSteps = 61 * 60;

class PacedBattleTest : public MainBattleTest {
protected:
    // The next case plays a new player again: same seed, empty save.
    void NewPlayer() {
        const std::filesystem::path folder = engine::Stores::Folder();
        TearDown();
        for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry.path());
        SetUp();
        LoadMain(kStep);
    }
    std::int64_t Gold() { return Save().GoldCount(); }
};

TEST_F(PacedBattleTest, SameGoldInTheSameRealTimeAtAnyFrameRate) {
    // The gold after each fixed step, played straight.
    LoadMain(kStep);
    std::vector<std::int64_t> goldAfter{Gold()};
    for (long long i = 0; i < kSteps; ++i) {
        Frames(1);
        goldAfter.push_back(Gold());
    }
    ASSERT_GT(goldAfter.back(), goldAfter.front()) << "the battle pays";

    struct Case {
        const char* name;
        int frameRate;
        engine::Visibility visibility;
    };
    for (const Case c : {Case{"60 frames a second", 60, engine::Visibility::Focused},
                         Case{"30 frames a second", 30, engine::Visibility::Focused},
                         Case{"unfocused", 60, engine::Visibility::Unfocused},
                         Case{"minimised", 60, engine::Visibility::Hidden}}) {
        SCOPED_TRACE(c.name);
        NewPlayer();
        double now = 0;
        engine::FramePacer pacer({}, now);
        long long steps = 0;
        for (;;) {
            const engine::FramePacer::Frame frame = pacer.Tick(now, c.frameRate, c.visibility);
            Frames(frame.steps);
            steps += frame.steps;
            if (now >= kRealSeconds) break;
            now = pacer.NextDue() + 0.0007; // the loop wakes a little late
        }
        EXPECT_NEAR(static_cast<double>(steps) * kStep, now, kStep) << "the logic kept up with real time";
        ASSERT_LT(steps, kSteps);
        EXPECT_EQ(Gold(), goldAfter[static_cast<std::size_t>(steps)]) << "and earned what the same steps earn";
    }
}

} // namespace
} // namespace game::test
