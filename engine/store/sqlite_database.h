#pragma once
// One SQLite database file that belongs to one of our stores. Opening checks the file before
// SQLite may touch it: a file that is not a SQLite database, or one without our application_id
// and schema, is refused and left exactly as it was. Our files run in WAL mode with
// synchronous=FULL, so a committed transaction survives a crash or power loss.
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string_view>

#include "engine/core/status.h"
#include "engine/store/sqlite_backup.h"
#include "engine/store/sqlite_statement.h"

struct sqlite3;

namespace engine {

// What a store expects of its file.
struct SqliteSchema {
    std::uint32_t applicationId = 0; // written into the file header; tells our files apart
    std::int32_t version = 1;        // PRAGMA user_version
    std::string_view createSql;      // the tables, created in the file's first transaction
    std::string_view probeSql;       // must prepare on our schema: names every table and column used
};

class SqliteDatabase {
public:
    static Result<std::unique_ptr<SqliteDatabase>> Open(const std::filesystem::path& file, const SqliteSchema& schema);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Statements are kept by the caller for the database's lifetime and destroyed before it.
    Result<SqliteStatement> Prepare(std::string_view sql);
    struct StatementSlot {
        SqliteStatement* statement;
        std::string_view sql;
    };
    Status PrepareAll(std::initializer_list<StatementSlot> slots);
    // "<file>: <action>: <cause>", also written to the log as an error.
    Status Fail(std::string_view action, std::string_view cause) const;
    // True between BEGIN and COMMIT, and false again when SQLite rolled a failed one back.
    bool InTransaction() const;
    // Whether the last failure was for want of space (a full disk, a quota, a file size limit).
    bool LastErrorWasSpace() const;
    // Folds the write-ahead log into the main file and truncates it, so the log's space is
    // free again; outside a transaction only.
    Status Checkpoint();
    const std::filesystem::path& File() const { return _file; }
    // A copy of this file under `destination`, made a few pages at a time (see SqliteBackup).
    Result<std::unique_ptr<SqliteBackup>> StartBackup(const std::filesystem::path& destination);

private:
    SqliteDatabase(std::filesystem::path file, sqlite3* connection);

    std::filesystem::path _file;
    sqlite3* _connection;
};

} // namespace engine
