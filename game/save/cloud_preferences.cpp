#include "game/save/cloud_preferences.h"

#include "engine/core/log.h"
#include "engine/store/stores.h"
#include "game/save/stored_times.h"

namespace game {

namespace {
constexpr auto& kKeys = CloudSaveString::PreferenceKeys;
}

CloudSaveString::PreferenceValues CloudPreferences::Read() {
    CloudSaveString::PreferenceValues values;
    // The reward times live in the save store now; the copy carries them in the older form.
    for (std::size_t i = 0; i < kKeys.size(); ++i)
        values[i] = StoredTimes::CloudText(kKeys[i], engine::Stores::Prefs().GetString(kKeys[i]));
    return values;
}

CloudPreferences::Snapshot CloudPreferences::Take() {
    Snapshot snapshot;
    for (std::size_t i = 0; i < kKeys.size(); ++i)
        if (engine::Stores::Prefs().HasKey(kKeys[i])) snapshot[i] = engine::Stores::Prefs().GetString(kKeys[i]);
    return snapshot;
}

engine::Status CloudPreferences::Store(const std::vector<std::string>& values) {
    for (std::size_t i = 0; i < values.size() && i < kKeys.size(); ++i)
        if (engine::Status stored = engine::Stores::Prefs().SetString(kKeys[i], values[i]); !stored) return stored;
    return engine::Status::Ok();
}

void CloudPreferences::Restore(const Snapshot& snapshot) {
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        const engine::Status restored = snapshot[i] ? engine::Stores::Prefs().SetString(kKeys[i], *snapshot[i])
                                                    : engine::Stores::Prefs().DeleteKey(kKeys[i]);
        if (!restored) engine::Log::Error("cannot put the preference " + std::string(kKeys[i]) + " back: " + restored.Message());
    }
}

} // namespace game
