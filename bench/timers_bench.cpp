// The logic cost of one frame of "Main" with every timer at work: all six reward buttons
// counting down (each used once), the three timed buffs running and the game at triple speed,
// headless without rendering at a fixed step of 1/60 s. Goal: under 0.5 ms of logic a frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "bench/bench_stores.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/store/stores.h"
#include "game/shop/daily_reward_controller.h"
#include "game/shop/ui_game_speed.h"
#include "game/ui/ui_my_info.h"
#include "bench/bench_stores.h"
#include "tests/game/battle/main_battle_world.h"

namespace {

using game::bench::BenchStores;
using game::test::MainBattleWorld;

constexpr double kStep = 1.0 / 60;
constexpr double kGoalFrameMs = 0.5;

class TimedMain {
public:
    TimedMain() {
        if (!_stores.Opened()) return;
        (void)engine::Stores::Prefs().SetInt(game::UIGameSpeed::kSpeedKey, 2);
        _main = std::make_unique<MainBattleWorld>(kStep, MainBattleWorld::Screen::None);
        if (!_main->Status()) return;
        _main->Driver().StepFrames(3);
        _buttons = static_cast<int>(_main->World().FindObjectsOfType<game::DailyRewardController>(true).size());
        KeepEveryTimerRunning();
        _main->Driver().StepFrames(60);
    }
    // Uses every button that has come off its cool-down and restarts every buff that has ended.
    void KeepEveryTimerRunning() {
        for (game::DailyRewardController* button : _main->World().FindObjectsOfType<game::DailyRewardController>(true))
            if (button->CanRewardNow()) (void)button->CompleteAds();
        game::UIMyInfo* info = game::UIMyInfo::instance();
        if (!info) return;
        if (!info->_buffGold->ActiveSelf()) info->StartBuffGold();
        if (!info->_buffExp->ActiveSelf()) info->StartBuffExp();
        if (!info->_buffSpeed->ActiveSelf()) info->StartBuffSpeed();
    }

    std::string Error() const {
        if (!_stores.Opened()) return _stores.Opened().Message();
        if (!_main->Status()) return _main->Status().Message();
        return _buttons == 6 ? std::string() : "Main has " + std::to_string(_buttons) + " reward buttons, not 6";
    }
    engine::FrameDriver& Driver() { return _main->Driver(); }

private:
    // Declared first, so the scene goes before the stores it stands on.
    game::bench::BenchStores _stores{game::bench::BenchStores::Scratch("timers")};
    std::unique_ptr<MainBattleWorld> _main;
    int _buttons = 0;
};

// One iteration: ten seconds of frames (600), so each label routine runs thirty times at
// triple speed. Counter: the mean logic time of a frame.
void BM_MainFrameWithEveryTimer(benchmark::State& state) {
    TimedMain main;
    if (const std::string error = main.Error(); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    constexpr long long kFrames = 600;
    double wall = 0;
    for (auto _ : state) {
        main.KeepEveryTimerRunning(); // not timed
        const auto start = std::chrono::steady_clock::now();
        main.Driver().StepFrames(kFrames);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double frameMs = wall / (static_cast<double>(state.iterations()) * kFrames) * 1000;
    state.counters["ms_per_frame"] = frameMs;
    state.counters["goal_met"] = frameMs < kGoalFrameMs ? 1 : 0;
}
BENCHMARK(BM_MainFrameWithEveryTimer)->Unit(benchmark::kMillisecond)->MinTime(3);

} // namespace

BENCHMARK_MAIN();
