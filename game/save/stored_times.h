#pragma once
// Wall-clock times kept in the save store beside the player state: the reward buttons' next
// availability, the quest period's end and the last-seen time. A grant writes its time inside
// the same SaveData::Batch (one store transaction), so both land or neither, and deleting the
// stored preferences (the name deletion) leaves them alone. Each is UTC microseconds since 1970
// under its key as tag of a file of their own ("StoredTimes.txt", so writing one never makes the
// player's save file look present); 0 stands for none. Where the store has no tag yet, the
// preference of the same key that older versions kept is read (and copied into the store); an
// unparsable one reads as none with one log line.
//
// Every time set in this run is also kept in memory, and the player state's whole-state write
// (after a write failed and the state waits unsaved) writes them again with it, so a grant kept
// in memory and stored later is stored with its time.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/clock.h"
#include "engine/core/status.h"

namespace game {

class SaveTagWriter;

class StoredTimes {
public:
    static constexpr std::string_view filename = "StoredTimes.txt";
    // Every time kept here: the six reward buttons' and the last-seen time.
    static constexpr std::array<std::string_view, 7> kKeys{"GOLD_X2",     "EXP_X2",       "SPEED_UP",   "FREE_WEAPON_BOX",
                                                           "DAILY_QUEST", "FREE_GEM_BOX", "ADS_GOLD_X3"};

    static std::optional<engine::DateTime> Get(std::string_view key);
    // Inside an open batch the write joins it.
    static engine::Status Set(std::string_view key, engine::DateTime utc);
    static engine::Status Clear(std::string_view key);
    // Copies every time an older version left in the preferences into the store, before the
    // preferences are deleted.
    static void AdoptPreferences();
    // The text the cloud copy carries for `key`: the stored time in the older packed form, empty
    // for a time cleared, or `preferenceText` when the store has no tag or it says the same time. A device that
    // restores the copy and has no time of its own reads it back from the preference.
    static std::string CloudText(std::string_view key, const std::string& preferenceText);
    // A restored copy carries `copyText` (that older form, or empty) for `key`: the later of it and
    // this device's own time is stored, so restoring never reopens a reward taken on either side.
    // Inside the load's batch the write joins it; an unreadable text counts as none.
    static engine::Status AdoptLater(std::string_view key, const std::string& copyText);
    // Writes every time set in this run through `writer` (part of the whole-state write).
    static void WriteSession(SaveTagWriter& writer);
    // The player state's batch has ended: the times set inside it are kept with it, or dropped
    // with it when it was abandoned.
    static void EndBatch(bool kept);
    // Forgets the times of this run (a new run reads them from the store).
    static void ForgetSession();
};

} // namespace game
