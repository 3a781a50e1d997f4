#pragma once
// The four reward-timer preferences that travel at the end of the cloud string, in the
// engine's stored preferences (text values; missing reads as empty).
#include <string>

#include "engine/core/status.h"
#include "game/save/cloud_save_string.h"

namespace game {

class CloudPreferences {
public:
    static CloudSaveString::PreferenceValues Read();
    // Moves the values a committed cloud load staged in the save store into the preferences,
    // then clears them; a failure is logged and the staged values wait for the next start.
    static engine::Status ApplyStaged();
};

} // namespace game
