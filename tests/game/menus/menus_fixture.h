#pragma once
// A player on the shipped tables: the save store in a scratch folder, the data facade loaded
// before the save object starts (so the costume totals know what is owned), a seeded random
// source and every log line captured.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/paths.h"
#include "engine/core/random.h"
#include "engine/store/text_assets.h"
#include "game/data/game_data_manager.h"
#include "game/save/save_fixture.h"

namespace game::menus_test {

class MenusFixture : public save_test::SaveFixture {
protected:
    void SetUp() override {
        engine::Paths::SetAssetDir(IDLEMERGE_ASSET_DIR);
        engine::TextAssets::ClearPut();
        ASSERT_TRUE(GameDataManager::Create());
        SaveFixture::SetUp();
        engine::Random::Seed(11);
        save = Start();
        ASSERT_TRUE(save);
    }
    void TearDown() override {
        SaveFixture::TearDown();
        GameDataManager::Destroy();
    }

    // Sets a balance in memory and in the file, as an earlier session would have left it.
    void Fund(std::int64_t gold, std::int64_t gems) {
        save->SaveGold(gold);
        save->SaveGem(gems);
    }
    static const GameDataManager& Data() { return *GameDataManager::instance(); }

    SaveData* save = nullptr;
};

} // namespace game::menus_test
