// Cost of the art drawn in code. Goal: registering every generator and drawing the sprites of
// the main screen (battlefield, hero animation frames, board, menus, bars, icons, the first
// effects) in well under 100 ms; a cached repeat is a map look-up. Per-family rows show where
// the time goes.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/render/sprite_provider.h"
#include "engine/render/sprite_workers.h"
#include "game/art/art_catalog.h"
#include "game/art/art_paths.h"
#include "game/art/game_art.h"

namespace {

using namespace game::ArtPaths;

std::vector<std::string> MainScreen() {
    std::vector<std::string> paths{StageBackground(1), MonsterSprite("Slime_Green"), MonsterIcon("Slime_Green"), WeaponSprite(1)};
    for (const std::string_view data : {kHeroBodyData, kHeroHairData, kHeroWeaponData}) {
        const std::string skin = data == kHeroBodyData ? "Cloth_0" : data == kHeroHairData ? "Hair_0" : "Weapon_1";
        for (int f = 0; f < kHeroIdleFrames; ++f) paths.push_back(HeroPart(data, skin, kHeroIdle, f));
        for (int f = 0; f < kHeroAttackFrames; ++f) paths.push_back(HeroPart(data, skin, kHeroAttack, f));
    }
    for (int level = 1; level <= 10; ++level) paths.push_back(WeaponIcon(level));
    for (const std::string_view menu : kMenuNames) paths.push_back(MenuIcon(menu));
    for (const std::string_view path :
         {kBoardBack, kBoardCell, kBoardCellHighlight, kBoardTrash, kBoardBuy, kMenuBar, kMenuTab, kMenuTabSelected, kBarBack, kBarHpFill,
          kBarHpSub, kBarBossFill, kBarTimeFill, kBarGaugeFill, kIconGold, kIconGem, kIconWeaponBox, kIconBuffGold, kIconBuffExp,
          kIconBuffSpeed, kIconSetting, kIconQuest, kIconMail, kIconBoss, kIconPuzzle, kIconGift, kIconAd, kIconSpeed1, kPanelDark,
          kButtonYellow, kButtonGrey, kSpeechBubble, kShadow})
        paths.emplace_back(path);
    for (int f = 0; f < 5; ++f) paths.push_back(Effect("HitSpark", f));
    return paths;
}

void DrawAll(const std::vector<std::string>& paths, benchmark::State& state) {
    for (const std::string& path : paths)
        if (!engine::SpriteProvider::Find(path)) state.SkipWithError(("no art for " + path).c_str());
}

// Arg 0: pixels kept plain (tests, tools); 1: packed, as a run that draws keeps them; 2: none,
// as a run that never draws. `pixel_mb` is what the cache then holds.
void BM_RegisterAndDrawMainScreen(benchmark::State& state) {
    const std::vector<std::string> paths = MainScreen();
    const auto keep = static_cast<engine::SpritePixels>(state.range(0));
    state.SetLabel(keep == engine::SpritePixels::Plain ? "plain" : keep == engine::SpritePixels::Packed ? "packed" : "none");
    for (auto _ : state) {
        engine::SpriteProvider::ClearRegistry();
        engine::SpriteProvider::SetPixels(keep);
        game::RegisterGameArt();
        DrawAll(paths, state);
    }
    state.counters["sprites"] = static_cast<double>(paths.size());
    state.counters["pixel_mb"] = static_cast<double>(engine::SpriteProvider::CachedPixelBytes()) / (1024.0 * 1024.0);
    engine::SpriteProvider::SetPixels(engine::SpritePixels::Plain);
}
BENCHMARK(BM_RegisterAndDrawMainScreen)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CachedMainScreen(benchmark::State& state) {
    const std::vector<std::string> paths = MainScreen();
    engine::SpriteProvider::ClearRegistry();
    game::RegisterGameArt();
    DrawAll(paths, state);
    for (auto _ : state) DrawAll(paths, state);
}
BENCHMARK(BM_CachedMainScreen)->Unit(benchmark::kMicrosecond);

void BM_DialogPortrait(benchmark::State& state) {
    const std::vector<std::string> paths{PortraitHairBack(3), PortraitBody(3), PortraitFace("smile"), PortraitHairFront(3)};
    for (auto _ : state) {
        engine::SpriteProvider::ClearCache();
        DrawAll(paths, state);
    }
}
BENCHMARK(BM_DialogPortrait)->Unit(benchmark::kMillisecond);

// Every sprite of each family drawn afresh.
void BM_DrawFamily(benchmark::State& state) {
    const std::vector<game::ArtFamily> families = game::ArtCatalog::Families();
    const game::ArtFamily& family = families[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(family.name);
    for (auto _ : state) {
        engine::SpriteProvider::ClearCache();
        DrawAll(family.paths, state);
    }
    // Seconds per sprite: the inverse of sprites drawn per second.
    state.counters["s_per_sprite"] = benchmark::Counter(static_cast<double>(family.paths.size()),
                                                        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void FamilyArguments(benchmark::internal::Benchmark* bench) {
    engine::SpriteProvider::ClearRegistry();
    game::RegisterGameArt();
    const auto count = static_cast<std::int64_t>(game::ArtCatalog::Families().size());
    for (std::int64_t i = 0; i < count; ++i) bench->Arg(i);
}
BENCHMARK(BM_DrawFamily)->Apply(FamilyArguments)->Unit(benchmark::kMillisecond);

// Every family's sprites drawn afresh by the sprite workers and this thread (a load's DrawNow).
// Argument: worker threads (0: this thread alone).
void BM_DrawEveryFamilyOnWorkers(benchmark::State& state) {
    engine::SpriteProvider::ClearRegistry();
    game::RegisterGameArt();
    std::vector<std::string> paths;
    for (const game::ArtFamily& family : game::ArtCatalog::Families()) paths.insert(paths.end(), family.paths.begin(), family.paths.end());
    const unsigned before = engine::SpriteWorkers::Threads();
    engine::SpriteWorkers::SetThreads(static_cast<unsigned>(state.range(0)));
    for (auto _ : state) {
        engine::SpriteProvider::ClearCache();
        engine::SpriteWorkers::DrawNow(paths);
    }
    engine::SpriteWorkers::SetThreads(before);
    state.counters["sprites"] = static_cast<double>(paths.size());
}
BENCHMARK(BM_DrawEveryFamilyOnWorkers)->Arg(0)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
