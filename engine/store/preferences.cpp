/*
 * Keeps int and string values in one SQLite table, through statements prepared once in Open. Both
 * setters share an upsert and both getters a select, with the stored kind checked after the read.
 * Getters cannot return an error, so a failed read goes to the database's Fail and then looks like
 * a missing key. Batch runs the caller's function inside a transaction on the same connection, and
 * a flag recognises nested calls.
 */
#include "engine/store/preferences.h"

#include <limits>
#include <utility>

#include "engine/store/sqlite_database.h"

namespace engine {
namespace {

// The value column has no declared type, so SQLite keeps each value's own kind: a text that
// looks like a number stays a text.
const SqliteSchema kPreferencesSchema{
    .applicationId = 0x494d5046, // "IMPF"
    .version = 1,
    .createSql = "CREATE TABLE preferences(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID",
    .probeSql = "SELECT key, value FROM preferences LIMIT 0",
};

// For messages only: quotes inside the key are not doubled, so the result must not go into SQL.
// The statements bind keys as parameters instead.
std::string Quoted(std::string_view key) { return "'" + std::string(key) + "'"; }

} // namespace

class Preferences::Impl {
public:
    // Declared first so that it is destroyed last, after the statements prepared on it.
    std::unique_ptr<SqliteDatabase> _database;
    SqliteStatement _upsert;
    SqliteStatement _select;
    SqliteStatement _delete;
    SqliteStatement _deleteAll;
    SqliteStatement _checkpoint;
    SqliteStatement _begin;
    SqliteStatement _commit;
    SqliteStatement _rollback;
    // True while the body of the outermost batch runs.
    bool _inBatch = false;

    Status Set(std::string_view key, SqliteParameter value);
    // The stored column, or nothing when the key is missing or cannot be read.
    std::optional<SqliteColumn> Get(std::string_view key);
};

Status Preferences::Impl::Set(std::string_view key, SqliteParameter value) {
    // Replaces the value together with its kind: after SetString on a key that held an int, GetInt
    // gives its fallback.
    Status saved = _upsert.Execute({key, value});
    return saved ? saved : _database->Fail("cannot set " + Quoted(key), saved.Message());
}

std::optional<SqliteColumn> Preferences::Impl::Get(std::string_view key) {
    Result<std::optional<SqliteRow>> row = _select.QueryRow({key});
    if (!row) {
        (void)_database->Fail("cannot read " + Quoted(key), row.Message());
        return std::nullopt;
    }
    if (!row.Value()) return std::nullopt;
    // The select names a single column, so the front of the row is the value.
    return std::move(row.Value()->front());
}

Result<std::unique_ptr<Preferences>> Preferences::Open(const std::filesystem::path& databaseFile) {
    Result<std::unique_ptr<SqliteDatabase>> database = SqliteDatabase::Open(databaseFile, kPreferencesSchema);
    if (!database) return Status::Fail(database.Message());
    auto impl = std::make_unique<Impl>();
    impl->_database = std::move(database.Value());
    // SQLite refuses to prepare a statement on a table that does not exist, so this has to follow
    // the opening with the schema.
    const Status prepared = impl->_database->PrepareAll({
        {&impl->_upsert, "INSERT INTO preferences(key, value) VALUES(?1, ?2) "
                         "ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
        {&impl->_select, "SELECT value FROM preferences WHERE key = ?1"},
        {&impl->_delete, "DELETE FROM preferences WHERE key = ?1"},
        {&impl->_deleteAll, "DELETE FROM preferences"},
        {&impl->_checkpoint, "PRAGMA wal_checkpoint(TRUNCATE)"},
        {&impl->_begin, "BEGIN IMMEDIATE"},
        {&impl->_commit, "COMMIT"},
        {&impl->_rollback, "ROLLBACK"},
    });
    if (!prepared) return prepared;
    // make_unique cannot reach the private constructor.
    return std::unique_ptr<Preferences>(new Preferences(std::move(impl)));
}

Preferences::Preferences(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}

// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares that class.
Preferences::~Preferences() = default;

// Widened to 64 bits, the integer kind GetInt looks for in the column.
Status Preferences::SetInt(std::string_view key, std::int32_t value) { return _impl->Set(key, std::int64_t{value}); }

Status Preferences::SetString(std::string_view key, std::string_view value) { return _impl->Set(key, value); }

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t fallback) const {
    const std::optional<SqliteColumn> value = _impl->Get(key);
    const auto* number = value ? std::get_if<std::int64_t>(&*value) : nullptr;
    // The column can hold 64-bit integers: a stored 3000000000 gives the fallback instead of a
    // wrapped negative number.
    if (!number || *number < std::numeric_limits<std::int32_t>::min() || *number > std::numeric_limits<std::int32_t>::max())
        return fallback;
    return static_cast<std::int32_t>(*number);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    std::optional<SqliteColumn> value = _impl->Get(key);
    auto* text = value ? std::get_if<std::string>(&*value) : nullptr;
    return text ? std::move(*text) : std::string(fallback);
}

// Either kind counts, so this can be true while GetInt or GetString still gives its fallback.
bool Preferences::HasKey(std::string_view key) const { return _impl->Get(key).has_value(); }

Status Preferences::DeleteKey(std::string_view key) {
    Status deleted = _impl->_delete.Execute({key});
    return deleted ? deleted : _impl->_database->Fail("cannot delete " + Quoted(key), deleted.Message());
}

Status Preferences::DeleteAll() {
    Status deleted = _impl->_deleteAll.Execute();
    return deleted ? deleted : _impl->_database->Fail("cannot delete every preference", deleted.Message());
}

Status Preferences::Flush() {
    // Every set is durable already; this folds the log into the main file, so the file alone
    // holds everything (before a backup, or when the platform pauses the program).
    Result<std::optional<SqliteRow>> row = _impl->_checkpoint.QueryRow();
    if (!row) return _impl->_database->Fail("cannot flush", row.Message());
    return Status::Ok();
}

Status Preferences::Batch(const std::function<Status()>& body) {
    // SQLite does not nest BEGIN, so an inner batch only runs its body. Its failure undoes nothing
    // by itself; the outer body must return that failure for the whole transaction to roll back.
    if (_impl->_inBatch) return body();
    // IMMEDIATE takes the write lock now, so a competing writer shows up here and not halfway
    // through the body.
    if (Status begun = _impl->_begin.Execute(); !begun) return _impl->_database->Fail("cannot begin a batch", begun.Message());
    _impl->_inBatch = true;
    Status result = body();
    _impl->_inBatch = false;
    if (result) {
        Status committed = _impl->_commit.Execute();
        if (committed) return committed;
        // Falls through to the rollback: a COMMIT that fails, for example on a busy database, can
        // leave the transaction open, and the next BEGIN would then fail.
        result = _impl->_database->Fail("cannot commit a batch", committed.Message());
    }
    (void)_impl->_rollback.Execute();
    // The rollback's own outcome is dropped, so the caller sees the failure that caused it.
    return result;
}

} // namespace engine
