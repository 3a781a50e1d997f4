/*
 * Runs prepared SQLite statements and turns their results into plain C++ values. Prepare compiles
 * the SQL into a move-only owner, and then each Execute, QueryRow or QueryRows call goes through
 * the same cycle: Bind the parameters, step, copy rows out with ReadRow, reset and clear. A failed
 * bind or step leaves through FailAndReset, so the statement is ready for its next call whether or
 * not this one succeeded. Error text comes from the shared connection, so it has to be read before
 * another call on that connection replaces it.
 */
#include "engine/store/sqlite_statement.h"

#include <sqlite3.h>

#include <cstring>
#include <utility>

namespace engine {

std::string SqliteErrorText(sqlite3* connection) {
    // SQLite hands back a null connection when it could not allocate one, so there is no handle to
    // ask for a message.
    if (connection == nullptr) return "out of memory";
    std::string text = sqlite3_errmsg(connection);
    // SQLite keeps the system error only for these codes, and keeps it stale for the others.
    const int primary = sqlite3_errcode(connection) & 0xff;
    const int systemError = sqlite3_system_errno(connection);
    // The mask reduces an extended code to its primary one: SQLITE_IOERR_WRITE is 778, and 778 &
    // 0xff is 10, SQLITE_IOERR.
    if ((primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR) && systemError != 0)
        text += std::string(" (") + std::strerror(systemError) + ")";
    return text;
}

Result<SqliteStatement> SqliteStatement::Prepare(sqlite3* connection, std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    // The length is passed because a string_view need not end in a zero byte. The persistent flag
    // tells SQLite that the statement will be kept and reused.
    const int rc = sqlite3_prepare_v3(connection, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                      &statement, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(statement);
        return Result<SqliteStatement>::Fail(SqliteErrorText(connection));
    }
    return SqliteStatement(connection, statement);
}

SqliteStatement::SqliteStatement(sqlite3* connection, sqlite3_stmt* statement)
    : _connection(connection), _statement(statement) {}

// The source is left with null pointers, so exactly one object finalizes the statement; finalizing
// null does nothing.
SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : _connection(std::exchange(other._connection, nullptr)), _statement(std::exchange(other._statement, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    // Without this check a self-move would finalize the statement and then keep the dangling
    // pointer.
    if (this != &other) {
        sqlite3_finalize(_statement);
        _connection = std::exchange(other._connection, nullptr);
        _statement = std::exchange(other._statement, nullptr);
    }
    return *this;
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(_statement); }

// Binds by position, and SQLite counts parameters from 1: {7, "a"} puts 7 in the first placeholder
// and "a" in the second. A placeholder without a value reads as NULL, since the previous call
// cleared its bindings. More values than placeholders is an error.
Status SqliteStatement::Bind(std::initializer_list<SqliteParameter> parameters) {
    int index = 1;
    for (const SqliteParameter& parameter : parameters) {
        int rc = SQLITE_OK;
        if (const auto* number = std::get_if<std::int64_t>(&parameter)) {
            rc = sqlite3_bind_int64(_statement, index, *number);
        } else {
            const std::string_view text = std::get<std::string_view>(parameter);
            // The text outlives the step: every call resets and clears before it returns.
            // A default string_view has no data pointer, which SQLite would bind as NULL.
            rc = sqlite3_bind_text64(_statement, index, text.data() ? text.data() : "", text.size(), SQLITE_STATIC,
                                     SQLITE_UTF8);
        }
        if (rc != SQLITE_OK) return FailAndReset();
        ++index;
    }
    return Status::Ok();
}

Status SqliteStatement::FailAndReset() {
    // The message is taken first, because the calls below also work on the connection and may
    // change its last error.
    Status failed = Status::Fail(SqliteErrorText(_connection));
    sqlite3_reset(_statement);
    sqlite3_clear_bindings(_statement);
    return failed;
}

// Steps until SQLite reports done, discarding rows on the way, so a statement that yields rows
// still runs to its end.
Status SqliteStatement::Execute(std::initializer_list<SqliteParameter> parameters) {
    if (Status bound = Bind(parameters); !bound) return bound;
    int rc = SQLITE_ROW;
    while (rc == SQLITE_ROW) rc = sqlite3_step(_statement);
    if (rc != SQLITE_DONE) return FailAndReset();
    // SQLite refuses to bind to a statement that has been stepped and not reset. Clearing also
    // drops the pointers to the caller's text, which may be gone after the return.
    sqlite3_reset(_statement);
    sqlite3_clear_bindings(_statement);
    return Status::Ok();
}

Result<std::optional<SqliteRow>> SqliteStatement::QueryRow(std::initializer_list<SqliteParameter> parameters) {
    if (Status bound = Bind(parameters); !bound) return bound;
    const int rc = sqlite3_step(_statement);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return FailAndReset();
    std::optional<SqliteRow> row;
    if (rc == SQLITE_ROW) row = ReadRow();
    // The row is already a copy here; resetting ends the query, and any further rows are never
    // read.
    sqlite3_reset(_statement);
    sqlite3_clear_bindings(_statement);
    return row;
}

Result<std::vector<SqliteRow>> SqliteStatement::QueryRows(std::initializer_list<SqliteParameter> parameters) {
    if (Status bound = Bind(parameters); !bound) return bound;
    std::vector<SqliteRow> rows;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(_statement)) == SQLITE_ROW) rows.push_back(ReadRow());
    // An error part way through discards the rows gathered so far, so the caller gets the full
    // list or a failure. No rows at all is a success with an empty vector.
    if (rc != SQLITE_DONE) return FailAndReset();
    sqlite3_reset(_statement);
    sqlite3_clear_bindings(_statement);
    return rows;
}

// Valid only right after a step that returned SQLITE_ROW, while the column values still exist.
SqliteRow SqliteStatement::ReadRow() const {
    SqliteRow row;
    const int columns = sqlite3_column_count(_statement);
    row.reserve(static_cast<std::size_t>(columns));
    for (int column = 0; column < columns; ++column) {
        switch (sqlite3_column_type(_statement, column)) {
        case SQLITE_INTEGER: row.emplace_back(static_cast<std::int64_t>(sqlite3_column_int64(_statement, column))); break;
        case SQLITE_TEXT: {
            // The text is fetched before its size, so that the byte count is that of the UTF-8
            // form. Using the count keeps zero bytes inside the text.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
            row.emplace_back(std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_statement, column))));
            break;
        }
        default: row.emplace_back(std::monostate{}); break;
        }
    }
    return row;
}

} // namespace engine
