// One durable batch over several player-state operations: all of it lands, or none of it,
// in the file and in memory alike.
#include <gtest/gtest.h>

#include "game/save/save_fixture.h"

namespace game::save_test {
namespace {

using engine::LogLevel;
using engine::store_test::FileSizeLimit;

class SaveDataBatchTest : public SaveFixture {};

// A purchase as the menus write it: the price and the thing bought.
bool BuyEnchant(SaveData& save, std::int64_t price) {
    if (save.GoldCount() < price) return false;
    save.SaveGold(save.GoldCount() - price);
    save.SaveAddEnchant(eEnchantLevelData::NormalAttack);
    save.SetTempData(eTempData::ListCell3, 7);
    return true;
}

TEST_F(SaveDataBatchTest, AKeptBatchStoresEveryChange) {
    SaveData* save = Start();
    ASSERT_TRUE(save->Batch("Buy", [&] { return BuyEnchant(*save, 4000); }));
    EXPECT_EQ(StoredState(), Memory(save));
    EXPECT_EQ(StoredLong("_goldCount"), 6000);
    EXPECT_EQ(save->GetTempData(eTempData::ListCell3), 7);
}

TEST_F(SaveDataBatchTest, AnAbandonedBatchStoresNothingAndPutsMemoryBack) {
    SaveData* save = Start();
    const SaveState before = Memory(save);
    const engine::Status result = save->Batch("Buy", [&] {
        BuyEnchant(*save, 4000);
        return false; // e.g. a check that fails after the first writes
    });
    EXPECT_FALSE(result);
    EXPECT_EQ(Memory(save), before);
    EXPECT_EQ(StoredState(), before);
    driver.StepFrames(1);
    ASSERT_FALSE(currency.seen.empty());
    EXPECT_EQ(currency.seen.back(), (Currency{900, 10000, 0})) << "the view ends on the restored totals";
}

// A full disk does not undo a purchase: it stays whole in memory, the file keeps the state
// before it, and the next write stores all of it at once, never the price without the goods.
TEST_F(SaveDataBatchTest, AFailingWriteKeepsTheBatchWholeInMemoryAndLaterWritesStoreItWhole) {
    SaveData* save = Start();
    const SaveState before = Memory(save);
    engine::Status result;
    {
        FileSizeLimit full(0);
        result = save->Batch("Buy", [&] { return BuyEnchant(*save, 4000); });
    }
    EXPECT_TRUE(result) << "the purchase is made; only its saving waits";
    EXPECT_TRUE(save->UnsavedSince());
    EXPECT_EQ(save->GoldCount(), 6000);
    EXPECT_EQ(StoredState(), before);
    EXPECT_TRUE(log.Has(LogLevel::Error, "SaveData.Buy"));

    // A later single-tag operation writes the whole state, the enchantment with the price.
    save->AddGem(1);
    EXPECT_FALSE(save->UnsavedSince());
    EXPECT_EQ(StoredState(), Memory(save));
    EXPECT_EQ(StoredLong("_goldCount"), 6000);
    EXPECT_EQ(StoredInt("NormalAttack"), 1);

    ASSERT_TRUE(save->Batch("Buy", [&] { return BuyEnchant(*save, 4000); }));
    EXPECT_EQ(StoredState(), Memory(save));
}

TEST_F(SaveDataBatchTest, ABatchAfterAFailedOneCommitsTheUnsavedStateWithItsOwn) {
    SaveData* save = Start();
    {
        FileSizeLimit full(0);
        save->AddGold(-1000); // paid ...
    }
    ASSERT_TRUE(save->Batch("Reward", [&] {
        save->AddGem(5);
        return true;
    }));
    EXPECT_FALSE(save->UnsavedSince());
    EXPECT_EQ(StoredState(), Memory(save)) << "the earlier change rode along in the same transaction";
    EXPECT_EQ(StoredLong("_goldCount"), 9000);
}

TEST_F(SaveDataBatchTest, NestedBatchesJoinTheOuterOneAndAnInnerRefusalFailsIt) {
    SaveData* save = Start();
    const SaveState before = Memory(save);
    const engine::Status outer = save->Batch("Outer", [&] {
        save->AddGem(100);
        EXPECT_FALSE(save->Batch("Inner", [&] {
            save->SetBossChallenge(true);
            return false;
        }));
        return true;
    });
    EXPECT_FALSE(outer);
    EXPECT_EQ(Memory(save), before);
    EXPECT_EQ(StoredState(), before);

    ASSERT_TRUE(save->Batch("Outer", [&] {
        save->AddGem(100);
        return static_cast<bool>(save->Batch("Inner", [&] {
            save->SetBossChallenge(true);
            return true;
        }));
    }));
    EXPECT_EQ(StoredState(), Memory(save));
    EXPECT_EQ(save->GemCount(), 1000);
    EXPECT_EQ(save->BossChallenge, 1);
}

} // namespace
} // namespace game::save_test
