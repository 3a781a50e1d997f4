#pragma once
// "Main" for the benchmarks, headless: the stores in a scratch folder, offline settings, a
// seed and a wall clock; the player at a stage with mercenaries hired, warmed up for a minute
// of battle so a bench measures its subject and not the start.
#include <unistd.h>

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

namespace game::bench {

using game::test::MainBattleWorld;

class MainBattle {
public:
    MainBattle(double step, int stage, int hired, MainBattleWorld::Screen screen = MainBattleWorld::Screen::None) {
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
        _main = std::make_unique<MainBattleWorld>(step, screen);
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
    MainBattleWorld& World() { return *_main; }

private:
    std::filesystem::path _folder =
        std::filesystem::temp_directory_path() / ("idlemerge-battle-bench-" + std::to_string(::getpid()));
    engine::Status _opened;
    std::unique_ptr<MainBattleWorld> _main;
};

} // namespace game::bench
