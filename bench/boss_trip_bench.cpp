// The boss trip headless with the software renderer: the wall time of the two scene loads of
// "Main" -> "MainBoss" -> "Main" (each from the request to the end of the new scene's first
// rendered frame; the timed loader's held second and the fight are not counted), and the
// longest frame (logic and drawing) of a boss fight. Goals: both loads together under 300 ms,
// and no frame of the fight above 16.7 ms.
#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/store/stores.h"
#include "game/frame/app_settings.h"
#include "game/frame/platform_services.h"
#include "game/scenes/main_boss_scene.h"
#include "bench/bench_stores.h"
#include "tests/game/battle/main_battle_world.h"

namespace {

using game::bench::BenchStores;
using game::test::MainBattleWorld;
using Clock = std::chrono::steady_clock;

constexpr double kStep = 1.0 / 60;
constexpr double kGoalLoadsMs = 300;
constexpr double kGoalFrameMs = 16.7;

double MsSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

// This thread's processor time: on a shared machine a frame's wall time also counts the time
// the thread waited for a core.
double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// "Main" of a new player with a headless screen, stores in a scratch folder, offline settings,
// a seed and a wall clock.
class Trip {
public:
    Trip() {
        if (!_stores.Opened()) return;
        _world = std::make_unique<MainBattleWorld>(kStep, MainBattleWorld::Screen::Headless);
        if (_world->Status()) Frame();
    }
    ~Trip() {
        _world.reset();
    }
    Trip(const Trip&) = delete;
    Trip& operator=(const Trip&) = delete;

    std::string Error() const { return _stores.Opened() ? _world->Status().Message() : _stores.Opened().Message(); }
    // One frame as the executable runs it: the step, then the drawing.
    void Frame() {
        _world->Driver().StepFrames(1);
        _world->RenderFrame();
    }
    // From the request to the end of the new scene's first drawn frame (the switch happens at
    // the end of the requesting frame, the scene starts in the next).
    double LoadMs(std::string_view scene) {
        const auto start = Clock::now();
        engine::SceneManager::LoadScene(scene);
        Frame();
        Frame();
        return MsSince(start);
    }

private:
    BenchStores _stores{BenchStores::Scratch("boss")};
    std::unique_ptr<MainBattleWorld> _world;
};

// One iteration: "Main" -> "MainBoss" -> "Main". Counter: the mean of both loads together.
void BM_BossTripSceneLoads(benchmark::State& state) {
    Trip trip;
    if (const std::string error = trip.Error(); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    double total = 0;
    for (auto _ : state) total += trip.LoadMs(game::MainBossScene::kName) + trip.LoadMs("Main");
    const double ms = total / static_cast<double>(state.iterations());
    state.counters["ms_two_loads"] = ms;
    state.counters["goal_met"] = ms < kGoalLoadsMs ? 1 : 0;
}
BENCHMARK(BM_BossTripSceneLoads)->Unit(benchmark::kMillisecond)->MinTime(3);

// One iteration: a boss fight's first 58 seconds (the clock runs out at 60), every frame
// stepped and drawn. Counters: the longest frame in processor time (the goal) and in wall
// time, and the mean.
void BM_BossFightFrames(benchmark::State& state) {
    Trip trip;
    if (const std::string error = trip.Error(); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    constexpr int kFrames = 58 * 60;
    double longest = 0, longestCpu = 0, total = 0;
    long long frames = 0;
    for (auto _ : state) {
        trip.LoadMs(game::MainBossScene::kName);
        for (int i = 0; i < kFrames; ++i) {
            const auto start = Clock::now();
            const double cpuStart = ThreadCpuMs();
            trip.Frame();
            longestCpu = std::max(longestCpu, ThreadCpuMs() - cpuStart);
            const double ms = MsSince(start);
            longest = std::max(longest, ms);
            total += ms;
            ++frames;
        }
        state.PauseTiming();
        trip.LoadMs("Main");
        state.ResumeTiming();
    }
    state.counters["max_frame_cpu_ms"] = longestCpu;
    state.counters["max_frame_wall_ms"] = longest;
    state.counters["mean_frame_wall_ms"] = total / static_cast<double>(frames);
    state.counters["goal_met"] = longestCpu < kGoalFrameMs ? 1 : 0;
}
BENCHMARK(BM_BossFightFrames)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

BENCHMARK_MAIN();
