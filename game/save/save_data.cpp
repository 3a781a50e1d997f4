/*
 * Holds the player's state in memory, writes changes to the save store, and loads, exports and
 * replaces the state as a whole. A simple setter goes through Change or ChangeCurrency, which set
 * the field and call Persist; Batch groups several setters into one transaction that is kept or
 * undone together. When a write fails, memory is ahead of the store: _unsaved marks since when,
 * and until a write succeeds the attempts carry the whole state. Update repeats them at intervals.
 * Cloud strings and save codes are parsed completely before ReplaceState touches the state.
 */
#include "game/save/save_data.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/store/save_backups.h"
#include "engine/store/stores.h"
#include "game/data/game_data_manager.h"
#include "game/frame/event_manager.h"
#include "game/frame/event_update_currency.h"
#include "game/save/boss_stage_range.h"
#include "game/save/cloud_preferences.h"
#include "game/save/cloud_save_string.h"
#include "game/save/save_field_ranges.h"
#include "game/save/save_tag_reader.h"
#include "game/save/save_tag_writer.h"
#include "game/save/stored_times.h"

namespace game {
namespace {

using Limits = std::numeric_limits<std::int64_t>;

// Addition overflows only when both operands have the same sign, so the sign of b picks the limit:
// max + 1 stays at max, min + -1 at min.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? Limits::max() : Limits::min();
}

std::int64_t SaturatingSubtract(std::int64_t a, std::int64_t b) {
    std::int64_t difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b > 0 ? Limits::min() : Limits::max();
}

void LogError(std::string_view operation, std::string_view what, std::string_view cause) {
    std::string line = "SaveData.";
    line.append(operation).append(": ").append(what).append(": ").append(cause);
    engine::Log::Error(line);
}

} // namespace

// ---- Start-up -----------------------------------------------------------------------------

void SaveData::Awake() {
    // The bus first: nothing may publish before it runs.
    EventManager::Instance().Init();
    _instance = this;
    StoredTimes::ForgetSession(); // a new run reads the times from the store
    if (GameDataManager* data = GameDataManager::instance()) data->SetCostumeOwnership(this);
    // Failures are logged where they happen; play goes on with the state in memory.
    [[maybe_unused]] const engine::Status started =
        engine::Stores::Save().Exists(filename) ? LoadData() : InitFirst();
    // Preferences of a cloud load that was cut short after its commit.
    [[maybe_unused]] const engine::Status applied = CloudPreferences::ApplyStaged();
}

void SaveData::OnDestroy() {
    // Only the registered instance clears the shared pointers; another one going away must not
    // unhook it.
    if (_instance.Get() != this) return;
    _instance.Reset();
    if (GameDataManager* data = GameDataManager::instance()) data->SetCostumeOwnership(nullptr);
}

engine::Status SaveData::InitFirst() {
    State() = SaveState();
    _kept.clear();
    InitClothHairInventory();
    return Persist("InitFirst", [this](SaveTagWriter& writer) {
        SaveState::Visit(State(), SaveOrder::InitFirst, writer);
    });
}

// Reads into a separate state and puts it in place even when some values failed, so play goes on
// with what could be read. The tags kept by the reader go into _kept, which later writers receive
// so that the unreadable stored values are left alone until Release drops the tag.
engine::Status SaveData::LoadData() {
    SaveState loaded;
    SaveTagReader reader(engine::Stores::Save(), filename, SaveFieldRanges::FromTables());
    SaveState::Visit(loaded, SaveOrder::LoadData, reader);
    State() = loaded;
    _kept = reader.KeptTags();
    reader.Report("SaveData.LoadData");
    InitClothHairInventory();
    engine::Status read = reader.Result();
    if (!read) LogError("LoadData", "the save file is incomplete", read.Message());
    return read;
}

engine::Status SaveData::TotalSaveData() {
    return Persist("TotalSaveData", [this](SaveTagWriter& writer) { WriteWholeState(writer); });
}

// ---- Writing ------------------------------------------------------------------------------

void SaveData::WriteWholeState(SaveTagWriter& writer) const {
    SaveState::Visit(State(), SaveOrder::TotalSaveData, writer);
    // The reward times set in this run go with the grants they belong to.
    StoredTimes::WriteSession(writer);
}

