#pragma once
// The fixture of the whole-game tests: the stores in a scratch folder (kept across a restart,
// as a phone keeps them), the shipped assets with the update check switched off, the local
// platform services, a fixed seed and wall clock, and the log captured. Start() begins a game
// session; Restart() ends it and starts the game again, as after closing the application.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/clock.h"
#include "engine/core/paths.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/templates.h"
#include "engine/render/sprite_provider.h"
#include "engine/store/stores.h"
#include "game/data/game_data_manager.h"
#include "game/frame/app_settings.h"
#include "game/frame/event_manager.h"
#include "game/frame/platform_services.h"
#include "tests/e2e/game_session.h"
#include "tests/engine/store/store_test_support.h"
#include "tests/game/log_lines.h"

namespace e2e {

class E2eTest : public ::testing::Test {
protected:
    static constexpr std::uint64_t kSeed = 20261223;

    void SetUp() override {
        engine::Paths::SetAssetDir(IDLEMERGE_ASSET_DIR);
        engine::Paths::SetDataDir(folder.Path());
        ASSERT_TRUE(engine::Stores::Open(folder.Path()));
        game::AppSettings offline = game::AppSettings::Defaults();
        offline.isTestMode = true; // no request leaves the machine
        game::AppSettings::Install(offline);
        game::PlatformServices::Install(nullptr); // the local services, on the scratch folder
        engine::Random::Seed(kSeed);
        engine::Clock::SetFixed(*engine::DateTime::Parse("2026-12-23T09:00:00"));
    }
    void TearDown() override {
        End();
        engine::Stores::Close();
        game::PlatformServices::Install(nullptr);
        game::AppSettings::Install(game::AppSettings::Defaults());
        engine::Clock::UseSystem();
    }

    void Start() { session = std::make_unique<GameSession>(); }
    void Restart() {
        End();
        engine::Stores::Close();
        ASSERT_TRUE(engine::Stores::Open(folder.Path()));
        Start();
    }
    GameSession& Game() { return *session; }

    engine::store_test::ScratchFolder folder;
    game::test::LogLines log;
    std::unique_ptr<GameSession> session;

    // What a process exit would drop: the world, the loaded tables, the bus and every registry.
    void End() {
        session.reset();
        game::GameDataManager::Destroy();
        game::EventManager::Instance().Clear(true);
        engine::SceneManager::ClearRegistry();
        engine::Templates::ClearRegistry();
        engine::SpriteProvider::ClearRegistry();
    }
};

} // namespace e2e
