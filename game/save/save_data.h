#pragma once
// The player's whole persistent state and the only way to change it. Every operation changes
// memory and writes the changed tags to "SavedData.txt" in the tagged save store before it
// returns, several tags as one batch. A write that fails (a full disk, an I/O error; the store
// has already retried it after a checkpoint) keeps the change in memory: the game plays on,
// UnsavedSince tells since when progress is not stored, and the whole state is written, as one
// transaction, by the next operation or by the retry every few seconds, until a write works.
// Currency operations also publish Event_UpdateCurrency (before the write).
//
// It also keeps the backups of the save store (SaveBackupSchedule) while it lives.
//
// Values the load cannot read (or finds out of range) stay in the file as they are: the game
// plays with the new-player value (or the clamped one) in memory, and only an operation that
// changes that very field writes over it.
//
// A scene component; its creation step starts the event bus, registers the instance and loads
// the save file or creates a new player. It also tells the data facade which costumes are owned.
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/status.h"
#include "game/data/e_enchant_level_data.h"
#include "game/data/e_mercenary.h"
#include "game/data/i_costume_ownership.h"
#include "game/save/e_temp_data.h"
#include "game/save/save_backup_schedule.h"
#include "game/save/save_code.h"
#include "game/save/save_state.h"
#include "game/save/save_tag_writer.h"

namespace game {

class SaveData final : public engine::Component, public SaveState, public ICostumeOwnership {
public:
    static constexpr std::string_view filename = "SavedData.txt";

    // The one SaveData, or nullptr while none lives.
    static SaveData* instance() { return _instance.Get(); }

    // The selection the dressing room returns to when it closes without a purchase; not saved.
    int BeforeSelectCloth = 0;
    int BeforeSelectHair = 0;

    // Start-up only. InitFirst writes the new player as one batch; LoadData reads every tag,
    // each checked against its range (SaveFieldRanges). Both log their failures (a missing tag
    // reads as 0, clamped into its range: a damaged file is not repaired).
    engine::Status InitFirst();
    engine::Status LoadData();
    // Rewrites every tag as one batch, except the tags kept as stored. On failure the file
    // keeps its previous state and the state waits in memory as unsaved.
    engine::Status TotalSaveData();

    // Since when changes are only in memory (nothing when everything is stored), and why.
    enum class UnsavedCause { DiskFull, WriteError };
    const std::optional<engine::DateTime>& UnsavedSince() const { return _unsaved; }
    UnsavedCause UnsavedBecause() const { return _unsavedCause; }
    // Writes the unsaved state now (Ok when nothing is unsaved).
    engine::Status SaveUnsaved();
    // Tags whose stored values could not be read, left untouched in the file.
    const std::set<std::string, std::less<>>& KeptTags() const { return _kept; }
    // Seconds between two attempts to write unsaved changes.
    static constexpr double kRetrySeconds = 5.0;

    // Currencies. Callers check affordability before SaveGold/SaveGem; no result is refused.
    // Sums saturate at the 64-bit limits instead of wrapping.
    void AddGold(std::int64_t add);
    void SaveGold(std::int64_t total);
    void AddGem(std::int64_t add);
    void SaveGem(std::int64_t total);
    void AddWeaponBox(std::int64_t add);
    // Never below 0.
    void RemoveWeaponBox(std::int64_t add);
    // Called after AddGem/SaveGem write, so the dressing room can refresh its affordable marks;
    // the menu sets it while it exists and clears it (nullptr) when it goes.
    static void SetDressingRoomRefresh(std::function<void()> refresh) { _dressingRoomRefresh = std::move(refresh); }

    // Stage and boss progress.
    int NextStage();
    // true: the player retreats from the boss to the stage before it; false: back to the boss.
    void SetBossChallenge(bool bossChallenge);
    int GetBossStage() const { return ListTemp[static_cast<int>(eTempData::BossStage)]; }
    // Up to BossStageRange::kMax.
    void NextBossStage();

    // Weapon and costumes.
    void SaveMyWeapon(int saveIndex);
    void SaveViewWeapon(int saveIndex);
    void SaveCurrentHair(int saveIndex);
    void SaveCurrentCloth(int saveIndex);
    void InitClothHairInventory();
    // False for an index the list does not hold (the data facade asks with table positions).
    bool IsUnlockHair(int index) const override;
    bool IsUnlockCloth(int index) const override;
    // 1 owned, 0 not; an index the list does not hold changes and writes nothing.
    void SaveListHair(int index, int isGetItem);
    void SaveListCloth(int index, int isGetItem);

