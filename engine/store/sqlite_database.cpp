#include "engine/store/sqlite_database.h"

#include <sqlite3.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>

#include "engine/core/durable_folder.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr std::string_view kSqliteMagic{"SQLite format 3\0", 16};
constexpr std::size_t kHeaderSize = 100;
constexpr std::size_t kApplicationIdOffset = 68;

Status Failure(const std::filesystem::path& file, std::string_view action, std::string_view cause) {
    std::string message = file.string();
    message.append(": ").append(action).append(": ").append(cause);
    Log::Error(message);
    return Status::Fail(std::move(message));
}

std::string Hex(std::uint32_t value) {
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "0x%08x", value);
    return text.data();
}

enum class FileState { Missing, Ours };

// Looks at the raw header, so SQLite never sees (and never rolls a stray journal into) a file
// that is not ours. An empty file is what SQLite itself leaves when it dies while creating one.
Result<FileState> InspectFile(const std::filesystem::path& file, std::uint32_t applicationId) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(file, ec);
    if (!std::filesystem::exists(status)) return FileState::Missing;
    if (!std::filesystem::is_regular_file(status)) return Result<FileState>::Fail("not a regular file; left unchanged");
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) return Result<FileState>::Fail(ec.message());
    if (size == 0) return FileState::Missing;

    std::ifstream in(file, std::ios::binary);
    std::array<char, kHeaderSize> header{};
    in.read(header.data(), header.size());
    if (!in && !in.eof()) return Result<FileState>::Fail("cannot read the file header");
    if (static_cast<std::size_t>(in.gcount()) < header.size() ||
        std::string_view(header.data(), kSqliteMagic.size()) != kSqliteMagic)
        return Result<FileState>::Fail("not a SQLite database; left unchanged");

    std::uint32_t found = 0;
    for (std::size_t i = 0; i < 4; ++i)
        found = (found << 8) | static_cast<unsigned char>(header[kApplicationIdOffset + i]);
    if (found != applicationId)
        return Result<FileState>::Fail("a SQLite database of another kind (application_id " + Hex(found) +
                                       ", expected " + Hex(applicationId) + "); left unchanged");
    return FileState::Ours;
}

Status Run(sqlite3* connection, std::string_view sql) {
    char* error = nullptr;
    if (sqlite3_exec(connection, std::string(sql).c_str(), nullptr, nullptr, &error) == SQLITE_OK) return Status::Ok();
    Status failed = Status::Fail(error ? error : SqliteErrorText(connection));
    sqlite3_free(error);
    return failed;
}

Result<SqliteColumn> QueryValue(sqlite3* connection, std::string_view sql) {
    Result<SqliteStatement> statement = SqliteStatement::Prepare(connection, sql);
    if (!statement) return Status::Fail(statement.Message());
    Result<std::optional<SqliteRow>> row = statement->QueryRow();
    if (!row) return Status::Fail(row.Message());
    if (!row.Value() || row.Value()->empty()) return SqliteColumn{};
    return row.Value()->front();
}

std::int64_t IntegerOr(const SqliteColumn& column, std::int64_t fallback) {
    const auto* number = std::get_if<std::int64_t>(&column);
    return number ? *number : fallback;
}

Status CreateSchema(sqlite3* connection, const SqliteSchema& schema) {
    // The first transaction runs with a rollback journal, so the application_id reaches the
    // main file at once and the header check above can rely on it even after a crash.
    if (Status mode = Run(connection, "PRAGMA journal_mode=DELETE"); !mode) return mode;
    if (Status begun = Run(connection, "BEGIN IMMEDIATE"); !begun) return begun;
    Result<SqliteColumn> tables = QueryValue(connection, "SELECT count(*) FROM sqlite_schema");
    Status created = tables ? Status::Ok() : Status::Fail(tables.Message());
    if (created && IntegerOr(tables.Value(), -1) != 0)
        created = Status::Fail("another program filled the file while it was being created; left unchanged");
    if (created)
        created = Run(connection, "PRAGMA application_id=" + std::to_string(static_cast<std::int32_t>(schema.applicationId)) +
                                      "; PRAGMA user_version=" + std::to_string(schema.version) + ";");
    if (created) created = Run(connection, schema.createSql);
    if (created) created = Run(connection, "COMMIT");
    if (!created && !sqlite3_get_autocommit(connection)) (void)Run(connection, "ROLLBACK");
    return created;
}

Status VerifySchema(sqlite3* connection, const SqliteSchema& schema) {
    Result<SqliteColumn> version = QueryValue(connection, "PRAGMA user_version");
    if (!version) return Status::Fail(version.Message());
    if (IntegerOr(version.Value(), -1) != schema.version)
        return Status::Fail("schema version " + std::to_string(IntegerOr(version.Value(), -1)) + ", expected " +
                            std::to_string(schema.version) + "; left unchanged");
    if (Result<SqliteStatement> probe = SqliteStatement::Prepare(connection, schema.probeSql); !probe)
        return Status::Fail("lacks this store's tables (" + probe.Message() + "); left unchanged");
    Result<SqliteColumn> check = QueryValue(connection, "PRAGMA quick_check");
    if (!check) return Status::Fail("damaged database (" + check.Message() + "); left unchanged");
    if (const auto* verdict = std::get_if<std::string>(&check.Value()); !verdict || *verdict != "ok")
        return Status::Fail("damaged database (" + (verdict ? *verdict : std::string("no verdict")) + "); left unchanged");
    return Status::Ok();
}

