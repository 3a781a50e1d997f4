#pragma once
// The battle and stage tests run on the shipped tables, in a fresh world with a seeded random
// source, and leave no data instance, asset override or log sink behind.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/store/text_assets.h"
#include "game/data/game_data_manager.h"

namespace game::test {

class ShippedDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Paths::SetAssetDir(IDLEMERGE_ASSET_DIR);
        engine::TextAssets::ClearPut();
        engine::Log::SetQuiet(true);
        ASSERT_TRUE(GameDataManager::Create());
        world = std::make_unique<engine::World>();
        engine::Random::Seed(7);
    }
    void TearDown() override {
        world.reset();
        GameDataManager::Destroy();
        engine::TextAssets::ClearPut();
        engine::Log::SetQuiet(false);
    }

    static const GameDataManager& Data() { return *GameDataManager::instance(); }
    static float Constant(const char* key) { return Data().GetConstantsData(key)->Value; }

    std::unique_ptr<engine::World> world;
};

} // namespace game::test