    void SaveAddEnchant(eEnchantLevelData type);
    void SaveAddMercenary(eMercenary type);
    bool IsMaxLevel() const { return Level >= MAX_LEVEL; }

    // First-use flags of the reward buttons.
    void UseAdsFreeGold();
    void UseAdsFreeExp();
    void UseAdsFreeSppedUp();

    int GetTempData(eTempData type) const { return ListTemp[static_cast<int>(type)]; }
    void SetTempData(eTempData type, int data);
    void AddTempData(eTempData type);

    // Runs `body` as one durable batch: every operation it calls writes into one store
    // transaction, committed when `body` returns true. When `body` returns false, nothing of
    // it is stored and every field it changed is restored in memory (the currency totals are
    // published again); that is the only failure returned. When a write fails, the batch
    // stays whole in memory as unsaved and is written whole later (see UnsavedSince), with
    // anything else still waiting. A Batch inside a Batch joins the outer one; its false
    // fails the whole outer batch. Purchases, rewards and board changes go through here, so a
    // kill at any point leaves the state before or after, never half of it.
    engine::Status Batch(std::string_view operation, const std::function<bool()>& body);
    bool InBatch() const { return _batchDepth > 0; }

    // The cloud string of the current state and the four reward-timer preferences.
    std::string GetCloudSaveData() const;
    // Replaces the state (and the preferences the string carries) and rewrites every tag. A
    // string that is short of fields or holds an unparsable value is refused whole, and so is
    // a load whose writes fail: then nothing in memory, the file or the preferences changes,
    // and the returned failure says why (it is logged too).
    engine::Status LoadCloudData(std::string_view data);

    // The save code of the current state and the player's name (see SaveCode).
    std::string GetSaveCode() const;
    // Checks a pasted code whole, every field in range; nothing changes.
    static engine::Status ReadSaveCode(std::string_view code, SaveCode::Contents& contents);
    // Replaces the state, the four preferences and the player's name by a code read above,
    // all or nothing, after a backup of the state it replaces (no backup, no import).
    engine::Status ImportSaveCode(const SaveCode::Contents& contents);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    SaveState& State() { return *this; }
    const SaveState& State() const { return *this; }

    // Runs `write` on a tag writer inside one batch (or inside the open Batch); a failure is
    // logged naming the operation. While changes are unsaved it writes the whole state.
    template <typename Write>
    engine::Status Persist(std::string_view operation, Write&& write);
    void WriteWholeState(SaveTagWriter& writer) const;
    // Replaces the whole state and stages the texts that go with it, as one transaction.
    engine::Status ReplaceState(std::string_view operation, const CloudSaveString::Parsed& parsed,
                                const std::vector<std::pair<std::string, std::string>>& staged);
    // Records the outcome of a write: unsaved since now on a failure, saved again on success.
    void NoteWrite(std::string_view operation, const engine::Status& saved);
    // The tag is written from now on, even when its stored value could not be read.
    void Release(const SaveTag& tag);
    // Sets the field and writes its tag.
    template <typename T>
    void Change(std::string_view operation, T& field, T value, const SaveTag& tag);
    // As Change, for a currency: publishes the totals after the change (and after an undo).
    void ChangeCurrency(std::string_view operation, std::int64_t& field, std::int64_t value, const SaveTag& tag);
    void PublishCurrency() const;
    static void RefreshDressingRoom();
    // A boss stage read from outside (the file, a cloud string) is brought into range.
    // Inside a Batch: keeps the field's value so a failed batch can put it back.
    template <typename T>
    void RememberForBatch(T& field);
    void UndoBatch();

    int _batchDepth = 0;
    bool _batchFailed = false;
    bool _batchAbandoned = false;
    std::set<std::string, std::less<>> _kept;
    std::optional<engine::DateTime> _unsaved;
    UnsavedCause _unsavedCause = UnsavedCause::WriteError;
    double _lastAttempt = 0;
    SaveBackupSchedule _backups;
    bool _batchTouchedCurrency = false;
    std::vector<std::function<void()>> _batchUndo;

    static inline engine::Handle<SaveData> _instance;
    static inline std::function<void()> _dressingRoomRefresh;
};

} // namespace game
