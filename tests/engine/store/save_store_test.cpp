/*
 * Tests the save store on a real database file: typed values are saved under identifiers made of a
 * file name and a tag, then loaded back, often after Reopen() so that the reads come from disk.
 * Beyond round trips, the tests fix the rules for loading a value as another type, for finding out
 * whether a file has values, and for batches that are committed, rolled back, misused or left
 * open. The last ones limit the file size to make writes fail, and check that the old values
 * survive.
 */
#include "engine/store/save_store.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "store_test_support.h"

namespace engine {
namespace {

using store_test::ErrorLog;
using store_test::FileSizeLimit;
using store_test::ScratchFolder;

constexpr std::string_view kFile = "SavedData.txt";

// Puts a tag under the one file name that most tests share, in the form the store expects.
std::string Tag(std::string_view tag) { return SaveStore::Identifier(kFile, tag); }

class SaveStoreTest : public ::testing::Test {
protected:
    void SetUp() override { Reopen(); }

    // Destroys the old store first, so the file is closed before it is opened again; a batch still
    // open at that moment is dropped. A failed open leaves _store null, and ASSERT_TRUE ends only
    // this helper.
    void Reopen() {
        _store.reset();
        Result<std::unique_ptr<SaveStore>> opened = SaveStore::Open(File());
        ASSERT_TRUE(opened) << opened.Message();
        _store = std::move(opened.Value());
    }

    std::filesystem::path File() const { return _folder / "save.db"; }
    SaveStore& Store() { return *_store; }

