/*
 * Keeps numbers and bools in SQLite as rows of kind and 64-bit value, with a second table for
 * staged texts. Saves and staged texts go through SaveWith, which runs a prepared statement and,
 * when that fails, has Retry empty the log and write again. Inside a batch the writes are also
 * remembered in _writes, because a retry rolls the transaction back and must replay it from the
 * start. SQLite can end a transaction by itself after an error, so _batch is tracked apart from
 * SQLite's own state. Loads go through Peek, which judges the row, and then narrow the value.
 */
#include "engine/store/save_store.h"

#include <limits>
#include <variant>
#include <vector>
#include <utility>

#include "engine/core/log.h"
#include <sqlite3.h>

#include "engine/store/sqlite_database.h"

namespace engine {
namespace {

// Exists relies on this ending in '=', a byte it can raise by one to get the end of its search
// range.
constexpr std::string_view kTagSeparator = "?tag=";

// Files made before the staged texts existed get the table when they are opened.
#define STAGED_TEXTS_SQL "CREATE TABLE IF NOT EXISTS staged_texts(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)"

// The type a value was saved as, so a load of another type can tell what it reads.
enum class SavedKind : std::int64_t { Int = 1, Long = 2, Bool = 3 };

// The probe names only save_values, because it is prepared before Open adds staged_texts to a file
// that lacks it. The version must match the file's exactly, so raising it would shut out files
// already made.
const SqliteSchema kSaveSchema{
    .applicationId = 0x494d5356, // "IMSV"
    .version = 1,
    .createSql = "CREATE TABLE save_values(identifier TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                 "value INTEGER NOT NULL) WITHOUT ROWID; " STAGED_TEXTS_SQL,
    .probeSql = "SELECT identifier, kind, value FROM save_values LIMIT 0",
};

struct SavedValue {
    SavedKind kind;
    std::int64_t value;
};

// A write of the open batch, kept to write the batch again after a checkpoint.
struct BatchWrite {
    // Points at a statement member of Impl, which stays at one heap address for the life of the
    // store.
    SqliteStatement* statement;
    std::string key;
    // Which alternative is held decides in Execute whether three parameters are bound or two.
    std::variant<std::int64_t, std::string> second; // the kind of a value, or a staged text
    // Not bound for a staged text, which passes 0 here.
    std::int64_t value;
};

// Refuses to narrow rather than wrap: 2147483647 comes back unchanged, 2147483648 gives nothing.
std::optional<std::int32_t> AsInt(const SavedValue& saved) {
    if (saved.value < std::numeric_limits<std::int32_t>::min() || saved.value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(saved.value);
}

// A stored 2 gives nothing instead of counting as true.
std::optional<bool> AsBool(const SavedValue& saved) {
    if (saved.value != 0 && saved.value != 1) return std::nullopt;
    return saved.value == 1;
}

} // namespace

class SaveStore::Impl {
public:
    // Failed means that a save and its retry both failed: further saves are refused until
    // CommitBatch or RollbackBatch ends the batch.
    enum class Batch { None, Open, Failed };

    // Declared ahead of the statements, so they are destroyed first and the connection they were
    // prepared on goes last.
    std::unique_ptr<SqliteDatabase> _database;
    SqliteStatement _upsert;
    SqliteStatement _select;
    SqliteStatement _anyInRange;
    SqliteStatement _stage;
    SqliteStatement _staged;
    SqliteStatement _clearStaged;
    SqliteStatement _begin;
    SqliteStatement _commit;
    SqliteStatement _rollback;
    Batch _batch = Batch::None;
    // In the order they were made, which the replay must keep: a later save of the same identifier
    // has to win. Emptied when the batch ends.
    std::vector<BatchWrite> _writes;
    // Set by failures and not cleared by a success, so it can be true although the retry then
    // worked.
    bool _lastFailureForSpace = false;

