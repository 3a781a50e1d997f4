// The growth menus in "Main" on a headless screen. Opening my room: the menu switch makes the
// template (portrait, both inventory tabs of slots, the information popup), draws it, and the
// frame that follows is drawn; goal under 16.7 ms. A held upgrade button at 20 purchases a
// second: each repetition is a durable purchase and its frame, logic and drawing; goal within
// one frame (16.7 ms) per purchase.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/main_scene_bench_world.h"
#include "game/menus/ui_enchant.h"
#include "game/menus/ui_enchant_item.h"
#include "game/ui/e_menu.h"
#include "game/ui/ui_manager.h"

namespace {

using game::bench::MainBattle;
using game::test::MainBattleWorld;

constexpr double kStep = 1.0 / 60;
constexpr double kFrameMs = 1000.0 / 60;

void Select(game::eMenu menu) { game::UIManager::instance()->SelectMenu(static_cast<int>(menu)); }

double Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_OpenMyRoom(benchmark::State& state) {
    MainBattle main(kStep, 70, 4, MainBattleWorld::Screen::Headless);
    if (const std::string error = main.Error(); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    double total = 0;
    for (auto _ : state) {
        Select(game::eMenu::Weapon);
        main.Driver().StepFrames(1); // the last my room goes at the end of this frame
        (void)main.World().RenderFrame();
        const auto start = std::chrono::steady_clock::now();
        Select(game::eMenu::MyRoom);
        main.Driver().StepFrames(1);
        (void)main.World().RenderFrame();
        const double ms = Since(start);
        total += ms;
        state.SetIterationTime(ms / 1000);
    }
    const double mean = total / static_cast<double>(state.iterations());
    state.counters["ms_open_and_draw"] = mean;
    state.counters["goal_met"] = mean < kFrameMs ? 1 : 0;
}
BENCHMARK(BM_OpenMyRoom)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_HeldUpgradePurchase(benchmark::State& state) {
    MainBattle main(kStep, 70, 4, MainBattleWorld::Screen::Headless);
    if (const std::string error = main.Error(); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    game::SaveData& save = *game::SaveData::instance();
    save.SaveGold(4'000'000'000'000'000'000);
    Select(game::eMenu::Enchant);
    main.Driver().StepFrames(1);
    game::UIEnchantItem* row = game::UIEnchant::Instance()->GetItem(static_cast<int>(game::eEnchantLevelData::NormalAttack));
    double total = 0;
    int bought = 0;
    for (auto _ : state) {
        // Three frames a purchase is 20 a second at 60 frames a second; time the purchase's frame.
        main.Driver().StepFrames(2);
        if (save.DicEnchantLevelData[game::eEnchantLevelData::NormalAttack] >= 300)
            save.DicEnchantLevelData[game::eEnchantLevelData::NormalAttack] = 0; // start the row again
        const auto start = std::chrono::steady_clock::now();
        bought += row->OnEnchantRepeat() ? 1 : 0;
        main.Driver().StepFrames(1);
        (void)main.World().RenderFrame();
        const double ms = Since(start);
        total += ms;
        state.SetIterationTime(ms / 1000);
    }
    const double mean = total / static_cast<double>(state.iterations());
    state.counters["ms_purchase_and_frame"] = mean;
    state.counters["all_bought"] = bought == static_cast<int>(state.iterations()) ? 1 : 0;
    state.counters["goal_met"] = mean < kFrameMs ? 1 : 0;
}
BENCHMARK(BM_HeldUpgradePurchase)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);

} // namespace

BENCHMARK_MAIN();
