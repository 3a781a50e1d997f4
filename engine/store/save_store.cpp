#include "engine/store/save_store.h"

#include <limits>
#include <utility>

#include "engine/core/log.h"
#include "engine/store/sqlite_database.h"

namespace engine {
namespace {

constexpr std::string_view kTagSeparator = "?tag=";

// The type a value was saved as, so a load of another type can tell what it reads.
enum class SavedKind : std::int64_t { Int = 1, Long = 2, Bool = 3 };

const SqliteSchema kSaveSchema{
    .applicationId = 0x494d5356, // "IMSV"
    .version = 1,
    .createSql = "CREATE TABLE save_values(identifier TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                 "value INTEGER NOT NULL) WITHOUT ROWID",
    .probeSql = "SELECT identifier, kind, value FROM save_values LIMIT 0",
};

struct SavedValue {
    SavedKind kind;
    std::int64_t value;
};

std::optional<std::int32_t> AsInt(const SavedValue& saved) {
    if (saved.value < std::numeric_limits<std::int32_t>::min() || saved.value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(saved.value);
}

std::optional<bool> AsBool(const SavedValue& saved) {
    if (saved.value != 0 && saved.value != 1) return std::nullopt;
    return saved.value == 1;
}

} // namespace

class SaveStore::Impl {
public:
    enum class Batch { None, Open, Failed };

    std::unique_ptr<SqliteDatabase> _database;
    SqliteStatement _upsert;
    SqliteStatement _select;
    SqliteStatement _anyInRange;
    SqliteStatement _begin;
    SqliteStatement _commit;
    SqliteStatement _rollback;
    Batch _batch = Batch::None;

    Status Save(std::string_view identifier, SavedKind kind, std::int64_t value);
    std::optional<SavedValue> Load(std::string_view identifier);
    void Rollback();
};

Status SaveStore::Impl::Save(std::string_view identifier, SavedKind kind, std::int64_t value) {
    const auto action = [identifier] { return "cannot save '" + std::string(identifier) + "'"; };
    // Once a save in the batch failed, SQLite may have rolled the transaction back; saving on
    // would commit the rest one by one and break the batch's all-or-nothing promise.
    if (_batch == Batch::Failed) return _database->Fail(action(), "an earlier save of this batch failed");
    if (_batch == Batch::Open && !_database->InTransaction()) {
        _batch = Batch::Failed;
        return _database->Fail(action(), "the batch's transaction was rolled back");
    }
    Status saved = _upsert.Execute({identifier, static_cast<std::int64_t>(kind), value});
    if (saved) return saved;
    if (_batch == Batch::Open) _batch = Batch::Failed;
    return _database->Fail(action(), saved.Message());
}

std::optional<SavedValue> SaveStore::Impl::Load(std::string_view identifier) {
    Result<std::optional<SqliteRow>> row = _select.QueryRow({identifier});
    if (!row) {
        (void)_database->Fail("cannot load '" + std::string(identifier) + "'", row.Message());
        return std::nullopt;
    }
    if (!row.Value()) return std::nullopt;
    const SqliteRow& columns = *row.Value();
    const auto* kind = std::get_if<std::int64_t>(&columns.at(0));
    const auto* value = std::get_if<std::int64_t>(&columns.at(1));
    if (!kind || !value || *kind < static_cast<std::int64_t>(SavedKind::Int) || *kind > static_cast<std::int64_t>(SavedKind::Bool)) {
        (void)_database->Fail("cannot load '" + std::string(identifier) + "'", "the stored value is malformed");
        return std::nullopt;
    }
    return SavedValue{static_cast<SavedKind>(*kind), *value};
}

void SaveStore::Impl::Rollback() {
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
    const Status prepared = impl->_database->PrepareAll({
        {&impl->_upsert, "INSERT INTO save_values(identifier, kind, value) VALUES(?1, ?2, ?3) "
                         "ON CONFLICT(identifier) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
        {&impl->_select, "SELECT kind, value FROM save_values WHERE identifier = ?1"},
        {&impl->_anyInRange, "SELECT 1 FROM save_values WHERE identifier >= ?1 AND identifier < ?2 LIMIT 1"},
        {&impl->_begin, "BEGIN IMMEDIATE"},
        {&impl->_commit, "COMMIT"},
        {&impl->_rollback, "ROLLBACK"},
    });
    if (!prepared) return prepared;
    return std::unique_ptr<SaveStore>(new SaveStore(std::move(impl)));
}

SaveStore::SaveStore(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}

SaveStore::~SaveStore() {
    if (_impl->_batch != Impl::Batch::None) {
        Log::Warning(_impl->_database->File().string() + ": closed inside a batch; its saves are dropped");
        _impl->Rollback();
    }
}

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
    std::string end = prefix;
    end.back() = static_cast<char>(end.back() + 1);
    Result<std::optional<SqliteRow>> row = _impl->_anyInRange.QueryRow({prefix, end});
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
    if (Status begun = _impl->_begin.Execute(); !begun) return _impl->_database->Fail("cannot begin a batch", begun.Message());
    _impl->_batch = Impl::Batch::Open;
    return Status::Ok();
}

Status SaveStore::CommitBatch() {
    switch (_impl->_batch) {
    case Impl::Batch::None: return _impl->_database->Fail("cannot commit", "no batch is open");
    case Impl::Batch::Failed:
        _impl->Rollback();
        return _impl->_database->Fail("cannot commit", "a save of the batch failed; the batch was rolled back");
    case Impl::Batch::Open: break;
    }
    Status committed = _impl->_commit.Execute();
    if (committed) {
        _impl->_batch = Impl::Batch::None;
        return committed;
    }
    _impl->Rollback();
    return _impl->_database->Fail("cannot commit the batch (rolled back)", committed.Message());
}

void SaveStore::RollbackBatch() { _impl->Rollback(); }

bool SaveStore::InBatch() const { return _impl->_batch != Impl::Batch::None; }

} // namespace engine
