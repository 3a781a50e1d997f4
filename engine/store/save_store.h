#pragma once
// The tagged save store: int, 64-bit and bool values under "file?tag=tag" identifiers, on
// SQLite. A value is durable when its save call returns; a batch lands as one transaction.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/status.h"
#include "engine/store/sqlite_backup.h"

namespace engine {

class SaveStore {
public:
    // Opens (creating when missing) the database file. A file that is not this store's
    // database fails with a clear message and is left untouched.
    static Result<std::unique_ptr<SaveStore>> Open(const std::filesystem::path& databaseFile);
    ~SaveStore();
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    // file + "?tag=" + tag.
    static std::string Identifier(std::string_view file, std::string_view tag);

    // Whether any value has been saved under "file?tag=...".
    bool Exists(std::string_view file) const;

    Status SaveInt(std::string_view identifier, std::int32_t value);
    Status SaveLong(std::string_view identifier, std::int64_t value);
    Status SaveBool(std::string_view identifier, bool value);

    // Nothing when no value is stored under the identifier (or it holds another type's value
    // that does not fit). A value is read as another type only when it fits unchanged: any
    // value as long, an int or a long within range as int, a bool as 0 or 1, and an int or a
    // long of 0 or 1 as bool. Errors reading the file are logged and give nothing.
    std::optional<std::int32_t> LoadInt(std::string_view identifier) const;
    std::optional<std::int64_t> LoadLong(std::string_view identifier) const;
    std::optional<bool> LoadBool(std::string_view identifier) const;

    // What is stored under an identifier, telling a missing value from one that cannot be
    // read (a kind this store never writes, or a value that is not an integer), so a reader
    // can keep an unreadable value as it is instead of replacing it.
    struct Stored {
        enum class State { Missing, Unreadable, Int, Long, Bool } state = State::Missing;
        std::int64_t value = 0;
    };
    Stored Peek(std::string_view identifier) const;

    // Texts that must reach another store together with a batch (the preferences a cloud
    // load carries): staged inside the batch, they commit or roll back with it, and the owner
    // applies and clears them after the commit, or at the next start when the program died
    // in between.
    Status StageText(std::string_view key, std::string_view value);
    Result<std::vector<std::pair<std::string, std::string>>> StagedTexts() const;
    Status ClearStagedTexts();

    // Saves between BeginBatch and CommitBatch are one transaction: after a crash either all
    // of them are stored or none. Batches do not nest. RollbackBatch drops the pending saves.
    // A save or commit that fails (a full disk, above all) is tried once more after a
    // checkpoint has emptied the log: a batch is rolled back and written again whole.
    Status BeginBatch();
    Status CommitBatch();
    void RollbackBatch();
    bool InBatch() const;
    // A consistent copy of the store, made a few pages at a time (see SqliteBackup).
    Result<std::unique_ptr<SqliteBackup>> StartBackup(const std::filesystem::path& destination);
    // One value of a closed store file (a backup), read without changing anything there.
    static Result<Stored> PeekFile(const std::filesystem::path& databaseFile, std::string_view identifier);

    // Folds the log into the main file and empties it (outside a batch).
    Status Checkpoint();
    // Whether the last failed write failed for want of space (the disk, a quota).
    bool LastWriteFailedForSpace() const;

    class Impl;

private:
    explicit SaveStore(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
};

// Runs the body inside one batch; commits when the body returns Ok, rolls back otherwise.
template <typename Body>
Status WriteBatch(SaveStore& store, Body&& body) {
    if (Status begun = store.BeginBatch(); !begun) return begun;
    Status result = body();
    if (!result) {
        store.RollbackBatch();
        return result;
    }
    return store.CommitBatch();
}

} // namespace engine
