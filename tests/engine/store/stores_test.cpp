/*
 * Runs the two process-wide stores through opening, reopening and failing, each time on scratch
 * folders. Stores is used through static calls alone, so whatever a test opens is shared state,
 * and the fixture closes it after the test. The failure tests look at the returned Status, at
 * whether the stores count as open and, in one case, at the bytes of the file that was refused.
 * One test goes past Stores to DurableFolder and records in which order new folders are synced.
 */
#include "engine/store/stores.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "engine/core/durable_folder.h"

#include "store_test_support.h"

namespace engine {
namespace {

using store_test::ErrorLog;
using store_test::ReadBytes;
using store_test::ScratchFolder;
using store_test::WriteBytes;

class StoresTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT left the test early, and before _folder is destroyed, so no store
    // stays open on a folder that is going away.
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

    // Closing and reopening makes both values come from the files instead of from memory.
    Stores::Close();
    EXPECT_FALSE(Stores::IsOpen());
    ASSERT_TRUE(Stores::Open(dataDir));
    EXPECT_EQ(Stores::Save().LoadInt("SavedData.txt?tag=Level"), 4);
    EXPECT_EQ(Stores::Prefs().GetString("MyName"), "player");
}

TEST_F(StoresTest, AFolderThatCannotBeCreatedFailsNamingIt) {
    // A plain file in the middle of the path makes the folder impossible to create, for root as
    // well.
    WriteBytes(_folder / "blocker", "a file where a folder should be");
    const std::filesystem::path dataDir = _folder / "blocker" / "data";
    const Status opened = Stores::Open(dataDir);
    ASSERT_FALSE(opened);
    EXPECT_NE(opened.Message().find(dataDir.string()), std::string::npos) << opened.Message();
    EXPECT_TRUE(_errors.Has(dataDir.string()));
    EXPECT_FALSE(Stores::IsOpen());
}

TEST_F(StoresTest, AForeignFileLeavesEveryStoreClosedAndTheFileUnchanged) {
    // A successful open comes first, so the failed one below must also let go of the good folder
    // for IsOpen() to be false.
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

TEST_F(StoresTest, AReadOnlyFolderIsReportedAsSuchInsteadOfAsAnIoError) {
    // A folder the process may not write in; root may write in any chmod'ed one, but not in /sys.
    std::filesystem::path dataDir = _folder / "locked";
    std::filesystem::create_directories(dataDir);
    std::filesystem::permissions(dataDir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    if (::geteuid() == 0) dataDir = "/sys/kernel";
    const Status opened = Stores::Open(dataDir);
    // Comes before the asserts because ASSERT_FALSE can return, and the cleanup needs access
    // again. It spells the path out since dataDir may be /sys/kernel by now.
    std::filesystem::permissions(_folder / "locked", std::filesystem::perms::owner_all);
    ASSERT_FALSE(opened);
    EXPECT_NE(opened.Message().find(dataDir.string() + ": the data folder is read-only"), std::string::npos)
        << opened.Message();
    EXPECT_NE(opened.Message().find("--data-dir"), std::string::npos) << "says the way out";
    EXPECT_EQ(opened.Message().find("I/O"), std::string::npos);
    EXPECT_FALSE(Stores::IsOpen());
}

TEST_F(StoresTest, EveryNewFolderIsSyncedWithTheFolderThatHoldsIt) {
    std::vector<std::filesystem::path> synced;
    const std::filesystem::path dataDir = _folder / "a" / "b";
    ASSERT_TRUE(DurableFolder::Create(dataDir, [&](const std::filesystem::path& folder) {
        synced.push_back(folder);
        return Status::Ok();
    }));
    EXPECT_TRUE(std::filesystem::is_directory(dataDir));
    // Two missing levels give two pairs, the holder before the new folder: scratch and a, then a
    // and b. A new folder's entry lives in its parent, so syncing the new folder alone would not
    // make it durable.
    EXPECT_EQ(synced, (std::vector<std::filesystem::path>{_folder.Path(), _folder / "a", _folder / "a", dataDir}));

    synced.clear();
    ASSERT_TRUE(DurableFolder::Create(dataDir, [&](const std::filesystem::path& folder) {
        synced.push_back(folder);
        return Status::Ok();
    }));
    EXPECT_TRUE(synced.empty()) << "nothing new, nothing to sync";
    EXPECT_TRUE(DurableFolder::SyncFolder(dataDir)) << "the real sync works on a real folder";
}

TEST(StoresDeathTest, UsingAStoreBeforeOpenIsAProgrammerError) {
    // Puts the stores in the closed state whatever ran before. EXPECT_DEATH runs its statement in
    // a child process, so the second check still gets its turn.
    Stores::Close();
    EXPECT_DEATH(Stores::Save(), "before Stores::Open");
    EXPECT_DEATH(Stores::Prefs(), "before Stores::Open");
}

} // namespace
} // namespace engine