    Status Save(std::string_view identifier, SavedKind kind, std::int64_t value);
    // One write of a batch (or on its own); a failure inside a batch fails the batch.
    Status SaveWith(BatchWrite write);
    std::optional<SavedValue> Load(std::string_view identifier);
    Stored Peek(std::string_view identifier);
    void Rollback();
    static Status Execute(const BatchWrite& write);
    // After a failed write or commit: checkpoint, then the whole batch again (or the single
    // write outside a batch).
    Status Retry(const BatchWrite* single);
    Status Commit();
    // While writes keep failing (a full disk), only the first failure is logged; the rest are
    // returned as they are, until a write works again.
    Status WriteFailed(std::string_view action, std::string_view cause) {
        // Builds the same text as SqliteDatabase::Fail, but without its log entry.
        if (_failing) return Status::Fail(_database->File().string() + ": " + std::string(action) + ": " + std::string(cause));
        _failing = true;
        return _database->Fail(action, cause);
    }
    Status Succeeded(Status ok) {
        _failing = false;
        return ok;
    }
    // Shared by saves and commits, so a success of either makes the next failure logged again.
    bool _failing = false;
};

// The order of the values must match ?1, ?2 and ?3 in the SQL that Open prepares for the
// statement.
Status SaveStore::Impl::Execute(const BatchWrite& write) {
    if (const auto* kind = std::get_if<std::int64_t>(&write.second))
        return write.statement->Execute({write.key, *kind, write.value});
    return write.statement->Execute({write.key, std::string_view(std::get<std::string>(write.second))});
}

// A null `single` means the whole batch. On success a batch is left in a new open transaction,
// ready for more saves or a commit; on failure the caller has to mark or roll back the batch.
Status SaveStore::Impl::Retry(const BatchWrite* single) {
    // Read first, because the rollback and the checkpoint below replace the connection's last
    // error.
    _lastFailureForSpace = _database->LastErrorWasSpace();
    const bool batch = single == nullptr;
    // SQLite refuses a checkpoint while this connection holds a write transaction, so the batch
    // has to go first. The failure may already have ended the transaction, and ROLLBACK without
    // one is itself an error.
    if (batch && _database->InTransaction()) (void)_rollback.Execute();
    if (Status folded = _database->Checkpoint(); !folded) return folded;
    if (!batch) return Execute(*single);
    if (Status begun = _begin.Execute(); !begun) return begun;
    for (const BatchWrite& write : _writes)
        if (Status again = Execute(write); !again) return again;
    return Status::Ok();
}

// Ends the batch whatever happens: it is either committed, at the first or second try, or rolled
// back with its writes forgotten.
Status SaveStore::Impl::Commit() {
    Status committed = _commit.Execute();
    if (!committed) {
        committed = Retry(nullptr);
        // The replay only fills a new transaction; it still needs a COMMIT of its own.
        if (committed) committed = _commit.Execute();
    }
    if (committed) {
        _batch = Batch::None;
        _writes.clear();
        return Succeeded(committed);
    }
    // Has to come before Rollback, whose statement would overwrite the error being asked about.
    _lastFailureForSpace = _database->LastErrorWasSpace();
    Rollback();
    return WriteFailed("cannot commit the batch (rolled back)", committed.Message());
}

Status SaveStore::Impl::Save(std::string_view identifier, SavedKind kind, std::int64_t value) {
    return SaveWith(BatchWrite{&_upsert, std::string(identifier), static_cast<std::int64_t>(kind), value});
}

Status SaveStore::Impl::SaveWith(BatchWrite write) {
    // Copies the key, since `write` may have been moved into _writes by the time the message is
    // built.
    const auto action = [identifier = write.key] { return "cannot save '" + identifier + "'"; };
    // Once a save in the batch failed, SQLite may have rolled the transaction back; saving on
    // would commit the rest one by one and break the batch's all-or-nothing promise.
    if (_batch == Batch::Failed) return WriteFailed(action(), "an earlier save of this batch failed");
    if (_batch == Batch::Open && !_database->InTransaction()) {
        _batch = Batch::Failed;
        return _database->Fail(action(), "the batch's transaction was rolled back");
    }
    Status saved = Execute(write);
    const bool inBatch = _batch == Batch::Open;
    // Kept even when it has just failed, so that the replay includes it: if A and B were saved and
    // C failed, Retry writes A, B and C.
    if (inBatch) _writes.push_back(std::move(write));
    if (saved) return Succeeded(saved);
    // In a batch `write` has been moved from, so only a lone write may be passed on.
    saved = Retry(inBatch ? nullptr : &write);
    if (saved) return Succeeded(saved);
    _lastFailureForSpace = _database->LastErrorWasSpace();
    // The transaction may still be open here; it is left for CommitBatch or RollbackBatch to end.
    if (inBatch) _batch = Batch::Failed;
    return WriteFailed(action(), saved.Message());
}

// Tells three cases apart: no row is Missing, a failed query or a malformed row is Unreadable, and
// otherwise the state names the saved type.
SaveStore::Stored SaveStore::Impl::Peek(std::string_view identifier) {
    Result<std::optional<SqliteRow>> row = _select.QueryRow({identifier});
    if (!row) {
        (void)_database->Fail("cannot load '" + std::string(identifier) + "'", row.Message());
        return {Stored::State::Unreadable, 0};
    }
    if (!row.Value()) return {};
    const SqliteRow& columns = *row.Value();
    const auto* kind = std::get_if<std::int64_t>(&columns.at(0));
    const auto* value = std::get_if<std::int64_t>(&columns.at(1));
    // Also guards the index below: kind 3 picks the last entry, while 0 or 4 would fall outside
    // the array.
    if (!kind || !value || *kind < static_cast<std::int64_t>(SavedKind::Int) || *kind > static_cast<std::int64_t>(SavedKind::Bool))
        return {Stored::State::Unreadable, 0};
    // Must follow the numbering of SavedKind, which starts at 1.
    constexpr Stored::State kStates[] = {Stored::State::Int, Stored::State::Long, Stored::State::Bool};
    return {kStates[*kind - 1], *value};
}

// Gives nothing both for a missing and for an unreadable value; a caller that must tell them apart
// needs Peek.
std::optional<SavedValue> SaveStore::Impl::Load(std::string_view identifier) {
    const Stored stored = Peek(identifier);
    switch (stored.state) {
    case Stored::State::Missing: return std::nullopt;
    case Stored::State::Unreadable:
        (void)_database->Fail("cannot load '" + std::string(identifier) + "'", "the stored value is malformed");
        return std::nullopt;
    case Stored::State::Int: return SavedValue{SavedKind::Int, stored.value};
    case Stored::State::Long: return SavedValue{SavedKind::Long, stored.value};
    case Stored::State::Bool: return SavedValue{SavedKind::Bool, stored.value};
    }
    return std::nullopt;
}

// Works in any batch state, also with no batch open or when SQLite has already dropped the
// transaction; then only the bookkeeping is reset.
void SaveStore::Impl::Rollback() {
    _writes.clear();
    if (_database->InTransaction()) {
        if (Status rolledBack = _rollback.Execute(); !rolledBack)
            (void)_database->Fail("cannot roll the batch back", rolledBack.Message());
    }
    _batch = Batch::None;
}

Result<std::unique_ptr<SaveStore>> SaveStore::Open(const std::filesystem::path& databaseFile) {
    Result<std::unique_ptr<SqliteDatabase>> database = SqliteDatabase::Open(databaseFile, kSaveSchema);
    if (!database) return Status::Fail(database.Message());
    auto impl = std::make_unique<Impl>();
    impl->_database = std::move(database.Value());
    // Has to run before PrepareAll, because SQLite cannot prepare a statement on a table that does
    // not exist. Where the table is already there, this changes nothing.
    if (Result<SqliteStatement> staging = impl->_database->Prepare(STAGED_TEXTS_SQL); !staging) {
        return Status::Fail(staging.Message());
    } else if (Status made = staging->Execute(); !made) {
        return impl->_database->Fail("cannot add the staged texts", made.Message());
    }
    // Saving an identifier again replaces kind and value together, so an int later saved as a bool
    // reads back as a bool. BEGIN IMMEDIATE takes the write lock at once instead of at the batch's
    // first save.
    const Status prepared = impl->_database->PrepareAll({
        {&impl->_upsert, "INSERT INTO save_values(identifier, kind, value) VALUES(?1, ?2, ?3) "
                         "ON CONFLICT(identifier) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
        {&impl->_select, "SELECT kind, value FROM save_values WHERE identifier = ?1"},
        {&impl->_anyInRange, "SELECT 1 FROM save_values WHERE identifier >= ?1 AND identifier < ?2 LIMIT 1"},
        {&impl->_stage, "INSERT INTO staged_texts(key, value) VALUES(?1, ?2) "
                        "ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
        {&impl->_staged, "SELECT key, value FROM staged_texts ORDER BY rowid"},
        {&impl->_clearStaged, "DELETE FROM staged_texts"},
        {&impl->_begin, "BEGIN IMMEDIATE"},
        {&impl->_commit, "COMMIT"},
        {&impl->_rollback, "ROLLBACK"},
    });
    if (!prepared) return prepared;
    // The constructor is private, which rules out std::make_unique.
    return std::unique_ptr<SaveStore>(new SaveStore(std::move(impl)));
}

SaveStore::SaveStore(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}

SaveStore::~SaveStore() {
    // A failed batch counts here too, as its transaction may still be open.
    if (_impl->_batch != Impl::Batch::None) {
        Log::Warning(_impl->_database->File().string() + ": closed inside a batch; its saves are dropped");
        _impl->Rollback();
    }
}

// Joins the parts as they are, with no escaping: "slot1" and "hp" give "slot1?tag=hp".
std::string SaveStore::Identifier(std::string_view file, std::string_view tag) {
    std::string identifier;
    identifier.reserve(file.size() + kTagSeparator.size() + tag.size());
    identifier.append(file).append(kTagSeparator).append(tag);
    return identifier;
}

bool SaveStore::Exists(std::string_view file) const {
    // Every identifier that starts with the prefix sorts in [prefix, prefix with its last byte
    // raised); a range uses the key's index and, unlike LIKE, knows no wildcards.
    const std::string prefix = Identifier(file, "");
    // For "slot1" the range runs from "slot1?tag=" up to, but not including, "slot1?tag>". It
    // holds "slot1?tag=hp" and leaves out "slot10?tag=hp", which sorts before it.
    std::string end = prefix;
    end.back() = static_cast<char>(end.back() + 1);
    Result<std::optional<SqliteRow>> row = _impl->_anyInRange.QueryRow({prefix, end});
    // A failed lookup is logged and also answers false, so false alone does not prove that nothing
    // is stored.
    if (!row) {
        (void)_impl->_database->Fail("cannot look up '" + std::string(file) + "'", row.Message());
        return false;
    }
    return row.Value().has_value();
}

Status SaveStore::SaveInt(std::string_view identifier, std::int32_t value) {
    return _impl->Save(identifier, SavedKind::Int, value);
}

Status SaveStore::SaveLong(std::string_view identifier, std::int64_t value) {
    return _impl->Save(identifier, SavedKind::Long, value);
}

Status SaveStore::SaveBool(std::string_view identifier, bool value) {
    return _impl->Save(identifier, SavedKind::Bool, value ? 1 : 0);
}

SaveStore::Stored SaveStore::Peek(std::string_view identifier) const { return _impl->Peek(identifier); }

// Outside a batch the text would commit by itself, apart from the saves it belongs to. A failed
// batch gets past this check but is refused by SaveWith.
Status SaveStore::StageText(std::string_view key, std::string_view value) {
    if (!InBatch()) return _impl->_database->Fail("cannot stage '" + std::string(key) + "'", "no batch is open");
    return _impl->SaveWith(BatchWrite{&_impl->_stage, std::string(key), std::string(value), 0});
}

// Texts come in the order their keys were first staged; staging a key again changes its value but
// keeps its place. Called inside a batch, this also returns texts not yet committed.
Result<std::vector<std::pair<std::string, std::string>>> SaveStore::StagedTexts() const {
    Result<std::vector<SqliteRow>> rows = _impl->_staged.QueryRows();
    if (!rows) return _impl->_database->Fail("cannot read the staged texts", rows.Message());
    std::vector<std::pair<std::string, std::string>> texts;
    for (SqliteRow& row : rows.Value()) {
        auto* key = std::get_if<std::string>(&row.at(0));
        auto* value = std::get_if<std::string>(&row.at(1));
        // A row whose key or value is not text is left out without an error.
        if (key && value) texts.emplace_back(std::move(*key), std::move(*value));
    }
    return texts;
}

// Runs the delete directly, with no retry and no entry in _writes. When it fails the texts stay
// and will be read again, so applying them must bear repeating.
Status SaveStore::ClearStagedTexts() {
    Status cleared = _impl->_clearStaged.Execute();
    return cleared ? cleared : _impl->_database->Fail("cannot clear the staged texts", cleared.Message());
}

// The saved type does not matter as long as the number fits: a stored true loads as 1.
std::optional<std::int32_t> SaveStore::LoadInt(std::string_view identifier) const {
    const std::optional<SavedValue> saved = _impl->Load(identifier);
    return saved ? AsInt(*saved) : std::nullopt;
}

std::optional<std::int64_t> SaveStore::LoadLong(std::string_view identifier) const {
    const std::optional<SavedValue> saved = _impl->Load(identifier);
    return saved ? std::optional<std::int64_t>(saved->value) : std::nullopt;
}

std::optional<bool> SaveStore::LoadBool(std::string_view identifier) const {
    const std::optional<SavedValue> saved = _impl->Load(identifier);
    return saved ? AsBool(*saved) : std::nullopt;
}

Status SaveStore::BeginBatch() {
    if (_impl->_batch != Impl::Batch::None) return _impl->_database->Fail("cannot begin a batch", "a batch is already open");
    // The state changes only after BEGIN has worked, so a failure here leaves no batch to roll
    // back.
    if (Status begun = _impl->_begin.Execute(); !begun) return _impl->_database->Fail("cannot begin a batch", begun.Message());
    _impl->_batch = Impl::Batch::Open;
    return Status::Ok();
}

// No batch is open after this returns, whether it succeeded or not, so a caller need not roll back
// after a failure.
Status SaveStore::CommitBatch() {
    switch (_impl->_batch) {
    case Impl::Batch::None: return _impl->_database->Fail("cannot commit", "no batch is open");
    case Impl::Batch::Failed:
        _impl->Rollback();
        return _impl->_database->Fail("cannot commit", "a save of the batch failed; the batch was rolled back");
    case Impl::Batch::Open: break;
    }
    return _impl->Commit();
}

void SaveStore::RollbackBatch() { _impl->Rollback(); }

// Stays true for a failed batch until it is committed or rolled back.
bool SaveStore::InBatch() const { return _impl->_batch != Impl::Batch::None; }

// The copy reads through the store's own connection. SQLite copies nothing while that connection
// is writing, so steps taken inside a batch that has saved make no progress.
Result<std::unique_ptr<SqliteBackup>> SaveStore::StartBackup(const std::filesystem::path& destination) {
    return _impl->_database->StartBackup(destination);
}

// Needs no open store and logs nothing; failures are only returned. Because the file is opened as
// immutable, SQLite ignores a log beside it and sees just what the main file holds.
Result<SaveStore::Stored> SaveStore::PeekFile(const std::filesystem::path& databaseFile, std::string_view identifier) {
    const std::string uri = "file:" + databaseFile.string() + "?mode=ro&immutable=1";
    sqlite3* db = nullptr;
    Stored stored;
    int rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc == SQLITE_OK) {
        Result<SqliteStatement> select = SqliteStatement::Prepare(db, "SELECT kind, value FROM save_values WHERE identifier = ?1");
        if (!select) {
            rc = SQLITE_ERROR;
        } else if (Result<std::optional<SqliteRow>> row = select->QueryRow({identifier}); !row) {
            rc = SQLITE_ERROR;
        } else if (row.Value()) {
            const auto* kind = std::get_if<std::int64_t>(&row.Value()->at(0));
            const auto* value = std::get_if<std::int64_t>(&row.Value()->at(1));
            // Stored::State lists Missing and Unreadable first, so a kind is shifted by one: kind
            // 1 becomes 2, which is Int, and kind 3 becomes 4, which is Bool.
            stored.state = kind && value && *kind >= 1 && *kind <= 3 ? static_cast<Stored::State>(*kind + 1) : Stored::State::Unreadable;
            stored.value = value ? *value : 0;
        }
    }
    // Must be read before the close, which frees the handle. The close also runs after a failed
    // open, since SQLite usually hands back a handle even then.
    const std::string why = SqliteErrorText(db);
    sqlite3_close_v2(db);
    if (rc != SQLITE_OK) return Result<Stored>::Fail(databaseFile.string() + ": cannot read: " + why);
    return stored;
}

// A failed batch blocks this as well, until it has been ended.
Status SaveStore::Checkpoint() {
    if (InBatch()) return _impl->_database->Fail("cannot checkpoint", "a batch is open");
    return _impl->_database->Checkpoint();
}

bool SaveStore::LastWriteFailedForSpace() const { return _impl->_lastFailureForSpace; }

} // namespace engine
