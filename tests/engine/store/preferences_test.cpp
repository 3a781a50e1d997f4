/*
 * Tests the preference store through a real database file: each test writes through Prefs(), often
 * calls Reopen() so that the later reads come from disk and not from the open object, and compares
 * what comes back. The fixture gives each test its own folder object, error log and open store.
 * The cases cover round trips, fallbacks, deletion, log folding, batches and a write that runs out
 * of room.
 */
#include "engine/store/preferences.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "store_test_support.h"

namespace engine {
namespace {

using store_test::ErrorLog;
using store_test::FileSizeLimit;
using store_test::ScratchFolder;

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override { Reopen(); }

    // The old store is destroyed before the file is opened again, so the two are not open on it
    // together. ASSERT_TRUE leaves only this helper, not the calling test; after a failed open
    // _prefs stays null and Prefs() must not be used.
    void Reopen() {
        _prefs.reset();
        Result<std::unique_ptr<Preferences>> opened = Preferences::Open(File());
        ASSERT_TRUE(opened) << opened.Message();
        _prefs = std::move(opened.Value());
    }

    std::filesystem::path File() const { return _folder / "prefs.db"; }
    Preferences& Prefs() { return *_prefs; }

    // Members are destroyed in reverse order, so the store closes while the folder and the error
    // log still exist. Keep _prefs last.
    ScratchFolder _folder;
    ErrorLog _errors;
    std::unique_ptr<Preferences> _prefs;
};

TEST_F(PreferencesTest, IntsAndStringsRoundTripAndSurviveReopen) {
    ASSERT_TRUE(Prefs().SetInt("music_on", 0));
    ASSERT_TRUE(Prefs().SetInt("min", std::numeric_limits<std::int32_t>::min()));
    ASSERT_TRUE(Prefs().SetInt("max", std::numeric_limits<std::int32_t>::max()));
    ASSERT_TRUE(Prefs().SetString("MyName", "용사"));
    // A default string_view has a null data pointer. It must still be stored as an empty text,
    // which the fallback and HasKey checks below tell apart from a missing key.
    ASSERT_TRUE(Prefs().SetString("empty", std::string_view{}));
    ASSERT_TRUE(Prefs().SetString("digits", "0123")); // stays a text, leading zero and all
    ASSERT_TRUE(Prefs().SetString("quote", "it's \"x\"; DROP TABLE preferences"));
    Reopen();
    EXPECT_EQ(Prefs().GetInt("music_on", 1), 0);
    EXPECT_EQ(Prefs().GetInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(Prefs().GetInt("max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(Prefs().GetString("MyName"), "용사");
    EXPECT_EQ(Prefs().GetString("empty", "fallback"), "");
    EXPECT_TRUE(Prefs().HasKey("empty"));
    EXPECT_EQ(Prefs().GetString("digits"), "0123");
    EXPECT_EQ(Prefs().GetString("quote"), "it's \"x\"; DROP TABLE preferences");
}

TEST_F(PreferencesTest, MissingKeysAndKeysOfTheOtherKindGiveTheFallback) {
    EXPECT_FALSE(Prefs().HasKey("sound_on"));
    EXPECT_EQ(Prefs().GetInt("sound_on", 1), 1);
    EXPECT_EQ(Prefs().GetString("MyName", "none"), "none");

    ASSERT_TRUE(Prefs().SetString("speed", "12"));
    EXPECT_TRUE(Prefs().HasKey("speed"));
    // The text "12" is not parsed as a number, so the fallback -1 comes back although the key
    // exists.
    EXPECT_EQ(Prefs().GetInt("speed", -1), -1);
    ASSERT_TRUE(Prefs().SetInt("speed", 2)); // a set replaces the kind as well
    EXPECT_EQ(Prefs().GetInt("speed", -1), 2);
    EXPECT_EQ(Prefs().GetString("speed", "fallback"), "fallback");
    EXPECT_TRUE(_errors.Lines().empty());
}

TEST_F(PreferencesTest, DeleteKeyRemovesOnlyThatKeyAndDeleteAllRemovesEveryKey) {
    ASSERT_TRUE(Prefs().SetInt("music_on", 1));
    ASSERT_TRUE(Prefs().SetString("MyName", "player"));
    ASSERT_TRUE(Prefs().SetInt("tutorial", 3));
    ASSERT_TRUE(Prefs().DeleteKey("music_on"));
    // Deleting a key that was not set counts as success.
    ASSERT_TRUE(Prefs().DeleteKey("never_set"));
    EXPECT_FALSE(Prefs().HasKey("music_on"));
    EXPECT_EQ(Prefs().GetString("MyName"), "player");

    ASSERT_TRUE(Prefs().DeleteAll());
    Reopen();
    EXPECT_FALSE(Prefs().HasKey("MyName"));
    EXPECT_FALSE(Prefs().HasKey("tutorial"));
    ASSERT_TRUE(Prefs().SetInt("tutorial", 4)); // still usable after a delete-all
    EXPECT_EQ(Prefs().GetInt("tutorial"), 4);
}

TEST_F(PreferencesTest, FlushFoldsTheLogIntoTheMainFile) {
    ASSERT_TRUE(Prefs().SetString("MyName", "player"));
    // Without this check an empty log before the flush would make the zero size afterwards prove
    // nothing.
    ASSERT_GT(std::filesystem::file_size(File().string() + "-wal"), 0u);
    ASSERT_TRUE(Prefs().Flush());
    EXPECT_EQ(std::filesystem::file_size(File().string() + "-wal"), 0u);
    Reopen();
    EXPECT_EQ(Prefs().GetString("MyName"), "player");
}

TEST_F(PreferencesTest, ABatchStoresAllItsValuesOrNone) {
    ASSERT_TRUE(Prefs().SetInt("coins", 10));
    ASSERT_TRUE(Prefs().SetString("next", "old"));
    // A failing body leaves both values as they were, also the ones it set before failing.
    const Status failed = Prefs().Batch([&] {
        // EXPECT is needed in this lambda: it returns a Status, and a failing ASSERT would try to
        // return nothing.
        EXPECT_TRUE(Prefs().SetInt("coins", 60));
        // The inner batch reports success, yet "next" must go back to "old" with the outer one:
        // joining means that only the outermost batch decides.
        EXPECT_TRUE(Prefs().Batch([&] { return Prefs().SetString("next", "new"); })) << "a nested batch joins";
        return Status::Fail("refused");
    });
    EXPECT_EQ(failed.Message(), "refused");
    Reopen();
    EXPECT_EQ(Prefs().GetInt("coins"), 10);
    EXPECT_EQ(Prefs().GetString("next"), "old");

    ASSERT_TRUE(Prefs().Batch([&] {
        if (Status s = Prefs().SetInt("coins", 60); !s) return s;
        return Prefs().SetString("next", "new");
    }));
    Reopen();
    EXPECT_EQ(Prefs().GetInt("coins"), 60);
    EXPECT_EQ(Prefs().GetString("next"), "new");
}

TEST_F(PreferencesTest, SetOnAFullDiskFailsNamingTheFileAndKeepsTheOldValue) {
    ASSERT_TRUE(Prefs().SetString("MyName", "player"));
    Status failed;
    {
        // The value takes 262,144 bytes and the limit leaves about 4,096 over the present size, so
        // the write cannot fit. The inner scope ends the limit before the messages are checked and
        // the store is reopened.
        FileSizeLimit full(FileSizeLimit::LargestOf(File()) + 4096);
        failed = Prefs().SetString("MyName", std::string(256 * 1024, 'x'));
    }
    ASSERT_FALSE(failed);
    EXPECT_NE(failed.Message().find(File().string()), std::string::npos) << failed.Message();
    EXPECT_NE(failed.Message().find("'MyName'"), std::string::npos) << failed.Message();
    EXPECT_TRUE(_errors.Has(File().string()));
    Reopen();
    EXPECT_EQ(Prefs().GetString("MyName"), "player");
}

} // namespace
} // namespace engine