// WAL with synchronous=FULL is the cheapest setting that is still durable: one fdatasync of
// the log per commit. NORMAL skips it and can lose the last commits on power loss; the
// rollback journals sync the journal and the main file on every commit (about 4x slower here).
Status UseDurableJournal(sqlite3* connection) {
    Result<SqliteColumn> mode = QueryValue(connection, "PRAGMA journal_mode=WAL");
    if (!mode) return Status::Fail(mode.Message());
    if (const auto* name = std::get_if<std::string>(&mode.Value()); !name || *name != "wal")
        return Status::Fail("the write-ahead log is not available here");
    return Run(connection, "PRAGMA synchronous=FULL");
}

struct ConnectionCloser {
    void operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;

Result<Connection> Connect(const std::filesystem::path& file, FileState state) {
    int flags = SQLITE_OPEN_READWRITE;
    if (state == FileState::Missing) flags |= SQLITE_OPEN_CREATE;
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
    Connection connection(raw);
    if (rc != SQLITE_OK) return Result<Connection>::Fail(SqliteErrorText(raw));
    sqlite3_extended_result_codes(raw, 1);
    // A file that claims to be ours still gets no say: no triggers or views run with our rights.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    // One connection owns a store for its lifetime: a second copy of the program gets "database
    // is locked" at once instead of writing the same file, and without the shared-memory index
    // no transaction pays for lock calls. Set before the first read, or SQLite builds the index.
    if (Status exclusive = Run(raw, "PRAGMA locking_mode=EXCLUSIVE"); !exclusive)
        return Result<Connection>::Fail(exclusive.Message());
    return connection;
}

void RemoveWithJournals(const std::filesystem::path& file) {
    std::error_code ignored;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix, ignored);
}

// The new file is made whole under a name of its own and only then renamed into place (the
// folder synced), so a program killed while creating it leaves either no store or a whole
// one, never one that SQLite would roll back to nothing at the next start.
Status CreateFile(const std::filesystem::path& file, const SqliteSchema& schema) {
    const std::filesystem::path creating = file.string() + ".creating";
    RemoveWithJournals(creating); // what an earlier, killed creation left
    {
        Result<Connection> connection = Connect(creating, FileState::Missing);
        if (!connection) return Status::Fail(connection.Message());
        if (Status created = CreateSchema(connection.Value().get(), schema); !created) {
            connection.Value().reset();
            RemoveWithJournals(creating);
            return created;
        }
    }
    std::error_code ec;
    std::filesystem::rename(creating, file, ec);
    if (ec) {
        RemoveWithJournals(creating);
        return Status::Fail("cannot move the new file into place: " + ec.message());
    }
    return DurableFolder::SyncFolder(file.parent_path().empty() ? "." : file.parent_path());
}

} // namespace

Result<std::unique_ptr<SqliteDatabase>> SqliteDatabase::Open(const std::filesystem::path& file,
                                                              const SqliteSchema& schema) {
    Result<FileState> state = InspectFile(file, schema.applicationId);
    if (!state) return Failure(file, "cannot open", state.Message());
    if (state.Value() == FileState::Missing) {
        if (Status created = CreateFile(file, schema); !created) return Failure(file, "cannot create", created.Message());
    }
    Result<Connection> connection = Connect(file, FileState::Ours);
    if (!connection) return Failure(file, "cannot open", connection.Message());
    sqlite3* raw = connection.Value().get();
    if (Status verified = VerifySchema(raw, schema); !verified) return Failure(file, "cannot open", verified.Message());
    if (Status journal = UseDurableJournal(raw); !journal) return Failure(file, "cannot open", journal.Message());
    return std::unique_ptr<SqliteDatabase>(new SqliteDatabase(file, connection.Value().release()));
}

SqliteDatabase::SqliteDatabase(std::filesystem::path file, sqlite3* connection)
    : _file(std::move(file)), _connection(connection) {}

SqliteDatabase::~SqliteDatabase() { sqlite3_close_v2(_connection); }

Result<SqliteStatement> SqliteDatabase::Prepare(std::string_view sql) {
    Result<SqliteStatement> statement = SqliteStatement::Prepare(_connection, sql);
    if (!statement) return Fail("cannot prepare a statement", statement.Message());
    return statement;
}

Status SqliteDatabase::PrepareAll(std::initializer_list<StatementSlot> slots) {
    for (const StatementSlot& slot : slots) {
        Result<SqliteStatement> prepared = Prepare(slot.sql);
        if (!prepared) return Status::Fail(prepared.Message());
        *slot.statement = std::move(prepared.Value());
    }
    return Status::Ok();
}

Status SqliteDatabase::Fail(std::string_view action, std::string_view cause) const { return Failure(_file, action, cause); }

bool SqliteDatabase::InTransaction() const { return sqlite3_get_autocommit(_connection) == 0; }

Result<std::unique_ptr<SqliteBackup>> SqliteDatabase::StartBackup(const std::filesystem::path& destination) {
    return SqliteBackup::Start(_connection, destination);
}

bool SqliteDatabase::LastErrorWasSpace() const {
    const int systemError = sqlite3_system_errno(_connection);
    return (sqlite3_errcode(_connection) & 0xff) == SQLITE_FULL || systemError == ENOSPC || systemError == EFBIG ||
           systemError == EDQUOT;
}

Status SqliteDatabase::Checkpoint() {
    Result<SqliteColumn> done = QueryValue(_connection, "PRAGMA wal_checkpoint(TRUNCATE)");
    return done ? Status::Ok() : Fail("cannot checkpoint", done.Message());
}

} // namespace engine
