#include "engine/store/stores.h"

#include <gtest/gtest.h>

#include <string>

#include "store_test_support.h"

namespace engine {
namespace {

using store_test::ErrorLog;
using store_test::ReadBytes;
using store_test::ScratchFolder;
using store_test::WriteBytes;

class StoresTest : public ::testing::Test {
protected:
    void TearDown() override { Stores::Close(); }

    ScratchFolder _folder;
    ErrorLog _errors;
};

TEST_F(StoresTest, OpenCreatesTheDataFolderAndBothFilesThatKeepTheirValues) {
    const std::filesystem::path dataDir = _folder / "nested" / "data";
    ASSERT_TRUE(Stores::Open(dataDir));
    EXPECT_TRUE(Stores::IsOpen());
    EXPECT_TRUE(std::filesystem::is_regular_file(dataDir / "save.db"));
    EXPECT_TRUE(std::filesystem::is_regular_file(dataDir / "prefs.db"));
    ASSERT_TRUE(Stores::Save().SaveInt("SavedData.txt?tag=Level", 4));
    ASSERT_TRUE(Stores::Prefs().SetString("MyName", "player"));

    Stores::Close();
    EXPECT_FALSE(Stores::IsOpen());
    ASSERT_TRUE(Stores::Open(dataDir));
    EXPECT_EQ(Stores::Save().LoadInt("SavedData.txt?tag=Level"), 4);
    EXPECT_EQ(Stores::Prefs().GetString("MyName"), "player");
}

TEST_F(StoresTest, AFolderThatCannotBeCreatedFailsNamingIt) {
    WriteBytes(_folder / "blocker", "a file where a folder should be");
    const std::filesystem::path dataDir = _folder / "blocker" / "data";
    const Status opened = Stores::Open(dataDir);
    ASSERT_FALSE(opened);
    EXPECT_NE(opened.Message().find(dataDir.string()), std::string::npos) << opened.Message();
    EXPECT_TRUE(_errors.Has(dataDir.string()));
    EXPECT_FALSE(Stores::IsOpen());
}

TEST_F(StoresTest, AForeignFileLeavesEveryStoreClosedAndTheFileUnchanged) {
    ASSERT_TRUE(Stores::Open(_folder / "good"));
    const std::filesystem::path dataDir = _folder / "bad";
    std::filesystem::create_directories(dataDir);
    WriteBytes(dataDir / "prefs.db", "music_on=1\n");

    const Status opened = Stores::Open(dataDir);
    ASSERT_FALSE(opened);
    EXPECT_NE(opened.Message().find((dataDir / "prefs.db").string()), std::string::npos) << opened.Message();
    EXPECT_FALSE(Stores::IsOpen());
    EXPECT_EQ(ReadBytes(dataDir / "prefs.db"), "music_on=1\n");
}

TEST(StoresDeathTest, UsingAStoreBeforeOpenIsAProgrammerError) {
    Stores::Close();
    EXPECT_DEATH(Stores::Save(), "before Stores::Open");
    EXPECT_DEATH(Stores::Prefs(), "before Stores::Open");
}

} // namespace
} // namespace engine