// Writes one change, or the whole state when older changes still wait. Inside a batch it only adds
// to the open transaction and leaves the outcome to Batch; outside, it runs its own transaction
// and reports to NoteWrite. The field must already hold its new value, because a whole-state write
// reads it from memory.
template <typename Write>
engine::Status SaveData::Persist(std::string_view operation, Write&& write) {
    engine::SaveStore& store = engine::Stores::Save();
    SaveTagWriter writer(store, filename, &_kept);
    if (InBatch()) {
        // Unsaved changes are written whole when the batch commits.
        if (!_unsaved) write(writer);
        if (writer.Result()) return engine::Status::Ok();
        // One failed write spoils the batch: Batch then rolls the store back but keeps the changes
        // in memory for a later whole write.
        _batchFailed = true;
        LogError(operation, "not saved", writer.Result().Message());
        return writer.Result();
    }
    // While older changes are unsaved, a single tag would land without them (the gold of a
    // purchase without the thing bought): the whole state goes instead.
    const bool whole = _unsaved.has_value();
    engine::Status saved = engine::WriteBatch(store, [&] {
        if (whole) WriteWholeState(writer);
        else write(writer);
        return writer.Result();
    });
    NoteWrite(operation, saved);
    return saved;
}

// Tracks whether memory is ahead of the store. Only the first failure and the recovery are logged,
// so retries don't fill the log; the cause is updated at each failure, since a write error can
// turn into a full disk.
void SaveData::NoteWrite(std::string_view operation, const engine::Status& saved) {
    _lastAttempt = engine::Time::UnscaledTime();
    if (saved) {
        if (_unsaved) {
            engine::Log::Info("SaveData." + std::string(operation) + ": saved again; nothing is lost since " +
                              _unsaved->ToIsoString());
            _unsaved.reset();
        }
        return;
    }
    if (!_unsaved) {
        _unsaved = engine::Clock::Now();
        LogError(operation, "not saved, kept in memory and retried", saved.Message());
    }
    _unsavedCause = engine::Stores::Save().LastWriteFailedForSpace() ? UnsavedCause::DiskFull : UnsavedCause::WriteError;
}

// Refuses inside a batch, whose commit takes the waiting changes along.
engine::Status SaveData::SaveUnsaved() {
    if (!_unsaved || InBatch()) return _unsaved ? engine::Status::Fail("a batch is open") : engine::Status::Ok();
    return Persist("SaveUnsaved", [this](SaveTagWriter& writer) { WriteWholeState(writer); });
}

void SaveData::Update() {
    if (_unsaved && engine::Time::UnscaledTime() - _lastAttempt >= kRetrySeconds) (void)SaveUnsaved();
    _backups.Tick(engine::Time::UnscaledTime());
}

// Copies the present value, so it must be called before the assignment. The undo holds a
// reference, and the field must stay in place until the batch ends.
template <typename T>
void SaveData::RememberForBatch(T& field) {
    if (InBatch()) _batchUndo.push_back([&field, before = field] { field = before; });
}

void SaveData::Release(const SaveTag& tag) {
    // A field the player changes is written from then on, over whatever could not be read.
    if (!_kept.empty()) _kept.erase(tag.Text());
}

// The order matters: the old value is recorded and the tag released before the assignment, and
// Persist comes last because it reads the field. Its status is dropped, since a failed write is
// logged there and retried from Update.
template <typename T>
void SaveData::Change(std::string_view operation, T& field, T value, const SaveTag& tag) {
    RememberForBatch(field);
    Release(tag);
    field = value;
    (void)Persist(operation, [&](SaveTagWriter& writer) { writer(tag, field); });
}

void SaveData::ChangeCurrency(std::string_view operation, std::int64_t& field, std::int64_t value,
                              const SaveTag& tag) {
    if (InBatch()) _batchTouchedCurrency = true;
    RememberForBatch(field);
    Release(tag);
    field = value;
    // Published before the write, so listeners follow memory even when the store fails; after an
    // abandoned batch UndoBatch publishes the old amounts again.
    PublishCurrency();
    (void)Persist(operation, [&](SaveTagWriter& writer) { writer(tag, field); });
}

