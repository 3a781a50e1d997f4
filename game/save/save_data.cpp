#include "game/save/save_data.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/log.h"
#include "engine/store/stores.h"
#include "game/data/game_data_manager.h"
#include "game/frame/event_manager.h"
#include "game/frame/event_update_currency.h"
#include "game/save/boss_stage_range.h"
#include "game/save/cloud_preferences.h"
#include "game/save/cloud_save_string.h"
#include "game/save/save_tag_reader.h"
#include "game/save/save_tag_writer.h"

namespace game {
namespace {

using Limits = std::numeric_limits<std::int64_t>;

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
    if (GameDataManager* data = GameDataManager::instance()) data->SetCostumeOwnership(this);
    // Failures are logged where they happen; play goes on with the state in memory.
    [[maybe_unused]] const engine::Status started =
        engine::Stores::Save().Exists(filename) ? LoadData() : InitFirst();
}

void SaveData::OnDestroy() {
    if (_instance.Get() != this) return;
    _instance.Reset();
    if (GameDataManager* data = GameDataManager::instance()) data->SetCostumeOwnership(nullptr);
}

engine::Status SaveData::InitFirst() {
    State() = SaveState();
    InitClothHairInventory();
    return Persist("InitFirst", [this](SaveTagWriter& writer) {
        SaveState::Visit(State(), SaveOrder::InitFirst, writer);
    });
}

engine::Status SaveData::LoadData() {
    SaveState loaded;
    SaveTagReader reader(engine::Stores::Save(), filename);
    SaveState::Visit(loaded, SaveOrder::LoadData, reader);
    ClampBossStage(loaded);
    State() = loaded;
    InitClothHairInventory();
    engine::Status read = reader.Result();
    if (!read) LogError("LoadData", "the save file is incomplete", read.Message());
    return read;
}

engine::Status SaveData::TotalSaveData() {
    return Persist("TotalSaveData", [this](SaveTagWriter& writer) {
        SaveState::Visit(std::as_const(State()), SaveOrder::TotalSaveData, writer);
    });
}

// ---- Writing ------------------------------------------------------------------------------

template <typename Write>
engine::Status SaveData::Persist(std::string_view operation, Write&& write) {
    engine::SaveStore& store = engine::Stores::Save();
    SaveTagWriter writer(store, filename);
    engine::Status saved = engine::Status::Ok();
    if (InBatch()) {
        write(writer);
        saved = writer.Result();
        if (!saved) _batchFailed = true;
    } else {
        saved = engine::WriteBatch(store, [&] {
            write(writer);
            return writer.Result();
        });
    }
    if (!saved) LogError(operation, "not saved", saved.Message());
    return saved;
}

template <typename T>
void SaveData::RememberForBatch(T& field) {
    if (InBatch()) _batchUndo.push_back([&field, before = field] { field = before; });
}

template <typename T>
void SaveData::Change(std::string_view operation, T& field, T value, const SaveTag& tag) {
    RememberForBatch(field);
    const T before = std::exchange(field, value);
    if (Persist(operation, [&](SaveTagWriter& writer) { writer(tag, field); })) return;
    field = before;
}

void SaveData::ChangeCurrency(std::string_view operation, std::int64_t& field, std::int64_t value,
                              const SaveTag& tag) {
    RememberForBatch(field);
    if (InBatch()) _batchTouchedCurrency = true;
    const std::int64_t before = std::exchange(field, value);
    PublishCurrency();
    if (Persist(operation, [&](SaveTagWriter& writer) { writer(tag, field); })) return;
    field = before;
    PublishCurrency();
}

engine::Status SaveData::Batch(std::string_view operation, const std::function<bool()>& body) {
    if (InBatch()) {
        ++_batchDepth;
        const bool kept = body();
        --_batchDepth;
        if (!kept) _batchFailed = true;
        return kept && !_batchFailed ? engine::Status::Ok() : engine::Status::Fail("the batch is abandoned");
    }
    engine::SaveStore& store = engine::Stores::Save();
    if (engine::Status begun = store.BeginBatch(); !begun) {
        LogError(operation, "not saved", begun.Message());
        return begun;
    }
    _batchDepth = 1;
    _batchFailed = false;
    _batchTouchedCurrency = false;
    const bool kept = body();
    _batchDepth = 0;

    engine::Status result = engine::Status::Ok();
    if (!kept || _batchFailed) {
        store.RollbackBatch();
        result = engine::Status::Fail(kept ? "a write of the batch failed" : "the batch is abandoned");
    } else if (result = store.CommitBatch(); !result) {
        LogError(operation, "not saved", result.Message());
    }
    if (!result) UndoBatch();
    _batchUndo.clear();
    return result;
}

void SaveData::UndoBatch() {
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
    ChangeCurrency("AddWeaponBox", _weaponBox, SaturatingAdd(_weaponBox, add), "_bluePosion");
}

void SaveData::RemoveWeaponBox(std::int64_t add) {
    ChangeCurrency("RemoveWeaponBox", _weaponBox, std::max<std::int64_t>(0, SaturatingSubtract(_weaponBox, add)),
                   "_bluePosion");
}

// ---- Stage and boss -----------------------------------------------------------------------

int SaveData::NextStage() {
    Change("NextStage", Stage, Stage + 1, "Stage");
    return Stage;
}

void SaveData::SetBossChallenge(bool bossChallenge) {
    RememberForBatch(BossChallenge);
    RememberForBatch(Stage);
    const int challengeBefore = std::exchange(BossChallenge, bossChallenge ? 1 : 0);
    const int stageBefore = std::exchange(Stage, Stage + (bossChallenge ? -1 : 1));
    const auto write = [this](SaveTagWriter& writer) {
        writer("BossChallenge", BossChallenge);
        writer("Stage", Stage);
    };
    if (Persist("SetBossChallenge", write)) return;
    BossChallenge = challengeBefore;
    Stage = stageBefore;
}

void SaveData::NextBossStage() {
    // The last boss stage stays the last: one more would take the boss's health past 32 bits.
    SetTempData(eTempData::BossStage, std::min(GetBossStage() + 1, BossStageRange::kMax));
}

void SaveData::ClampBossStage(SaveState& state) {
    int& bossStage = state.ListTemp[static_cast<int>(eTempData::BossStage)];
    bossStage = BossStageRange::Clamp(bossStage);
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

void SaveData::InitClothHairInventory() {
    BeforeSelectCloth = CurrentSelectCloth;
    BeforeSelectHair = CurrentSelectHair;
}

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
    Change("SaveAddEnchant", level, level + 1, SaveTag(MemberTag(type)));
}

void SaveData::SaveAddMercenary(eMercenary type) {
    int& level = DicMercenaryData[type];
    Change("SaveAddMercenary", level, level + 1, SaveTag(MemberTag(type)));
}

void SaveData::UseAdsFreeGold() { Change("UseAdsFreeGold", AdsFreeGold, 0, "AdsFreeGold"); }

void SaveData::UseAdsFreeExp() { Change("UseAdsFreeExp", AdsFreeExp, 0, "AdsFreeExp"); }

void SaveData::UseAdsFreeSppedUp() { Change("UseAdsFreeSppedUp", AdsFreeSppedUp, 0, "AdsFreeSppedUp"); }

void SaveData::SetTempData(eTempData type, int data) {
    const int index = static_cast<int>(type);
    Change("SetTempData", ListTemp[index], data, SaveTag("ListTemp", index));
}

void SaveData::AddTempData(eTempData type) { SetTempData(type, GetTempData(type) + 1); }

// ---- Cloud string -------------------------------------------------------------------------

std::string SaveData::GetCloudSaveData() const { return CloudSaveString::Write(State(), CloudPreferences::Read()); }

engine::Status SaveData::LoadCloudData(std::string_view data) {
    engine::Result<CloudSaveString::Parsed> parsed = CloudSaveString::Parse(data);
    if (!parsed) {
        LogError("LoadCloudData", "the cloud string is refused, nothing changed", parsed.Message());
        return engine::Status::Fail("the cloud string is refused: " + parsed.Message());
    }
    const CloudPreferences::Snapshot preferencesBefore = CloudPreferences::Take();
    if (engine::Status stored = CloudPreferences::Store(parsed->preferences); !stored) {
        CloudPreferences::Restore(preferencesBefore);
        LogError("LoadCloudData", "the preferences cannot be stored, nothing changed", stored.Message());
        return stored;
    }
    ClampBossStage(parsed->state);
    const SaveState before = State();
    State() = parsed->state;
    if (engine::Status saved = TotalSaveData(); !saved) {
        State() = before;
        CloudPreferences::Restore(preferencesBefore);
        return saved;
    }
    return engine::Status::Ok();
}

} // namespace game
