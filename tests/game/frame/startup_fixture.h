#pragma once
// A world with the stores on a scratch folder, the platform services installed with local
// game services, a real web client and a browser opener that only records, and the log
// captured, for the start-up tests.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/frame_driver.h"
#include "engine/core/scene_manager.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/net/http_client.h"
#include "engine/net/url_opener.h"
#include "engine/services/local_game_services.h"
#include "engine/store/stores.h"
#include "engine/store/store_test_support.h"
#include "game/frame/dont_destroy_obejct.h"
#include "game/frame/platform_services.h"
#include "game/frame/platform_services_pump.h"
#include "game/log_lines.h"

namespace game::test {

class StartupTest : public ::testing::Test {
protected:
    static constexpr double kStep = 1.0 / 60;

    void SetUp() override {
        ASSERT_TRUE(engine::Stores::Open(folder.Path()));
        engine::SceneManager::ClearRegistry();
        engine::Templates::ClearRegistry();
        auto games = std::make_unique<engine::LocalGameServices>(folder / "cloud");
        localGames = games.get();
        PlatformServices::Install(std::make_unique<PlatformServices>(
            std::move(games), std::make_unique<engine::HttpClient>(),
            engine::UrlOpener([this](const std::vector<std::string>& argv) {
                launched.push_back(argv);
                return engine::Status::Ok();
            })));
    }
    void TearDown() override {
        PlatformServices::Install(nullptr);
        engine::SceneManager::ClearRegistry();
        engine::Templates::ClearRegistry();
        engine::Stores::Close();
    }

    // The per-frame pump of the platform services, kept across scene loads.
    static void AddPlatformPump() {
        if (engine::World::Current().FindObjectOfType<PlatformServicesPump>()) return;
        engine::GameObject* pump = engine::GameObject::Create("PlatformServicesPump");
        pump->AddComponent<PlatformServicesPump>();
        pump->AddComponent<DontDestroyObejct>();
    }

    // Steps frames until the condition holds. Replies from a real socket take real time; the
    // deadline only keeps a broken run from hanging.
    bool StepUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            driver.StepFrames(1);
            std::this_thread::yield();
        }
        return true;
    }

    engine::store_test::ScratchFolder folder;
    LogLines log;
    engine::World world;
    engine::FrameDriver driver{world, kStep};
    engine::LocalGameServices* localGames = nullptr;
    std::vector<std::vector<std::string>> launched;
};

} // namespace game::test
