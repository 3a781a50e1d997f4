#pragma once
// The four reward-timer preferences that travel at the end of the cloud string, in the
// engine's stored preferences (text values; missing reads as empty).
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/status.h"
#include "game/save/cloud_save_string.h"

namespace game {

class CloudPreferences {
public:
    // What each key held (nothing when it was missing), to put back after a refused load.
    using Snapshot = std::array<std::optional<std::string>, CloudSaveString::PreferenceKeys.size()>;

    static CloudSaveString::PreferenceValues Read();
    static Snapshot Take();
    // Sets the first values.size() keys in key order; stops at the first failure.
    static engine::Status Store(const std::vector<std::string>& values);
    // Best effort: a key that cannot be put back is logged.
    static void Restore(const Snapshot& snapshot);
};

} // namespace game
