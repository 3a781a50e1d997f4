// The idle battle of "Main" headless without rendering: how much game time one wall-clock
// second simulates at a fixed step of 1/60 s, and the logic cost of one frame. Two players: a
// new one (stage 1, no mercenary yet) and a busy one (stage 600, all twelve mercenaries).
// Goals: at least 1000x real time (an hour of battle in under 3.6 s) and under 0.5 ms of
// logic a frame at 60 frames a second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/main_scene_bench_world.h"

namespace {

using game::bench::MainBattle;
using game::test::MainBattleWorld;

constexpr double kStep = 1.0 / 60;
constexpr double kGoalRealTimeFactor = 1000;
constexpr double kGoalFrameMs = 0.5;

// One iteration: a minute of battle (3600 frames). Arguments: the stage and the mercenaries
// hired. Counters: game seconds per wall second and the mean logic time of a frame.
void BM_MainBattleMinute(benchmark::State& state) {
    MainBattle battle(kStep, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (const std::string error = battle.Error(); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    constexpr long long kFrames = 3600;
    double wall = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        battle.Driver().StepFrames(kFrames);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double frames = static_cast<double>(state.iterations()) * kFrames;
    const double realTimeFactor = frames * kStep / wall;
    const double frameMs = wall / frames * 1000;
    state.counters["x_real_time"] = realTimeFactor;
    state.counters["ms_per_frame"] = frameMs;
    state.counters["goal_met"] = realTimeFactor >= kGoalRealTimeFactor && frameMs < kGoalFrameMs ? 1 : 0;
}
BENCHMARK(BM_MainBattleMinute)->ArgNames({"stage", "hired"})->Args({1, 0})->Args({600, 12})->Unit(benchmark::kMillisecond)->MinTime(5);

} // namespace

BENCHMARK_MAIN();