    // Declared before the store, so that they outlive it: members are destroyed in reverse order.
    ScratchFolder _folder;
    ErrorLog _errors;
    std::unique_ptr<SaveStore> _store;
};

TEST_F(SaveStoreTest, IdentifierJoinsFileAndTag) {
    // Other tests write this form out by hand, so a change of the separator has to be made there
    // too.
    EXPECT_EQ(SaveStore::Identifier("SavedData.txt", "Level"), "SavedData.txt?tag=Level");
}

TEST_F(SaveStoreTest, ValuesRoundTripAtTheirLimitsAndSurviveReopen) {
    constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t kLongMin = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kLongMax = std::numeric_limits<std::int64_t>::max();
    // Identifiers that would break SQL spliced from text, and non-ASCII ones.
    const std::string injection = Tag("x'); DROP TABLE save_values; --");
    const std::string korean = Tag("골드");

    ASSERT_TRUE(Store().SaveInt(Tag("IntMin"), kIntMin));
    ASSERT_TRUE(Store().SaveInt(Tag("IntMax"), kIntMax));
    ASSERT_TRUE(Store().SaveLong(Tag("LongMin"), kLongMin));
    ASSERT_TRUE(Store().SaveLong(Tag("LongMax"), kLongMax));
    ASSERT_TRUE(Store().SaveBool(Tag("On"), true));
    ASSERT_TRUE(Store().SaveBool(Tag("Off"), false));
    ASSERT_TRUE(Store().SaveInt(injection, 42));
    // Too large for 32 bits, so it also shows that the value is not narrowed on the way.
    ASSERT_TRUE(Store().SaveLong(korean, 1'000'000'000'000));
    Reopen();

    EXPECT_EQ(Store().LoadInt(Tag("IntMin")), kIntMin);
    EXPECT_EQ(Store().LoadInt(Tag("IntMax")), kIntMax);
    EXPECT_EQ(Store().LoadLong(Tag("LongMin")), kLongMin);
    EXPECT_EQ(Store().LoadLong(Tag("LongMax")), kLongMax);
    EXPECT_EQ(Store().LoadBool(Tag("On")), true);
    EXPECT_EQ(Store().LoadBool(Tag("Off")), false);
    EXPECT_EQ(Store().LoadInt(injection), 42);
    EXPECT_EQ(Store().LoadLong(korean), 1'000'000'000'000);
}

TEST_F(SaveStoreTest, MissingValuesLoadNothing) {
    ASSERT_TRUE(Store().SaveInt(Tag("Level"), 3));
    EXPECT_EQ(Store().LoadInt(Tag("Stage")), std::nullopt);
    EXPECT_EQ(Store().LoadLong(Tag("Stage")), std::nullopt);
    EXPECT_EQ(Store().LoadBool(Tag("Stage")), std::nullopt);
    // The tag "Level" exists, but under another file name; the whole identifier has to match.
    EXPECT_EQ(Store().LoadInt("Other.txt?tag=Level"), std::nullopt);
    // A missing value is a normal answer and must not be logged as an error.
    EXPECT_TRUE(_errors.Lines().empty());
}

TEST_F(SaveStoreTest, SavingAgainReplacesValueAndType) {
    // 5,000,000,000 does not fit in 32 bits. Had the old value stayed, the LoadInt below would
    // give nothing instead of 7.
    ASSERT_TRUE(Store().SaveLong(Tag("Gold"), 5'000'000'000));
    ASSERT_TRUE(Store().SaveInt(Tag("Gold"), 7));
    EXPECT_EQ(Store().LoadInt(Tag("Gold")), 7);
    ASSERT_TRUE(Store().SaveBool(Tag("Gold"), true));
    EXPECT_EQ(Store().LoadBool(Tag("Gold")), true);
    // A stored true can be read as the int 1.
    EXPECT_EQ(Store().LoadInt(Tag("Gold")), 1);
}

// One saved value and what each of the three loads must give for it; nullopt means that the load
// refuses the value.
struct CrossTypeCase {
    const char* saved;
    // A callback, because each case picks its own save method as well as its value.
    std::function<Status(SaveStore&, const std::string&)> save;
    std::optional<std::int32_t> asInt;
    std::optional<std::int64_t> asLong;
    std::optional<bool> asBool;
};

TEST_F(SaveStoreTest, LoadsOfAnotherTypeGiveTheValueOnlyWhenItFitsUnchanged) {
    // The cases sit at the edges. 2^31 is 2,147,483,648, one more than the largest int, so LoadInt
    // gives nothing, while -2^31 is exactly the smallest int and loads. LoadBool accepts only 0
    // and 1, whatever type they were saved as, so 7 and -1 give nothing.
    const std::vector<CrossTypeCase> cases = {
        {"int 7", [](SaveStore& s, const std::string& id) { return s.SaveInt(id, 7); }, 7, 7, std::nullopt},
        {"int 0", [](SaveStore& s, const std::string& id) { return s.SaveInt(id, 0); }, 0, 0, false},
        {"int 1", [](SaveStore& s, const std::string& id) { return s.SaveInt(id, 1); }, 1, 1, true},
        {"int -1", [](SaveStore& s, const std::string& id) { return s.SaveInt(id, -1); }, -1, -1, std::nullopt},
        {"long 2^40", [](SaveStore& s, const std::string& id) { return s.SaveLong(id, std::int64_t{1} << 40); },
         std::nullopt, std::int64_t{1} << 40, std::nullopt},
        {"long -2^31", [](SaveStore& s, const std::string& id) { return s.SaveLong(id, -(std::int64_t{1} << 31)); },
         std::numeric_limits<std::int32_t>::min(), -(std::int64_t{1} << 31), std::nullopt},
        {"long 2^31", [](SaveStore& s, const std::string& id) { return s.SaveLong(id, std::int64_t{1} << 31); },
         std::nullopt, std::int64_t{1} << 31, std::nullopt},
        {"long 1", [](SaveStore& s, const std::string& id) { return s.SaveLong(id, 1); }, 1, 1, true},
        {"bool true", [](SaveStore& s, const std::string& id) { return s.SaveBool(id, true); }, 1, 1, true},
        {"bool false", [](SaveStore& s, const std::string& id) { return s.SaveBool(id, false); }, 0, 0, false},
    };
    for (const CrossTypeCase& c : cases) {
        SCOPED_TRACE(c.saved);
        // Each case has its own identifier, so no value left by an earlier case can answer for it.
        const std::string id = Tag(c.saved);
        ASSERT_TRUE(c.save(Store(), id));
        EXPECT_EQ(Store().LoadInt(id), c.asInt);
        EXPECT_EQ(Store().LoadLong(id), c.asLong);
        EXPECT_EQ(Store().LoadBool(id), c.asBool);
    }
}

TEST_F(SaveStoreTest, ExistsSeesOnlyTheFilesOwnTaggedIdentifiers) {
    EXPECT_FALSE(Store().Exists(kFile));
    ASSERT_TRUE(Store().SaveInt("SavedData.txt?tag=Level", 1));
    ASSERT_TRUE(Store().SaveInt("a%b?tag=x", 1));   // LIKE wildcards in a file name
    ASSERT_TRUE(Store().SaveInt("Untagged.txt", 1)); // no "?tag=" part
    struct Case {
        const char* file;
        bool exists;
    };
    // Each false case catches a looser match. "SavedData" and "SavedData.tx" are mere prefixes,
    // "SavedData.txt?tag=Lev" is a prefix reaching into the tag, and "savedData.txt" differs only
    // in case, which SQLite's LIKE ignores for ASCII by default. As patterns, "a_b" and "a%" would
    // both match the stored "a%b".
    for (const Case& c : {Case{"SavedData.txt", true}, Case{"SavedData", false}, Case{"SavedData.tx", false},
                          Case{"SavedData.txt?tag=Lev", false}, Case{"savedData.txt", false}, Case{"a%b", true},
                          Case{"a_b", false}, Case{"a%", false}, Case{"Untagged.txt", false}, Case{"", false}}) {
        EXPECT_EQ(Store().Exists(c.file), c.exists) << c.file;
    }
    Reopen();
    EXPECT_TRUE(Store().Exists(kFile));
}

TEST_F(SaveStoreTest, CommittedBatchIsStoredWhole) {
    constexpr int kValues = 1250;
    const Status written = WriteBatch(Store(), [&] {
        // Storing i * 3 makes each value different, so a value saved under the wrong tag would
        // show.
        for (int i = 0; i < kValues; ++i)
            if (Status saved = Store().SaveInt(Tag("ListTemp" + std::to_string(i)), i * 3); !saved) return saved;
        return Status::Ok();
    });
    ASSERT_TRUE(written) << written.Message();
    // WriteBatch has to close the batch itself after a successful commit.
    EXPECT_FALSE(Store().InBatch());
    Reopen();
    for (int i = 0; i < kValues; ++i) ASSERT_EQ(Store().LoadInt(Tag("ListTemp" + std::to_string(i))), i * 3) << i;
}

TEST_F(SaveStoreTest, RolledBackBatchLeavesTheOldValues) {
    ASSERT_TRUE(Store().SaveInt(Tag("Level"), 1));
    ASSERT_TRUE(Store().BeginBatch());
    EXPECT_TRUE(Store().InBatch());
    ASSERT_TRUE(Store().SaveInt(Tag("Level"), 2));
    ASSERT_TRUE(Store().SaveInt(Tag("Stage"), 20));
    EXPECT_EQ(Store().LoadInt(Tag("Level")), 2); // the batch sees its own saves
    // Two kinds of undo are checked below: "Level" existed before and returns to 1, while "Stage"
    // was created inside the batch and must vanish.
    Store().RollbackBatch();
    EXPECT_FALSE(Store().InBatch());
    EXPECT_EQ(Store().LoadInt(Tag("Level")), 1);
    EXPECT_EQ(Store().LoadInt(Tag("Stage")), std::nullopt);
}

TEST_F(SaveStoreTest, WriteBatchRollsBackWhenTheBodyFails) {
    ASSERT_TRUE(Store().SaveInt(Tag("Level"), 1));
    // The save of 2 succeeds and the body fails afterwards, so only a rollback can bring 1 back.
    // The caller gets the body's own message, not one about the rollback.
    const Status written = WriteBatch(Store(), [&] {
        if (Status saved = Store().SaveInt(Tag("Level"), 2); !saved) return saved;
        return Status::Fail("table row missing");
    });
    EXPECT_FALSE(written);
    EXPECT_EQ(written.Message(), "table row missing");
    EXPECT_FALSE(Store().InBatch());
    Reopen();
    EXPECT_EQ(Store().LoadInt(Tag("Level")), 1);
}

TEST_F(SaveStoreTest, BatchMisuseIsRefusedWithoutLosingTheOpenBatch) {
    // There is no open batch to commit yet, so this is refused.
    EXPECT_FALSE(Store().CommitBatch());
    ASSERT_TRUE(Store().BeginBatch());
    ASSERT_TRUE(Store().SaveInt(Tag("Level"), 5));
    // A second begin is an error here, unlike the nested batches of Preferences, which join. The
    // refusal must leave the first batch open with its save of 5, as the commit below shows.
    const Status nested = Store().BeginBatch();
    EXPECT_FALSE(nested);
    EXPECT_NE(nested.Message().find(File().string()), std::string::npos) << nested.Message();
    EXPECT_TRUE(Store().InBatch());
    ASSERT_TRUE(Store().CommitBatch());
    Reopen();
    EXPECT_EQ(Store().LoadInt(Tag("Level")), 5);
}

TEST_F(SaveStoreTest, ClosingInsideABatchDropsItsSaves) {
    ASSERT_TRUE(Store().SaveInt(Tag("Level"), 1));
    ASSERT_TRUE(Store().BeginBatch());
    ASSERT_TRUE(Store().SaveInt(Tag("Level"), 2));
    // The store is destroyed with the batch still open. Its save of 2 was not committed, so the
    // file keeps 1.
    Reopen();
    EXPECT_EQ(Store().LoadInt(Tag("Level")), 1);
}

TEST_F(SaveStoreTest, OpenInAMissingFolderFailsNamingTheFileAndSqlitesMessage) {
    // SQLite can create a missing database file but not the folder it belongs in.
    const std::filesystem::path file = _folder / "missing" / "save.db";
    Result<std::unique_ptr<SaveStore>> opened = SaveStore::Open(file);
    ASSERT_FALSE(opened);
    EXPECT_NE(opened.Message().find(file.string()), std::string::npos) << opened.Message();
    EXPECT_NE(opened.Message().find("unable to open database file"), std::string::npos) << opened.Message();
    EXPECT_TRUE(_errors.Has(file.string()));
}

// A full disk: every failed write is reported with the file and the cause, and the values
// already stored stay as they were.
TEST_F(SaveStoreTest, SaveOnAFullDiskFailsAndKeepsTheStoredValues) {
    ASSERT_TRUE(Store().SaveInt(Tag("Level"), 1));
    // Here the identifier is the large part, 262,144 characters in the tag, while the value is a
    // plain int.
    const std::string big = Tag(std::string(256 * 1024, 'x')); // spills into overflow pages
    Status failed;
    {
        // Leaves about 4,096 bytes over the present size, far less than the identifier needs. The
        // limit ends with this scope, before the checks and the later save that needs room again.
        FileSizeLimit full(FileSizeLimit::LargestOf(File()) + 4096);
        failed = Store().SaveInt(big, 2);
    }
    ASSERT_FALSE(failed);
    EXPECT_NE(failed.Message().find(File().string()), std::string::npos) << failed.Message();
    EXPECT_NE(failed.Message().find("cannot save"), std::string::npos) << failed.Message();
    EXPECT_TRUE(_errors.Has(File().string()));

    // Read from the same open store: the failed write must leave neither the new row nor a store
    // that can no longer be used.
    EXPECT_EQ(Store().LoadInt(big), std::nullopt);
    EXPECT_EQ(Store().LoadInt(Tag("Level")), 1);
    ASSERT_TRUE(Store().SaveInt(Tag("Level"), 3)) << "the store recovers once there is room";
    Reopen();
    EXPECT_EQ(Store().LoadInt(Tag("Level")), 3);
    EXPECT_EQ(Store().LoadInt(big), std::nullopt);
}

TEST_F(SaveStoreTest, BatchOnAFullDiskFailsWhole) {
    ASSERT_TRUE(Store().SaveInt(Tag("Level"), 1));
    Status written;
    {
        FileSizeLimit full(FileSizeLimit::LargestOf(File()) + 4096);
        written = WriteBatch(Store(), [&] {
            if (Status saved = Store().SaveInt(Tag("Level"), 2); !saved) return saved;
            // 400 identifiers of over 1,000 characters come to more than 400,000 bytes, so the
            // batch cannot fit under the limit, whether a save or the commit is the one to fail.
            for (int i = 0; i < 400; ++i)
                if (Status saved = Store().SaveInt(Tag(std::to_string(i) + std::string(1000, 'x')), i); !saved)
                    return saved;
            return Status::Ok();
        });
    }
    ASSERT_FALSE(written);
    EXPECT_NE(written.Message().find(File().string()), std::string::npos) << written.Message();
    // The failed batch must also be closed, or the store would be stuck inside it.
    EXPECT_FALSE(Store().InBatch());
    Reopen();
    EXPECT_EQ(Store().LoadInt(Tag("Level")), 1);
    // The first row of the loop is the likeliest to have been accepted before the room ran out, so
    // its absence shows that nothing of the batch was kept.
    EXPECT_EQ(Store().LoadInt(Tag("0" + std::string(1000, 'x'))), std::nullopt);
}

} // namespace
} // namespace engine