// Runs `body` with its writes gathered in one store transaction; false from the body abandons the
// changes. Ok means that they stand in memory: if the store fails to take them, they wait for a
// retry and the caller still gets Ok. If the transaction cannot begin, the body is not run and
// nothing changes.
engine::Status SaveData::Batch(std::string_view operation, const std::function<bool()>& body) {
    if (InBatch()) {
        ++_batchDepth;
        const bool kept = body();
        --_batchDepth;
        // An inner batch has no transaction of its own, so giving it up gives up the outer one,
        // even when the outer body returns true.
        if (!kept) _batchAbandoned = true;
        return kept ? engine::Status::Ok() : engine::Status::Fail("the batch is abandoned");
    }
    engine::SaveStore& store = engine::Stores::Save();
    if (engine::Status begun = store.BeginBatch(); !begun) {
        LogError(operation, "not saved", begun.Message());
        return begun;
    }
    _batchDepth = 1;
    _batchFailed = false;
    _batchAbandoned = false;
    _batchTouchedCurrency = false;
    const bool kept = body() && !_batchAbandoned;
    _batchDepth = 0;

    engine::Status result = engine::Status::Ok();
    if (!kept) {
        store.RollbackBatch();
        UndoBatch();
        result = engine::Status::Fail("the batch is abandoned");
    } else {
        engine::Status saved = _batchFailed ? engine::Status::Fail("a write of the batch failed") : engine::Status::Ok();
        // Persist skipped the single writes while _unsaved was set, so without this the batch's
        // own changes would be missing from the commit.
        if (saved && _unsaved) {
            // Changes already waiting in memory commit with this batch, whole.
            SaveTagWriter writer(store, filename, &_kept);
            WriteWholeState(writer);
            saved = writer.Result();
        }
        if (saved) saved = store.CommitBatch();
        else store.RollbackBatch();
        // A batch that cannot be written stays whole in memory and is written, whole, later.
        NoteWrite(operation, saved);
    }
    // The reward times follow the body's verdict, not the store's, just as the fields do.
    StoredTimes::EndBatch(kept);
    _batchUndo.clear();
    return result;
}

void SaveData::UndoBatch() {
    // Newest first, so a field changed twice ends at its oldest value: after 3 to 4 to 5, the undo
    // sets 4 and then 3.
    for (auto undo = _batchUndo.rbegin(); undo != _batchUndo.rend(); ++undo) (*undo)();
    if (_batchTouchedCurrency) {
        PublishCurrency();
        RefreshDressingRoom();
    }
}

void SaveData::PublishCurrency() const {
    EventManager::Instance().Publish(Event_UpdateCurrency::Create(_gemCount, _goldCount, _weaponBox));
}

void SaveData::RefreshDressingRoom() {
    if (_dressingRoomRefresh) _dressingRoomRefresh();
}

// ---- Currencies ---------------------------------------------------------------------------

void SaveData::AddGold(std::int64_t add) {
    ChangeCurrency("AddGold", _goldCount, SaturatingAdd(_goldCount, add), "_goldCount");
}

void SaveData::SaveGold(std::int64_t total) { ChangeCurrency("SaveGold", _goldCount, total, "_goldCount"); }

void SaveData::AddGem(std::int64_t add) {
    ChangeCurrency("AddGem", _gemCount, SaturatingAdd(_gemCount, add), "_gemCount");
    RefreshDressingRoom();
}

void SaveData::SaveGem(std::int64_t total) {
    ChangeCurrency("SaveGem", _gemCount, total, "_gemCount");
    RefreshDressingRoom();
}

void SaveData::AddWeaponBox(std::int64_t add) {
    // The stored tag differs from the member's name; under another spelling, counts saved with
    // this one would not be found.
    ChangeCurrency("AddWeaponBox", _weaponBox, SaturatingAdd(_weaponBox, add), "_bluePosion");
}

// The count stops at zero: removing 5 from 3 gives 0, not -2.
void SaveData::RemoveWeaponBox(std::int64_t add) {
    ChangeCurrency("RemoveWeaponBox", _weaponBox, std::max<std::int64_t>(0, SaturatingSubtract(_weaponBox, add)),
                   "_bluePosion");
}

// ---- Stage and boss -----------------------------------------------------------------------

int SaveData::NextStage() {
    if (Stage < SaveFieldRanges::MAX_STAGE) Change("NextStage", Stage, Stage + 1, "Stage");
    return Stage;
}

