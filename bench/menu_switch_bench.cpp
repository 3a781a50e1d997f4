// A menu switch in the real "Main" scene: the my-room menu destroyed and made afresh from its
// template (the switch the menus do most), then the frame that wakes it and its first draw on
// the headless screen. Goal: under one frame at 60 frames a second (16.7 ms) for all of it.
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
#include "engine/store/preferences.h"
#include "engine/store/stores.h"
#include "game/frame/app_settings.h"
#include "game/frame/platform_services.h"
#include "game/save/save_data.h"
#include "game/ui/e_menu.h"
#include "game/ui/ui_manager.h"
#include "bench/bench_stores.h"
#include "tests/game/battle/main_battle_world.h"

namespace {

using game::bench::BenchStores;
using game::test::MainBattleWorld;

constexpr double kStep = 1.0 / 60;
constexpr double kGoalMs = 1000.0 / 60;

// "Main" on the headless screen for a player past every lock who has read the tutorials.
class MainScreen {
public:
    MainScreen() {
        if (!_stores.Opened()) return;
        for (const char* tutorial : {"Weapon", "Enchant", "MyRoom", "Mercenary"})
            (void)engine::Stores::Prefs().SetInt(tutorial, 1);
        _main = std::make_unique<MainBattleWorld>(kStep, MainBattleWorld::Screen::Headless, [] { game::SaveData::instance()->Stage = 70; });
        if (!_main->Status()) return;
        _main->Driver().RunFor(1);
    }
    ~MainScreen() {
        _main.reset();
    }
    MainScreen(const MainScreen&) = delete;
    MainScreen& operator=(const MainScreen&) = delete;

    std::string Error() const {
        if (!_stores.Opened()) return _stores.Opened().Message();
        if (!_main->Status()) return _main->Status().Message();
        if (!game::UIManager::instance()) return "no UIManager in Main";
        return "";
    }
    MainBattleWorld& World() { return *_main; }

private:
    BenchStores _stores{BenchStores::Scratch("menu")};
    std::unique_ptr<MainBattleWorld> _main;
};

// One iteration: the switch to my room (which destroys the one shown), the frame after it and
// its draw. Counters: the mean milliseconds of that, and whether it is within a frame.
void BM_SwitchToMyRoomWithFirstDraw(benchmark::State& state) {
    MainScreen screen;
    if (const std::string error = screen.Error(); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    game::UIManager& ui = *game::UIManager::instance();
    ui.SelectMenu(static_cast<int>(game::eMenu::MyRoom));
    screen.World().Driver().StepFrames(1);
    if (!ui.MyRoom() || !screen.World().RenderFrame()) {
        state.SkipWithError("no my-room menu or no headless screen");
        return;
    }
    double wall = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        ui.SelectMenu(static_cast<int>(game::eMenu::MyRoom));
        screen.World().Driver().StepFrames(1);
        screen.World().RenderFrame();
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double ms = wall / static_cast<double>(state.iterations()) * 1000;
    state.counters["ms_per_switch"] = ms;
    state.counters["goal_met"] = ms < kGoalMs ? 1 : 0;
}
BENCHMARK(BM_SwitchToMyRoomWithFirstDraw)->Unit(benchmark::kMillisecond)->MinTime(3);

// The same frame and draw without a switch, for comparison: what the scene costs by itself.
void BM_FrameWithDrawWithoutSwitch(benchmark::State& state) {
    MainScreen screen;
    if (const std::string error = screen.Error(); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    game::UIManager::instance()->SelectMenu(static_cast<int>(game::eMenu::MyRoom));
    for (auto _ : state) {
        screen.World().Driver().StepFrames(1);
        screen.World().RenderFrame();
    }
}
BENCHMARK(BM_FrameWithDrawWithoutSwitch)->Unit(benchmark::kMillisecond)->MinTime(3);

} // namespace

BENCHMARK_MAIN();
