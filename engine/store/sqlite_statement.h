#pragma once
// A prepared SQLite statement kept for the owner's lifetime. Every call binds, runs and resets
// it, so no statement stays active (and holds a read transaction) between calls.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/status.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Values are always bound, never spliced into the SQL text.
using SqliteParameter = std::variant<std::int64_t, std::string_view>;
// A column as read: an integer, a text, or nothing (NULL or a kind we never store).
using SqliteColumn = std::variant<std::monostate, std::int64_t, std::string>;
using SqliteRow = std::vector<SqliteColumn>;

class SqliteStatement {
public:
    static Result<SqliteStatement> Prepare(sqlite3* connection, std::string_view sql);
    SqliteStatement() = default; // holds nothing until a prepared one is moved in
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    ~SqliteStatement();

    // Runs to completion; failures carry SQLite's message.
    Status Execute(std::initializer_list<SqliteParameter> parameters = {});
    // The first row, or nothing when the statement yields none.
    Result<std::optional<SqliteRow>> QueryRow(std::initializer_list<SqliteParameter> parameters = {});
    // Every row the statement yields.
    Result<std::vector<SqliteRow>> QueryRows(std::initializer_list<SqliteParameter> parameters = {});

private:
    SqliteStatement(sqlite3* connection, sqlite3_stmt* statement);
    Status Bind(std::initializer_list<SqliteParameter> parameters);
    SqliteRow ReadRow() const;
    Status FailAndReset();

    sqlite3* _connection = nullptr;
    sqlite3_stmt* _statement = nullptr;
};

// SQLite's message for the connection's last error, with the system error when there is one.
std::string SqliteErrorText(sqlite3* connection);

} // namespace engine
