#pragma once
// What a benchmark of a real scene stands on: quiet logs, the shipped assets, the stores in a
// scratch folder of its own, offline settings, a seed and a fixed wall clock. All of it is undone
// when it goes (the scenes' registries cleared, the stores closed, the folder removed), so a
// class declares it before the scene it serves, which then goes first.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/random.h"
#include "engine/store/stores.h"
#include "game/frame/app_settings.h"
#include "game/frame/platform_services.h"
#include "tests/game/battle/main_battle_world.h"

namespace game::bench {

class BenchStores {
public:
    // A scratch folder of its own under the system's temporary folder.
    static std::filesystem::path Scratch(std::string_view name) {
        return std::filesystem::temp_directory_path() / ("idlemerge-" + std::string(name) + "-bench-" + std::to_string(::getpid()));
    }

    explicit BenchStores(std::filesystem::path folder) : _folder(std::move(folder)) {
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
    }
    ~BenchStores() {
        game::test::MainBattleWorld::ClearRegistries();
        engine::Stores::Close();
        game::PlatformServices::Install(nullptr);
        std::filesystem::remove_all(_folder);
    }
    BenchStores(const BenchStores&) = delete;
    BenchStores& operator=(const BenchStores&) = delete;

    const engine::Status& Opened() const { return _opened; }

private:
    std::filesystem::path _folder;
    engine::Status _opened;
};

} // namespace game::bench
