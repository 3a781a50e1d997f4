// The idle battle of "Main" headless without rendering: how much game time one wall-clock
// second simulates at a fixed step of 1/60 s, and the logic cost of one frame. Two players: a
// new one (stage 1, no mercenary yet) and a busy one (stage 600, all twelve mercenaries).
// Goals: at least 1000x real time (an hour of battle in under 3.6 s) and under 0.5 ms of
// logic a frame at 60 frames a second.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/random.h"
#include "engine/store/stores.h"
#include "game/frame/app_settings.h"
#include "game/frame/platform_services.h"
#include "game/save/save_data.h"
#include "tests/game/battle/main_battle_world.h"

namespace {

using game::test::MainBattleWorld;

constexpr double kStep = 1.0 / 60;
constexpr double kGoalRealTimeFactor = 1000;
constexpr double kGoalFrameMs = 0.5;

// The stores in a scratch folder, offline settings, a seed and a wall clock; "Main" loaded for
// a player at `stage` with `hired` mercenaries and warmed up for a minute of battle, so the
// bench measures the battle and not its start.
class MainBattle {
public:
    MainBattle(int stage, int hired) {
        engine::Log::SetQuiet(true);
        engine::Paths::SetAssetDir(IDLEMERGE_ASSET_DIR);
        engine::Paths::SetDataDir(_folder);
        std::filesystem::create_directories(_folder);
        _opened = engine::Stores::Open(_folder);
        game::AppSettings offline = game::AppSettings::Defaults();
        offline.isTestMode = true;
        game::AppSettings::Install(offline);
        game::PlatformServices::Install(nullptr);
        engine::Random::Seed(1);
        engine::Clock::SetFixed(*engine::DateTime::Parse("2026-12-23T09:00:00"));
        if (!_opened) return;
        _main = std::make_unique<MainBattleWorld>(kStep, MainBattleWorld::Screen::None);
        if (!_main->Status()) return;
        game::SaveData& save = *game::SaveData::instance();
        save.Stage = stage;
        for (int m = 0; m < hired; ++m) save.SaveAddMercenary(static_cast<game::eMercenary>(m));
        _main->Driver().RunFor(60);
    }
    ~MainBattle() {
        _main.reset();
        MainBattleWorld::ClearRegistries();
        engine::Stores::Close();
        game::PlatformServices::Install(nullptr);
        std::filesystem::remove_all(_folder);
    }
    MainBattle(const MainBattle&) = delete;
    MainBattle& operator=(const MainBattle&) = delete;

    // Empty when the battle runs.
    std::string Error() const {
        if (!_opened) return _opened.Message();
        return _main->Status().Message();
    }
    engine::FrameDriver& Driver() { return _main->Driver(); }

private:
    std::filesystem::path _folder =
        std::filesystem::temp_directory_path() / ("idlemerge-battle-bench-" + std::to_string(::getpid()));
    engine::Status _opened;
    std::unique_ptr<MainBattleWorld> _main;
};

// One iteration: a minute of battle (3600 frames). Arguments: the stage and the mercenaries
// hired. Counters: game seconds per wall second and the mean logic time of a frame.
void BM_MainBattleMinute(benchmark::State& state) {
    MainBattle battle(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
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
