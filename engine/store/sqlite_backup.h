#pragma once
// A consistent copy of an open store's file made with SQLite's online backup API, a few pages
// at a time so no frame carries all of it. The copy is written under a temporary name and
// only takes its own name once it is whole, synced and passes PRAGMA integrity_check. The
// syncs (of the copy, then of its folder) run on a helper thread while later steps only look
// whether they are done, so no step waits for the disk.
#include <filesystem>
#include <future>
#include <memory>

#include "engine/core/status.h"

struct sqlite3;
struct sqlite3_backup;

namespace engine {

class SqliteBackup {
public:
    // Started by SqliteDatabase::StartBackup.
    static Result<std::unique_ptr<SqliteBackup>> Start(sqlite3* source, const std::filesystem::path& destination);
    ~SqliteBackup();
    SqliteBackup(const SqliteBackup&) = delete;
    SqliteBackup& operator=(const SqliteBackup&) = delete;

    // Copies up to `pages` more pages (-1: all that are left, and every later phase waited
    // for). True once everything is copied, synced, checked and in place; a failure leaves no
    // file under the destination's name.
    Result<bool> Step(int pages);
    bool Done() const { return _done; }
    const std::filesystem::path& Destination() const { return _destination; }

    // Whether a finished copy (or any of our store files) passes PRAGMA integrity_check;
    // opened read-only, nothing in or beside it changes.
    static Status CheckIntegrity(const std::filesystem::path& file);

private:
    enum class Phase { Copy, SyncCopy, Check, SyncFolder, Done };

    SqliteBackup(sqlite3* target, sqlite3_backup* backup, std::filesystem::path destination, std::filesystem::path partial);
    // One phase after the copy; false while a sync is still under way (and `wait` is false).
    Result<bool> Advance(bool wait);
    Status Abandon(Status why);

    sqlite3* _target;
    sqlite3_backup* _backup;
    std::filesystem::path _destination;
    std::filesystem::path _partial;
    Phase _phase = Phase::Copy;
    std::future<Status> _sync;
    bool _done = false;
};

} // namespace engine
