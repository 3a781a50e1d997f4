/*
 * Tests taking, pruning and restoring backups of a save store in a scratch folder. The fixture's
 * Backup() drives a started backup step by step until it is done, and PeekLong() reads single
 * values straight from a backup file, so a test can tell which moment a copy holds. Times are
 * passed in by the tests, which makes the dated file names predictable. The last test goes through
 * Stores, whose open state is reached by static calls and must be closed again.
 */
#include "engine/store/save_backups.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/store/stores.h"
#include "store_test_support.h"

namespace engine {
namespace {

using store_test::ErrorLog;
using store_test::FolderListing;
using store_test::PatchBytes;
using store_test::ReadBytes;
using store_test::ScratchFolder;
using store_test::WriteBytes;

// A fixed day, so the time alone decides a file's name: At(9, 0) gives save-20261223-090000.db.
DateTime At(int hour, int minute) { return DateTime::FromCivil(2026, 12, 23, hour, minute, 0); }

std::string Id(int n) { return SaveStore::Identifier("SavedData.txt", "v" + std::to_string(n)); }

// A file that cannot be read and a value that is missing both give nullopt, which equals no
// number, so either one fails a comparison with an expected value.
std::optional<std::int64_t> PeekLong(const std::filesystem::path& file, int n) {
    Result<SaveStore::Stored> stored = SaveStore::PeekFile(file, Id(n));
    if (!stored || stored->state == SaveStore::Stored::State::Missing) return std::nullopt;
    return stored->value;
}

class SaveBackupsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto opened = SaveStore::Open(_folder / "save.db");
        ASSERT_TRUE(opened) << opened.Message();
        store = std::move(opened.Value());
    }
    // A finished backup of the store, taken at the given time.
    std::filesystem::path Backup(DateTime at, int pagesPerStep = -1) {
        // The helper returns a path, so it can only use EXPECT. A failed start gives an empty
        // path; a failed step ends the loop but still gives the destination, with the test already
        // marked as failed.
        auto started = backups.Start(*store, at);
        EXPECT_TRUE(started) << started.Message();
        if (!started) return {};
        for (;;) {
            Result<bool> done = started.Value()->Step(pagesPerStep);
            EXPECT_TRUE(done) << done.Message();
            if (!done || done.Value()) break;
        }
        return started.Value()->Destination();
    }

    ScratchFolder _folder;
    ErrorLog _errors;
    std::unique_ptr<SaveStore> store;
    // Built from _folder, so it must stay declared after it.
    SaveBackups backups{_folder.Path()};
};

