// The idle battle of "Main" headless without rendering: how much game time one wall-clock
// second simulates at a fixed step of 1/60 s, and the logic cost of one frame (mean, 99th
// percentile, maximum). Two players: a new one (stage 1, no mercenary yet) and a busy one
// (stage 600, all twelve mercenaries). The stage is held: after a kill moves it on, it is put
// back (outside the timing), so every frame measures the stage asked for.
// Goals: at least 1000x real time (an hour of battle in under 3.6 s) and under 0.5 ms of
// logic a frame on average at 60 frames a second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/main_scene_bench_world.h"
#include "game/battle/game_manager.h"

namespace {

using game::bench::MainBattle;
using Clock = std::chrono::steady_clock;

constexpr double kStep = 1.0 / 60;
constexpr double kGoalRealTimeFactor = 1000;
constexpr double kGoalFrameMs = 0.5;

// Puts the player back on `stage` after a kill moved it on; true when it did.
bool HoldStage(int stage) {
    game::SaveData& save = *game::SaveData::instance();
    if (save.Stage == stage) return false;
    save.Stage = stage;
    if (game::GameManager* battle = game::GameManager::instance()) battle->LoadMonster();
    return true;
}

// One iteration: a minute of battle (3600 frames), each frame timed alone. Arguments: the
// stage and the mercenaries hired.
void BM_MainBattleMinute(benchmark::State& state) {
    const int stage = static_cast<int>(state.range(0));
    MainBattle battle(kStep, stage, static_cast<int>(state.range(1)));
    if (const std::string error = battle.Error(); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    HoldStage(stage);
    constexpr long long kFrames = 3600;
    std::vector<double> frameMs;
    long long held = 0;
    const long long rebuildsBefore = battle.World().World().Steps().Rebuilds();
    for (auto _ : state) {
        double wall = 0;
        for (long long i = 0; i < kFrames; ++i) {
            const Clock::time_point start = Clock::now();
            battle.Driver().StepFrames(1);
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            wall += seconds;
            frameMs.push_back(seconds * 1000);
            if (HoldStage(stage)) ++held;
        }
        state.SetIterationTime(wall);
    }
    const auto frames = static_cast<double>(frameMs.size());
    double sum = 0;
    for (double ms : frameMs) sum += ms;
    std::sort(frameMs.begin(), frameMs.end());
    const double mean = sum / frames;
    state.counters["mean_ms"] = mean;
    state.counters["p99_ms"] = frameMs[static_cast<std::size_t>(frames * 0.99)];
    state.counters["max_ms"] = frameMs.back();
    state.counters["x_real_time"] = kStep * 1000 / mean;
    state.counters["kills_held"] = static_cast<double>(held);
    state.counters["end_stage"] = game::SaveData::instance()->Stage;
    state.counters["walk_rebuilds_per_frame"] =
        static_cast<double>(battle.World().World().Steps().Rebuilds() - rebuildsBefore) / frames;
    state.counters["goal_met"] = kStep * 1000 / mean >= kGoalRealTimeFactor && mean < kGoalFrameMs ? 1 : 0;
}
BENCHMARK(BM_MainBattleMinute)
    ->ArgNames({"stage", "hired"})
    ->Args({1, 0})
    ->Args({600, 12})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(5);

} // namespace

BENCHMARK_MAIN();
