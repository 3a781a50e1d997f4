/*
 * Reads the reward-timer preferences into the form the cloud string carries, and moves the texts
 * staged by a committed cloud load into the preferences. Read fills its array in key order, which
 * the cloud string depends on because it stores no keys.
 */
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

engine::Status CloudPreferences::ApplyStaged() {
    engine::SaveStore& save = engine::Stores::Save();
    auto staged = save.StagedTexts();
    engine::Status applied = staged ? engine::Status::Ok() : engine::Status::Fail(staged.Message());
    if (applied && staged->empty()) return applied;
    for (std::size_t i = 0; applied && i < staged->size(); ++i)
        applied = engine::Stores::Prefs().SetString(staged.Value()[i].first, staged.Value()[i].second);
    // Cleared only once each text is set; after a failure partway, the next call sets them again
    // from the first.
    if (applied) applied = save.ClearStagedTexts();
    if (!applied) engine::Log::Error("the preferences of a cloud load wait for the next start: " + applied.Message());
    return applied;
}

} // namespace game
