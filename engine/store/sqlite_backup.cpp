#include "engine/store/sqlite_backup.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <system_error>
#include <utility>

#include "engine/core/durable_folder.h"
#include "engine/store/sqlite_statement.h"

namespace engine {
namespace {

Status SyncFile(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Status::Fail(file.string() + ": cannot open to sync");
    const int synced = ::fsync(fd);
    ::close(fd);
    return synced == 0 ? Status::Ok() : Status::Fail(file.string() + ": cannot sync");
}

void Remove(const std::filesystem::path& file) {
    std::error_code ignored;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix, ignored);
}

} // namespace

Result<std::unique_ptr<SqliteBackup>> SqliteBackup::Start(sqlite3* source, const std::filesystem::path& destination) {
    const std::filesystem::path partial = destination.string() + ".partial";
    Remove(partial);
    sqlite3* target = nullptr;
    if (sqlite3_open_v2(partial.c_str(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        const std::string why = SqliteErrorText(target);
        sqlite3_close_v2(target);
        return Result<std::unique_ptr<SqliteBackup>>::Fail(partial.string() + ": cannot create the backup: " + why);
    }
    sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main");
    if (backup == nullptr) {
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

SqliteBackup::~SqliteBackup() {
    if (_backup) sqlite3_backup_finish(_backup);
    if (_target) sqlite3_close_v2(_target);
    if (!_done) Remove(_partial);
}

Result<bool> SqliteBackup::Step(int pages) {
    if (_done) return true;
    const int rc = sqlite3_backup_step(_backup, pages);
    if (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED) return false;
    if (rc != SQLITE_DONE) return Abandon(Status::Fail(_partial.string() + ": the backup failed: " + sqlite3_errstr(rc)));
    if (Status finished = Finish(); !finished) return Abandon(std::move(finished));
    _done = true;
    return true;
}

Status SqliteBackup::Finish() {
    sqlite3_backup_finish(_backup);
    _backup = nullptr;
    // The copy carries the source's log mode; a backup stands alone in one file.
    char* error = nullptr;
    const int rc = sqlite3_exec(_target, "PRAGMA journal_mode=DELETE", nullptr, nullptr, &error);
    std::string why = error ? error : "";
    sqlite3_free(error);
    if (sqlite3_close_v2(_target) != SQLITE_OK && rc == SQLITE_OK) why = "cannot close the copy";
    _target = nullptr;
    if (rc != SQLITE_OK) return Status::Fail(_partial.string() + ": " + why);
    if (Status synced = SyncFile(_partial); !synced) return synced;
    if (Status intact = CheckIntegrity(_partial); !intact) return intact;
    std::error_code ec;
    std::filesystem::rename(_partial, _destination, ec);
    if (ec) return Status::Fail(_destination.string() + ": cannot put the backup in place: " + ec.message());
    return DurableFolder::SyncFolder(_destination.parent_path());
}

Status SqliteBackup::Abandon(Status why) {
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
