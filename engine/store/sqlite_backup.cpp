/*
 * Copies an open SQLite database into a ".partial" file and renames it only when the copy is known
 * to be whole. Start opens the target, and repeated calls of Step then drive a fixed order of
 * phases: copy, sync the file, check it, rename it and sync the folder. The syncs run through
 * _sync on another thread, and Advance moves one phase on when the current one has finished. An
 * error goes through Abandon, which releases the handles and removes the partial file.
 */
#include "engine/store/sqlite_backup.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <system_error>
#include <utility>

#include "engine/core/durable_folder.h"
#include "engine/store/sqlite_statement.h"

namespace engine {
namespace {

// fsync flushes the file's data whichever descriptor wrote it, so opening it read-only is enough.
Status SyncFile(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Status::Fail(file.string() + ": cannot open to sync");
    const int synced = ::fsync(fd);
    ::close(fd);
    return synced == 0 ? Status::Ok() : Status::Fail(file.string() + ": cannot sync");
}

// The empty suffix is the file itself. Errors are ignored, as some of these files usually do not
// exist.
void Remove(const std::filesystem::path& file) {
    std::error_code ignored;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix, ignored);
}

} // namespace

Result<std::unique_ptr<SqliteBackup>> SqliteBackup::Start(sqlite3* source, const std::filesystem::path& destination) {
    const std::filesystem::path partial = destination.string() + ".partial";
    // A leftover partial file would otherwise be opened as the target instead of a new one.
    Remove(partial);
    sqlite3* target = nullptr;
    if (sqlite3_open_v2(partial.c_str(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        const std::string why = SqliteErrorText(target);
        sqlite3_close_v2(target);
        return Result<std::unique_ptr<SqliteBackup>>::Fail(partial.string() + ": cannot create the backup: " + why);
    }
    // The copy needs no journal and no syncs of its own: an unfinished copy is thrown away, and
    // the finished one is synced once, whole.
    sqlite3_exec(target, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
    sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main");
    if (backup == nullptr) {
        // SQLite reports a failed init on the target connection, not on the source.
        const std::string why = SqliteErrorText(target);
        sqlite3_close_v2(target);
        Remove(partial);
        return Result<std::unique_ptr<SqliteBackup>>::Fail(partial.string() + ": cannot start the backup: " + why);
    }
    return std::unique_ptr<SqliteBackup>(new SqliteBackup(target, backup, destination, partial));
}

SqliteBackup::SqliteBackup(sqlite3* target, sqlite3_backup* backup, std::filesystem::path destination,
                           std::filesystem::path partial)
    : _target(target), _backup(backup), _destination(std::move(destination)), _partial(std::move(partial)) {}

// The backup has to be finished before its target is closed, and the helper thread has to be done
// with the file before it is removed.
SqliteBackup::~SqliteBackup() {
    if (_backup) sqlite3_backup_finish(_backup);
    if (_target) sqlite3_close_v2(_target);
    if (_sync.valid()) _sync.wait();
    if (!_done) Remove(_partial);
}

// A negative count waits through the later phases in this one call. Otherwise a call moves at most
// one phase on, so after the last page it takes at least three more calls to return true.
Result<bool> SqliteBackup::Step(int pages) {
    if (_done) return true;
    const bool wait = pages < 0;
    if (_phase == Phase::Copy) {
        const int rc = sqlite3_backup_step(_backup, pages);
        // OK means that pages are left; busy and locked are passing states, and the same step can
        // be tried again later. This can return false even for a negative count.
        if (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED) return false;
        if (rc != SQLITE_DONE) return Abandon(Status::Fail(_partial.string() + ": the backup failed: " + sqlite3_errstr(rc)));
        sqlite3_backup_finish(_backup);
        _backup = nullptr;
        // Closed before the sync starts, so that nothing more is written through this connection
        // afterwards.
        if (sqlite3_close_v2(_target) != SQLITE_OK) return Abandon(Status::Fail(_partial.string() + ": cannot close the copy"));
        _target = nullptr;
        // The thread gets its own copy of the path and does not touch this object.
        _sync = std::async(std::launch::async, [file = _partial] { return SyncFile(file); });
        _phase = Phase::SyncCopy;
        if (!wait) return false;
    }
    for (;;) {
        Result<bool> advanced = Advance(wait);
        if (!advanced) return advanced;
        if (_phase == Phase::Done) {
            _done = true;
            return true;
        }
        if (!advanced.Value() || !wait) return false;
    }
}

Result<bool> SqliteBackup::Advance(bool wait) {
    const auto syncDone = [&] {
        // With `wait` the poll is skipped, and the get() that follows blocks until the sync ends.
        return wait || _sync.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    switch (_phase) {
    case Phase::Copy: case Phase::Done: return true;
    case Phase::SyncCopy:
        if (!syncDone()) return false;
        if (Status synced = _sync.get(); !synced) return Abandon(std::move(synced));
        _phase = Phase::Check;
        return true;
    case Phase::Check: {
        // The check reads the whole copy within this call, on the caller's thread.
        if (Status intact = CheckIntegrity(_partial); !intact) return Abandon(std::move(intact));
        std::error_code ec;
        // Comes after the sync and the check, so the final name never points at a copy that has
        // not passed both. Both names are in the same folder, so the rename replaces an older file
        // in one step.
        std::filesystem::rename(_partial, _destination, ec);
        if (ec) return Abandon(Status::Fail(_destination.string() + ": cannot put the backup in place: " + ec.message()));
        _sync = std::async(std::launch::async, [folder = _destination.parent_path()] { return DurableFolder::SyncFolder(folder); });
        _phase = Phase::SyncFolder;
        return true;
    }
    case Phase::SyncFolder:
        if (!syncDone()) return false;
        if (Status synced = _sync.get(); !synced) return Abandon(std::move(synced));
        _phase = Phase::Done;
        return true;
    }
    return true;
}

// Clears both pointers so that the destructor does not release them again, and hands the reason
// back for the caller to return.
Status SqliteBackup::Abandon(Status why) {
    if (_sync.valid()) _sync.wait();
    if (_backup) sqlite3_backup_finish(_backup);
    _backup = nullptr;
    if (_target) sqlite3_close_v2(_target);
    _target = nullptr;
    Remove(_partial);
    return why;
}

Status SqliteBackup::CheckIntegrity(const std::filesystem::path& file) {
    // immutable=1: no lock, no journal, no log is looked for or made beside the file.
    const std::string uri = "file:" + file.string() + "?mode=ro&immutable=1";
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    std::string verdict;
    if (rc == SQLITE_OK) {
        rc = sqlite3_exec(
            db, "PRAGMA integrity_check",
            [](void* out, int, char** values, char**) {
                std::string& text = *static_cast<std::string*>(out);
                if (!text.empty()) text += "; ";
                // A damaged file can yield several rows, joined here into one message; a sound one
                // yields the single row "ok", which is compared exactly below.
                text += values[0] ? values[0] : "";
                return 0;
            },
            &verdict, nullptr);
    }
    const std::string why = rc == SQLITE_OK ? verdict : SqliteErrorText(db);
    sqlite3_close_v2(db);
    if (rc == SQLITE_OK && verdict == "ok") return Status::Ok();
    return Status::Fail(file.string() + ": fails the integrity check (" + why + ")");
}

} // namespace engine