// Writes between the steps land in the copy as well: it is the store as it stands when the
// last step ends, never a mix of pages from before and after.
TEST_F(SaveBackupsTest, ABackupTakenPageByPageWhilePlayWritesIsTheStoreAsItEndsAndIsChecked) {
    // Enough values that the copy needs many steps of 4 pages. Value n starts as n, which is how
    // an untouched value is recognised later.
    ASSERT_TRUE(WriteBatch(*store, [&] {
        for (int n = 0; n < 3000; ++n)
            if (Status saved = store->SaveLong(Id(n), n); !saved) return saved;
        return Status::Ok();
    }));
    auto started = backups.Start(*store, At(9, 0));
    ASSERT_TRUE(started) << started.Message();
    SqliteBackup& backup = *started.Value();
    int steps = 0;
    for (bool done = false; !done; ++steps) {
        Result<bool> stepped = backup.Step(4);
        ASSERT_TRUE(stepped) << stepped.Message();
        done = stepped.Value();
        // Step s is followed by value s becoming 100,000 + s. This also happens after the step
        // that reports done, so at least one write comes too late for the copy; the bound keeps
        // the writes within the 3000 values.
        if (steps < 3000) {
            ASSERT_TRUE(store->SaveLong(Id(steps), 100'000 + steps)); // play goes on meanwhile
        }
    }
    const std::filesystem::path file = _folder / "backups" / "save-20261223-090000.db";
    EXPECT_EQ(backup.Destination(), file);
    EXPECT_TRUE(SqliteBackup::CheckIntegrity(file));
    // The finished copy stands alone: no log or partly written file is left beside it.
    EXPECT_EQ(FolderListing(_folder / "backups"), (std::vector<std::string>{"save-20261223-090000.db"}));
    // The copy is the store at one moment: the writes up to some point, none after it.
    int inCopy = 0;
    while (inCopy < 3000 && PeekLong(file, inCopy) == 100'000 + inCopy) ++inCopy;
    // With inCopy at 10, values 0 to 9 read 100,000 to 100,009 and value 10 onwards must still
    // read its own number. A later write found past that point would mean a mixed copy.
    for (int n = inCopy; n < 3000; ++n) ASSERT_EQ(PeekLong(file, n), n) << "a write after the copy's moment";
    EXPECT_GT(inCopy, 2) << "the copy was spread over steps, and writes made meanwhile are in it";
}

TEST_F(SaveBackupsTest, TheNewestFiveGenerationsAreKept) {
    ASSERT_TRUE(store->SaveLong(Id(1), 1));
    // Seven backups ten minutes apart, the last asked for as 9:60, which has to come out as 10:00.
    // Pruning to five drops 9:00 and 9:10, so the list runs from 10:00 down to 9:20.
    for (int minute = 0; minute < 7; ++minute) {
        ASSERT_TRUE(store->SaveLong(Id(1), minute));
        Backup(At(9, minute * 10));
        backups.Prune();
    }
    const std::vector<SaveBackups::Entry> kept = backups.List();
    ASSERT_EQ(kept.size(), 5u);
    EXPECT_EQ(kept.front().taken, At(10, 0));
    EXPECT_EQ(kept.back().taken, At(9, 20));
    EXPECT_EQ(PeekLong(kept.front().file, 1), 6);
}

TEST_F(SaveBackupsTest, RestoreSkipsADamagedBackupAndMovesTheDamagedSaveAsideUnderADatedName) {
    ASSERT_TRUE(store->SaveLong(Id(1), 25));
    const std::filesystem::path good = Backup(At(9, 0));
    ASSERT_TRUE(store->SaveLong(Id(1), 26));
    const std::filesystem::path damaged = Backup(At(9, 10));
    // The store must let go of save.db before the test overwrites it. The values 25 and 26 tell
    // later which backup came back.
    store.reset();
    // The first 4096 bytes stay as they were, so the file still begins like a proper database and
    // the damage has to be found further in.
    PatchBytes(damaged, 4096, std::string(64, '\x5a')); // a flipped run over the second page's header
    const std::string brokenSave = std::string(5000, 'x');
    WriteBytes(_folder / "save.db", brokenSave);

    std::vector<std::string> skipped;
    // The newer backup from 9:10 is tried first and rejected with its reason added to the list;
    // the 9:00 one is then chosen.
    const std::optional<SaveBackups::Entry> newest = backups.NewestIntact(&skipped);
    ASSERT_TRUE(newest);
    EXPECT_EQ(newest->file, good);
    ASSERT_EQ(skipped.size(), 1u);
    EXPECT_NE(skipped[0].find("save-20261223-091000.db: fails the integrity check"), std::string::npos) << skipped[0];

    Result<std::filesystem::path> moved = backups.Restore(*newest, At(11, 30));
    ASSERT_TRUE(moved) << moved.Message();
    EXPECT_EQ(moved.Value(), _folder / "save.damaged-20261223-113000.db");
    EXPECT_EQ(ReadBytes(moved.Value()), brokenSave) << "kept, byte for byte";
    auto reopened = SaveStore::Open(_folder / "save.db");
    ASSERT_TRUE(reopened) << reopened.Message();
    EXPECT_EQ(reopened.Value()->LoadLong(Id(1)), 25);
}

TEST_F(SaveBackupsTest, AMissingOrEmptySaveWithBackupsIsALostSaveNotANewPlayer) {
    ASSERT_TRUE(store->SaveLong(Id(1), 25));
    Backup(At(9, 0));
    store.reset();
    for (const bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "empty" : "missing");
        // The log and shared-memory files go too, so each pass starts without remains of the
        // earlier store.
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(_folder.Path().string() + "/save.db" + suffix);
        if (empty) WriteBytes(_folder / "save.db", "");
        const Status opened = Stores::Open(_folder.Path());
        ASSERT_FALSE(opened);
        EXPECT_NE(opened.Message().find(std::string("save file is ") + (empty ? "empty" : "missing") + ", but backups"),
                  std::string::npos)
            << opened.Message();
        EXPECT_TRUE(Stores::SaveFileRefused());
        EXPECT_FALSE(Stores::IsOpen());
    }
    // The empty save.db of the second pass is still there. Only the backups are gone, which shows
    // that they alone turn an empty file into a lost save.
    std::filesystem::remove_all(_folder / "backups");
    ASSERT_TRUE(Stores::Open(_folder.Path())) << "without backups an empty file is a first start";
    // Stores would otherwise stay open beyond this test, on a folder that belongs to the fixture.
    Stores::Close();
}

} // namespace
} // namespace engine
