// Wall-clock times in the save file: batched with the player state, kept through a deletion of
// the preferences, read from the older preference form where that is all there is.
#include <gtest/gtest.h>

#include "engine/store/stores.h"
#include "game/save/legacy_time_text.h"
#include "game/save/stored_times.h"
#include "tests/game/save/save_fixture.h"

namespace game::save_test {
namespace {

using engine::DateTime;

const DateTime kWhen = DateTime::FromCivil(2026, 12, 24, 20, 0, 0);

// The player's save is started in every case, as in the game: it starts the event bus the
// fixture's listener subscribes to.
class StoredTimesTest : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        save = Start();
    }
    SaveData* save = nullptr;
};

TEST_F(StoredTimesTest, SetGetAndClear) {
    EXPECT_FALSE(StoredTimes::Get("FREE_GEM_BOX"));
    ASSERT_TRUE(StoredTimes::Set("FREE_GEM_BOX", kWhen));
    EXPECT_EQ(StoredTimes::Get("FREE_GEM_BOX"), kWhen);
    ASSERT_TRUE(StoredTimes::Clear("FREE_GEM_BOX"));
    EXPECT_FALSE(StoredTimes::Get("FREE_GEM_BOX"));
}

TEST_F(StoredTimesTest, OlderPreferenceIsReadOnceCopiedAndOutlivesANameDeletion) {
    engine::Clock::SetFixed(kWhen);
    engine::Clock::SetFixedUtcOffset(9 * 3600);
    ASSERT_TRUE(engine::Stores::Prefs().SetString("GOLD_X2", LegacyTimeText::Format(kWhen, 9 * 3600)));
    EXPECT_EQ(StoredTimes::Get("GOLD_X2"), kWhen);
    ASSERT_TRUE(engine::Stores::Prefs().DeleteAll());
    EXPECT_EQ(StoredTimes::Get("GOLD_X2"), kWhen);
    engine::Clock::UseSystem();
}

TEST_F(StoredTimesTest, ClearedTimeNoLongerFallsBackToThePreference) {
    ASSERT_TRUE(engine::Stores::Prefs().SetString("DAILY_QUEST", LegacyTimeText::Format(kWhen, 0)));
    ASSERT_TRUE(StoredTimes::Clear("DAILY_QUEST"));
    EXPECT_FALSE(StoredTimes::Get("DAILY_QUEST"));
}

TEST_F(StoredTimesTest, UnparsablePreferenceReadsAsNoneWithOneLogLine) {
    ASSERT_TRUE(engine::Stores::Prefs().SetString("FREE_WEAPON_BOX", "2024-01-02"));
    EXPECT_FALSE(StoredTimes::Get("FREE_WEAPON_BOX"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "FREE_WEAPON_BOX"));
}

TEST_F(StoredTimesTest, AbandonedBatchKeepsNeitherTheGrantNorTheTime) {
    const std::int64_t gems = save->GemCount();
    const auto failed = save->Batch("test", [&] {
        save->AddGem(240);
        return StoredTimes::Set("FREE_GEM_BOX", kWhen).IsOk() && false;
    });
    EXPECT_FALSE(failed);
    EXPECT_FALSE(StoredTimes::Get("FREE_GEM_BOX"));
    EXPECT_EQ(save->GemCount(), gems);
    ASSERT_TRUE(save->Batch("test", [&] {
        save->AddGem(240);
        return StoredTimes::Set("FREE_GEM_BOX", kWhen).IsOk();
    }));
    EXPECT_EQ(StoredTimes::Get("FREE_GEM_BOX"), kWhen);
    EXPECT_EQ(StoredLong("_gemCount"), gems + 240);
}

// A full disk during a grant: either nothing is granted, or the grant waits unsaved in memory
// and the next write stores it together with its time; never the gems without the time.
TEST_F(StoredTimesTest, AGrantThatCannotBeWrittenIsStoredLaterWithItsTime) {
    const std::int64_t gems = save->GemCount();
    {
        engine::store_test::FileSizeLimit full(0);
        (void)save->Batch("Grant", [&] {
            save->AddGem(240);
            return static_cast<bool>(StoredTimes::Set("FREE_GEM_BOX", kWhen));
        });
    }
    const bool granted = save->GemCount() == gems + 240;
    EXPECT_EQ(StoredTimes::Get("FREE_GEM_BOX").has_value(), granted);
    ASSERT_TRUE(save->SaveUnsaved());
    save = Restart();
    EXPECT_EQ(save->GemCount(), granted ? gems + 240 : gems);
    EXPECT_EQ(StoredTimes::Get("FREE_GEM_BOX").has_value(), granted);
    EXPECT_EQ(StoredLong("_gemCount"), save->GemCount());
}

// A time set on its own (the last-seen time, a settled cool-down) while the disk is full waits
// in memory with the player state and is stored by its next whole write.
TEST_F(StoredTimesTest, ATimeSetAloneOnAFullDiskIsStoredLaterWithTheState) {
    {
        engine::store_test::FileSizeLimit full(0);
        EXPECT_TRUE(StoredTimes::Set("ADS_GOLD_X3", kWhen)) << "kept, as the state's changes are";
        EXPECT_TRUE(save->UnsavedSince());
        EXPECT_EQ(StoredTimes::Get("ADS_GOLD_X3"), kWhen);
    }
    ASSERT_TRUE(save->SaveUnsaved());
    save = Restart();
    EXPECT_EQ(StoredTimes::Get("ADS_GOLD_X3"), kWhen);
}

TEST_F(StoredTimesTest, TheCloudCopyCarriesTheTimesAndANewDeviceReadsThemBack) {
    ASSERT_TRUE(StoredTimes::Set("FREE_GEM_BOX", kWhen));
    const std::string copy = save->GetCloudSaveData();
    const std::string carried = LegacyTimeText::Format(kWhen, engine::Clock::UtcOffsetSeconds());
    EXPECT_NE(copy.find("," + carried + ","), std::string::npos) << copy.substr(copy.size() - 120);

    // Another phone: a fresh store, the copy loaded.
    engine::Object::Destroy(save->gameObject());
    driver.StepFrames(1);
    engine::Stores::Close();
    engine::store_test::ScratchFolder other;
    ASSERT_TRUE(engine::Stores::Open(other.Path()));
    save = Start();
    ASSERT_TRUE(save->LoadCloudData(copy));
    EXPECT_EQ(StoredTimes::Get("FREE_GEM_BOX"), kWhen);
    EXPECT_EQ(save->GetCloudSaveData(), copy);
}

} // namespace
} // namespace game::save_test
