#pragma once
// Wall-clock times kept in the save file beside the player state: the reward buttons' next
// availability, the quest period's end and the last-seen time. A grant writes its time inside
// the same SaveData::Batch, so both land or neither, and deleting the stored preferences (the
// name deletion) leaves them alone. Each is UTC microseconds since 1970 under its key as tag; 0
// stands for none. Where the save file has no tag yet, the preference of the same key that
// older versions kept is read (and copied into the save file); an unparsable one reads as none
// with one log line.
#include <optional>
#include <string_view>

#include "engine/core/clock.h"
#include "engine/core/status.h"

namespace game {

class StoredTimes {
public:
    static std::optional<engine::DateTime> Get(std::string_view key);
    // Inside an open batch the write joins it.
    static engine::Status Set(std::string_view key, engine::DateTime utc);
    static engine::Status Clear(std::string_view key);
};

} // namespace game