// Starting a challenge steps back a stage and ending it steps forward: from stage 10, true gives
// 9, and false then gives 10 again. Both tags go out in one Persist call, because a flag saved
// without its stage would leave the player one stage off.
void SaveData::SetBossChallenge(bool bossChallenge) {
    RememberForBatch(BossChallenge);
    RememberForBatch(Stage);
    Release("BossChallenge");
    Release("Stage");
    BossChallenge = bossChallenge ? 1 : 0;
    Stage = std::clamp(Stage + (bossChallenge ? -1 : 1), 1, SaveFieldRanges::MAX_STAGE);
    (void)Persist("SetBossChallenge", [this](SaveTagWriter& writer) {
        writer("BossChallenge", BossChallenge);
        writer("Stage", Stage);
    });
}

void SaveData::NextBossStage() {
    // The last boss stage stays the last: one more would take the boss's health past 32 bits.
    SetTempData(eTempData::BossStage, std::min(GetBossStage() + 1, BossStageRange::kMax));
}


// ---- Weapon and costumes ------------------------------------------------------------------

void SaveData::SaveMyWeapon(int saveIndex) { Change("SaveMyWeapon", myWeapon, saveIndex, "myWeapon"); }

void SaveData::SaveViewWeapon(int saveIndex) { Change("SaveViewWeapon", viewWeapon, saveIndex, "viewWeapon"); }

void SaveData::SaveCurrentHair(int saveIndex) {
    Change("SaveCurrentHair", CurrentSelectHair, saveIndex, "CurrentSelectHair");
}

void SaveData::SaveCurrentCloth(int saveIndex) {
    Change("SaveCurrentCloth", CurrentSelectCloth, saveIndex, "CurrentSelectCloth");
}

// Needed after each replacement of the state, or the Before fields would still name the former
// costume.
void SaveData::InitClothHairInventory() {
    BeforeSelectCloth = CurrentSelectCloth;
    BeforeSelectHair = CurrentSelectHair;
}

// Contains comes first because the lookup expects a valid index; a value other than 1 counts as
// locked.
bool SaveData::IsUnlockHair(int index) const { return ListHair.Contains(index) && ListHair[index] == 1; }

bool SaveData::IsUnlockCloth(int index) const { return ListCloth.Contains(index) && ListCloth[index] == 1; }

void SaveData::SaveListHair(int index, int isGetItem) {
    if (ListHair.Contains(index)) Change("SaveListHair", ListHair[index], isGetItem, SaveTag("ListHair", index));
}

void SaveData::SaveListCloth(int index, int isGetItem) {
    if (ListCloth.Contains(index)) Change("SaveListCloth", ListCloth[index], isGetItem, SaveTag("ListCloth", index));
}

// ---- Enchantments, mercenaries, reward flags, counters ------------------------------------

void SaveData::SaveAddEnchant(eEnchantLevelData type) {
    int& level = DicEnchantLevelData[type];
    Change("SaveAddEnchant", level, std::min(level + 1, SaveFieldRanges::MAX_UPGRADE_LEVEL), SaveTag(MemberTag(type)));
}

void SaveData::SaveAddMercenary(eMercenary type) {
    int& level = DicMercenaryData[type];
    Change("SaveAddMercenary", level, std::min(level + 1, SaveFieldRanges::MAX_UPGRADE_LEVEL),
           SaveTag(MemberTag(type)));
}

void SaveData::UseAdsFreeGold() { Change("UseAdsFreeGold", AdsFreeGold, 0, "AdsFreeGold"); }

void SaveData::UseAdsFreeExp() { Change("UseAdsFreeExp", AdsFreeExp, 0, "AdsFreeExp"); }

void SaveData::UseAdsFreeSppedUp() { Change("UseAdsFreeSppedUp", AdsFreeSppedUp, 0, "AdsFreeSppedUp"); }

void SaveData::SetTempData(eTempData type, int data) {
    // The enumeration value becomes part of the stored tag, so its members must keep their
    // numbers.
    const int index = static_cast<int>(type);
    Change("SetTempData", ListTemp[index], data, SaveTag("ListTemp", index));
}

void SaveData::AddTempData(eTempData type) {
    const int value = GetTempData(type);
    if (value < std::numeric_limits<int>::max()) SetTempData(type, value + 1);
}

