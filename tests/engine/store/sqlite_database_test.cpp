// Opening a file that is not the store's own database: refused with a clear error, and the
// file (and the folder around it) left exactly as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/store/preferences.h"
#include "engine/store/save_store.h"
#include "store_test_support.h"

namespace engine {
namespace {

using store_test::ErrorLog;
using store_test::FolderListing;
using store_test::PatchBytes;
using store_test::ReadBytes;
using store_test::ScratchFolder;
using store_test::WriteBytes;

// Header fields of a SQLite file (big-endian).
constexpr std::size_t kUserVersionOffset = 60;
constexpr std::size_t kApplicationIdOffset = 68;
constexpr std::size_t kPageSize = 4096;

// Each cast keeps the low byte of its shift, so 2 becomes 00 00 00 02. The list holds four chars,
// zero bytes included, so the string is four long for any value and PatchBytes overwrites exactly
// one header field.
std::string BigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// Reads the main file straight from disk, without SQLite, so a value that is still only in the
// "-wal" log is not seen. The file must reach at least to `offset`, or substr throws.
std::uint32_t ReadBigEndian(const std::filesystem::path& file, std::size_t offset) {
    const std::string bytes = ReadBytes(file).substr(offset, 4);
    std::uint32_t value = 0;
    // The cast to unsigned char matters where char is signed: a byte such as 0x80 would otherwise
    // widen to 0xFFFFFF80, and the OR would overwrite the bytes already gathered.
    for (char byte : bytes) value = (value << 8) | static_cast<unsigned char>(byte);
    return value;
}

// Stores 0 to `values` - 1 under ListTemp0, ListTemp1 and so on. The store is closed on return, so
// callers can patch the file's bytes afterwards. A failed ASSERT leaves only this helper; the
// calling test carries on.
void MakeSaveStore(const std::filesystem::path& file, int values) {
    auto opened = SaveStore::Open(file);
    ASSERT_TRUE(opened) << opened.Message();
    for (int i = 0; i < values; ++i)
        ASSERT_TRUE(opened.Value()->SaveInt(SaveStore::Identifier("SavedData.txt", "ListTemp" + std::to_string(i)), i));
}

void MakePreferences(const std::filesystem::path& file) {
    auto opened = Preferences::Open(file);
    ASSERT_TRUE(opened) << opened.Message();
    ASSERT_TRUE(opened.Value()->SetString("MyName", "player"));
}

// The fixed seed gives the same bytes on every run, so a failing case can be repeated.
std::string RandomBytes(std::size_t size) {
    std::mt19937 random(20240611);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

enum class Opener { Save, Prefs };

// One row of the table below. `make` gets a path in an empty folder and must have closed its
// connections by the time it returns, because the test then takes its snapshot of the files.
struct ForeignCase {
    const char* name;
    Opener opener;
    std::function<void(const std::filesystem::path&)> make;
    const char* reason; // a fragment of the expected message
};

// The two Open calls return different Result types; this reduces both to a Status so that one loop
// can check them. A store that does open is closed again on return.
Status OpenWith(Opener opener, const std::filesystem::path& file) {
    if (opener == Opener::Save) {
        auto opened = SaveStore::Open(file);
        return opened ? Status::Ok() : Status::Fail(opened.Message());
    }
    auto opened = Preferences::Open(file);
    return opened ? Status::Ok() : Status::Fail(opened.Message());
}

TEST(SqliteDatabaseTest, ForeignOrDamagedFilesAreRefusedAndLeftUnchanged) {
    const std::vector<ForeignCase> cases = {
        {"text file", Opener::Save, [](const auto& f) { WriteBytes(f, "Level=3\nStage=12\n"); }, "not a SQLite database"},
        {"random bytes", Opener::Prefs, [](const auto& f) { WriteBytes(f, RandomBytes(3 * kPageSize)); },
         "not a SQLite database"},
        {"SQLite magic with a cut header", Opener::Save,
         [](const auto& f) { WriteBytes(f, std::string("SQLite format 3\0", 16) + "short"); }, "not a SQLite database"},
        {"preferences opened as the save store", Opener::Save, [](const auto& f) { MakePreferences(f); },
         "application_id"},
        {"preferences with a log not yet folded in", Opener::Save,
         [](const auto& f) {
             // SQLite would fold the log into the main file when it closes the database.
             const std::filesystem::path source = f.string() + ".source";
             // This connection stays open until both copies are made. The main file and its log
             // are thus taken as a killed process would leave them, with the latest write possibly
             // only in the log.
             auto prefs = Preferences::Open(source);
             ASSERT_TRUE(prefs) << prefs.Message();
             ASSERT_TRUE(prefs.Value()->SetString("MyName", "player"));
             std::filesystem::copy_file(source, f);
             std::filesystem::copy_file(source.string() + "-wal", f.string() + "-wal");
             // By now the copies no longer depend on the source, so closing it may fold its log
             // without touching them.
             prefs.Value().reset();
             std::filesystem::remove(source);
         },
         "application_id"},
        {"save store opened as preferences", Opener::Prefs, [](const auto& f) { MakeSaveStore(f, 3); },
         "application_id"},
        {"SQLite database without an application_id", Opener::Save,
         [](const auto& f) {
             MakeSaveStore(f, 3);
             // Zero is what SQLite leaves in this field when a database has not set an id.
             PatchBytes(f, kApplicationIdOffset, BigEndian(0));
         },
         "application_id 0x00000000"},
        {"our application_id on another schema", Opener::Save,
         [](const auto& f) {
             const std::filesystem::path donor = f.string() + ".donor";
             MakeSaveStore(donor, 1);
             // The id is taken from a real save store, so this case keeps working if the value
             // changes.
             const std::uint32_t saveId = ReadBigEndian(donor, kApplicationIdOffset);
             std::filesystem::remove(donor);
             MakePreferences(f);
             // The file now has the save store's id over the preferences' tables. The id check
             // passes, and the refusal has to come from the look at the tables.
             PatchBytes(f, kApplicationIdOffset, BigEndian(saveId));
         },
         "lacks this store's tables"},
        {"a newer schema version", Opener::Save,
         [](const auto& f) {
             MakeSaveStore(f, 3);
             // Only the version field changes; the application_id still matches, so the version
             // alone must cause the refusal.
             PatchBytes(f, kUserVersionOffset, BigEndian(2));
         },
         "schema version 2"},
        {"a damaged table page", Opener::Save,
         [](const auto& f) {
             MakeSaveStore(f, 300);
             // Offset 4096 is the start of the second page. The first page, with the header and
             // the schema, stays intact, so the damage lies beyond what a header check can see.
             PatchBytes(f, kPageSize, RandomBytes(kPageSize));
         },
         "damaged database"},
    };
    for (const ForeignCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder's path is the same for each case, but it is emptied and made anew on every
        // pass, so no case sees another's files.
        ScratchFolder folder;
        const std::filesystem::path file = folder / "store.db";
        c.make(file);
        const std::filesystem::path log = file.string() + "-wal";
        const std::string before = ReadBytes(file);
        // ReadBytes gives an empty string for a missing file, so this also works for cases without
        // a log. The folder listing tells a missing log from an empty one.
        const std::string logBefore = ReadBytes(log);
        const std::vector<std::string> listingBefore = FolderListing(folder.Path());
        // Created after `make`, so it collects errors from the refused open and not from the
        // setup.
        ErrorLog errors;

        const Status opened = OpenWith(c.opener, file);

        // A case that opens after all ends the whole test here, while the EXPECT checks below let
        // the later cases run.
        ASSERT_FALSE(opened);
        EXPECT_NE(opened.Message().find(file.string()), std::string::npos) << opened.Message();
        EXPECT_NE(opened.Message().find(c.reason), std::string::npos) << opened.Message();
        EXPECT_TRUE(errors.Has(file.string()));
        EXPECT_TRUE(ReadBytes(file) == before) << "the file was modified";
        EXPECT_TRUE(ReadBytes(log) == logBefore) << "its log was modified";
        // Catches side files left behind, such as a "-shm" or "-journal", which the two byte
        // comparisons would miss.
        EXPECT_EQ(FolderListing(folder.Path()), listingBefore);
    }
}

TEST(SqliteDatabaseTest, AFolderWhereTheFileShouldBeIsRefused) {
    ScratchFolder folder;
    std::filesystem::create_directory(folder / "save.db");
    ErrorLog errors;
    auto opened = SaveStore::Open(folder / "save.db");
    ASSERT_FALSE(opened);
    EXPECT_NE(opened.Message().find("not a regular file"), std::string::npos) << opened.Message();
    EXPECT_TRUE(std::filesystem::is_directory(folder / "save.db"));
}

// SQLite leaves an empty file when it dies while creating one; that file becomes our store.
TEST(SqliteDatabaseTest, AnEmptyFileBecomesANewStore) {
    ScratchFolder folder;
    const std::filesystem::path file = folder / "save.db";
    WriteBytes(file, "");
    {
        // The inner scope closes this store before the reopen below, which would otherwise be
        // refused as locked.
        auto opened = SaveStore::Open(file);
        ASSERT_TRUE(opened) << opened.Message();
        ASSERT_TRUE(opened.Value()->SaveInt("f?tag=t", 9));
    }
    auto reopened = SaveStore::Open(file);
    ASSERT_TRUE(reopened) << reopened.Message();
    EXPECT_EQ(reopened.Value()->LoadInt("f?tag=t"), 9);
}

// A new store is made under a name of its own and renamed into place whole; what a creation
// killed half way leaves under that name is never taken for the store.
TEST(SqliteDatabaseTest, ACreationCutShortLeavesNoStoreAndTheNextOpenCreatesAWholeOne) {
    ScratchFolder folder;
    const std::filesystem::path file = folder / "save.db";
    // The explicit length 16 keeps the magic's closing zero byte. With 84 more zeros this makes
    // 100 bytes, the size of a full SQLite header with nothing valid after the magic.
    WriteBytes(folder / "save.db.creating", std::string("SQLite format 3\0", 16) + std::string(84, '\0'));
    WriteBytes(folder / "save.db.creating-journal", "half a journal");
    {
        auto opened = SaveStore::Open(file);
        ASSERT_TRUE(opened) << opened.Message();
        ASSERT_TRUE(opened.Value()->SaveInt("f?tag=t", 9));
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "save.db.creating"));
    EXPECT_FALSE(std::filesystem::exists(folder / "save.db.creating-journal"));
    auto reopened = SaveStore::Open(file);
    ASSERT_TRUE(reopened) << reopened.Message();
    EXPECT_EQ(reopened.Value()->LoadInt("f?tag=t"), 9);
}

TEST(SqliteDatabaseTest, AStoreIsHeldByOneConnectionUntilItCloses) {
    ScratchFolder folder;
    const std::filesystem::path file = folder / "save.db";
    auto first = SaveStore::Open(file);
    ASSERT_TRUE(first) << first.Message();
    ASSERT_TRUE(first.Value()->SaveInt("f?tag=t", 1));
    {
        ErrorLog errors;
        auto second = SaveStore::Open(file);
        ASSERT_FALSE(second);
        EXPECT_NE(second.Message().find("database is locked"), std::string::npos) << second.Message();
    }
    // The refused second open must not have cost the first connection its lock or its ability to
    // write.
    ASSERT_TRUE(first.Value()->SaveInt("f?tag=t", 2)) << "the owner keeps writing";
    // Destroying the store releases the lock, so the same path can be opened again. The 2 read
    // back is the value written after the refusal.
    first.Value().reset();
    auto reopened = SaveStore::Open(file);
    ASSERT_TRUE(reopened) << reopened.Message();
    EXPECT_EQ(reopened.Value()->LoadInt("f?tag=t"), 2);
}

// Our files carry the application_id in the main file itself (not only in the log), so the
// header check recognises them before SQLite opens them, even right after a crash.
TEST(SqliteDatabaseTest, NewStoresMarkTheirMainFileAndRunInWalMode) {
    ScratchFolder folder;
    const std::filesystem::path file = folder / "save.db";
    auto opened = SaveStore::Open(file);
    ASSERT_TRUE(opened) << opened.Message();
    ASSERT_TRUE(opened.Value()->SaveInt("f?tag=t", 1));
    // Both checks run while the store is still open, since a clean close would fold the log into
    // the main file and hide whether the id had been there before.
    EXPECT_NE(ReadBigEndian(file, kApplicationIdOffset), 0u);
    EXPECT_TRUE(std::filesystem::exists(file.string() + "-wal")) << "the journal is not a write-ahead log";
}

} // namespace
} // namespace engine
