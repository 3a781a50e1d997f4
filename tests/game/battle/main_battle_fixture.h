#pragma once
// Tests of the battle in the real "Main" scene of a new player (MainBattleWorld), with the
// stores in a scratch folder, the update check switched off, the local platform services, a
// fixed seed and wall clock. The log is quiet and open from Debug up, so a test's sink reads
// what the battle controller writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/random.h"
#include "engine/store/preferences.h"
#include "engine/store/stores.h"
#include "engine/store/text_assets.h"
#include "game/battle/game_manager.h"
#include "game/frame/app_settings.h"
#include "game/frame/platform_services.h"
#include "game/save/save_data.h"
#include "tests/engine/store/store_test_support.h"
#include "tests/game/battle/main_battle_world.h"

namespace game::test {

class MainBattleTest : public ::testing::Test {
protected:
    static constexpr std::uint64_t kSeed = 20261223;

    void SetUp() override {
        engine::Paths::SetAssetDir(IDLEMERGE_ASSET_DIR);
        // The shipped tables and freshly drawn art, whatever a test before replaced or cached.
        engine::TextAssets::ClearPut();
        MainBattleWorld::ClearRegistries();
        engine::Paths::SetDataDir(_folder.Path());
        ASSERT_TRUE(engine::Stores::Open(_folder.Path()));
        // The menu tutorials were seen long ago: no dialog covers the battle.
        for (const char* tutorial : {"Weapon", "Enchant", "MyRoom", "Mercenary"})
            ASSERT_TRUE(engine::Stores::Prefs().SetInt(tutorial, 1));
        AppSettings offline = AppSettings::Defaults();
        offline.isTestMode = true; // no request leaves the machine
        AppSettings::Install(offline);
        PlatformServices::Install(nullptr);
        engine::Random::Seed(kSeed);
        engine::Clock::SetFixed(*engine::DateTime::Parse("2026-12-23T09:00:00"));
        engine::Log::SetQuiet(true);
        engine::Log::SetMinLevel(engine::LogLevel::Debug);
    }
    void TearDown() override {
        _main.reset();
        MainBattleWorld::ClearRegistries();
        engine::Log::SetMinLevel(engine::LogLevel::Info);
        engine::Log::SetSink(nullptr);
        engine::Log::SetQuiet(false);
        engine::Stores::Close();
        PlatformServices::Install(nullptr);
        AppSettings::Install(AppSettings::Defaults());
        engine::Clock::UseSystem();
    }

    // Loads "Main" with a fixed frame step; the battle starts in the first frame, which runs.
    void LoadMain(double step, MainBattleWorld::Screen screen = MainBattleWorld::Screen::None) {
        _main = std::make_unique<MainBattleWorld>(step, screen);
        ASSERT_TRUE(_main->Status()) << _main->Status().Message();
        Frames(1);
        ASSERT_TRUE(GameManager::instance()) << "the battle runs in \"Main\"";
    }

    // Leaves the game as a process exit would (the stores stay) and starts "Main" again.
    void Restart(double step) {
        _main.reset();
        MainBattleWorld::ClearRegistries();
        LoadMain(step);
    }

    void Frames(long long n) { _main->Driver().StepFrames(n); }
    void RunFor(double seconds) { _main->Driver().RunFor(seconds); }
    engine::World& World() { return _main->World(); }
    MainBattleWorld& Main() { return *_main; }
    static SaveData& Save() { return *SaveData::instance(); }
    static GameManager& Gm() { return *GameManager::instance(); }

private:
    engine::store_test::ScratchFolder _folder;
    std::unique_ptr<MainBattleWorld> _main;
};

// Where a battle test leaves its screenshots for a person to look at.
inline std::filesystem::path ScreenshotIn(const std::string& folderName, const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(IDLEMERGE_TEST_BINARY_DIR) / folderName;
    std::filesystem::create_directories(folder);
    return folder / name;
}

} // namespace game::test