// ---- Cloud string -------------------------------------------------------------------------

std::string SaveData::GetCloudSaveData() const { return CloudSaveString::Write(State(), CloudPreferences::Read()); }

engine::Status SaveData::LoadCloudData(std::string_view data) {
    engine::Result<CloudSaveString::Parsed> parsed = CloudSaveString::Parse(data, SaveFieldRanges::FromTables());
    if (!parsed) {
        LogError("LoadCloudData", "the cloud string is refused, nothing changed", parsed.Message());
        return engine::Status::Fail("the cloud string is refused: " + parsed.Message());
    }
    return ReplaceState("LoadCloudData", parsed.Value(), {});
}

std::string SaveData::GetSaveCode() const {
    return SaveCode::Write(engine::Stores::Prefs().GetString(SaveCode::kNameKey), GetCloudSaveData());
}

engine::Status SaveData::ReadSaveCode(std::string_view code, SaveCode::Contents& contents) {
    return SaveCode::Read(code, SaveFieldRanges::FromTables(), contents);
}

engine::Status SaveData::ImportSaveCode(const SaveCode::Contents& contents) {
    // The state the import replaces stays within reach: a backup first, or no import.
    auto backup = engine::SaveBackups(engine::Stores::Folder()).Start(engine::Stores::Save(), engine::Clock::Now());
    // Step(-1) runs the copy to its end within this call. A failed start is turned into a failed
    // copy, so one check covers both.
    engine::Result<bool> copied = backup ? backup.Value()->Step(-1) : engine::Result<bool>::Fail(backup.Message());
    if (!copied) {
        LogError("ImportSaveCode", "no backup could be made, nothing changed", copied.Message());
        return engine::Status::Fail("no backup could be made first: " + copied.Message());
    }
    engine::SaveBackups(engine::Stores::Folder()).Prune();
    // The name lives in the preferences, so it is staged with the save and reaches them through
    // ApplyStaged.
    return ReplaceState("ImportSaveCode", contents.save, {{std::string(SaveCode::kNameKey), contents.name}});
}

engine::Status SaveData::ReplaceState(std::string_view operation, const CloudSaveString::Parsed& parsed,
                                      const std::vector<std::pair<std::string, std::string>>& staged) {
    if (InBatch()) return engine::Status::Fail("a load cannot join a batch");
    // The state and the preferences it carries commit as one transaction: the preferences are
    // staged in the save file and moved to their own store after the commit (or at the next
    // start, when the program dies in between).
    engine::SaveStore& store = engine::Stores::Save();
    const SaveState before = State();
    // WriteWholeState reads State(), so the new state goes in first, and `before` brings the old
    // one back if the write fails.
    State() = parsed.state;
    // Made without _kept, so the values the last load could not read are overwritten as well.
    SaveTagWriter writer(store, filename);
    engine::Status saved = engine::WriteBatch(store, [&] {
        WriteWholeState(writer);
        if (!writer.Result()) return writer.Result();
        // A short string may carry fewer than four preferences; the keys it lacks are not staged
        // and stay as they are.
        for (std::size_t i = 0; i < parsed.preferences.size(); ++i) {
            if (engine::Status put = store.StageText(CloudSaveString::PreferenceKeys[i], parsed.preferences[i]); !put)
                return put;
            // A reward's next time: the later of this device's and the copy's.
            if (engine::Status put = StoredTimes::AdoptLater(CloudSaveString::PreferenceKeys[i], parsed.preferences[i]); !put)
                return put;
        }
        for (const auto& [key, value] : staged)
            if (engine::Status put = store.StageText(key, value); !put) return put;
        return engine::Status::Ok();
    });
    // Tells StoredTimes whether the times adopted above stand or fall with the transaction.
    StoredTimes::EndBatch(saved.IsOk());
    if (!saved) {
        State() = before;
        LogError(operation, "not saved, nothing changed", saved.Message());
        return saved;
    }
    // The loaded state wins completely, over the values the load could not read too.
    _kept.clear();
    _unsaved.reset();
    InitClothHairInventory();
    PublishCurrency();
    // A failure here concerns the preferences only: the state is already committed, and the staged
    // texts wait for the next start.
    return CloudPreferences::ApplyStaged();
}

} // namespace game
