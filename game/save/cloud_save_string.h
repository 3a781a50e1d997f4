#pragma once
// The cloud string: the whole player state as comma-terminated fields in TotalSaveData order,
// then the four reward-timer preferences. No header, no escaping, no version: plain decimal
// integers, "True"/"False" for the collection flags, "None" for an empty preference.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/status.h"
#include "game/save/save_field_ranges.h"
#include "game/save/save_state.h"

namespace game {

class CloudSaveString {
public:
    static constexpr int STATE_FIELD_COUNT = 1219;
    static constexpr int FIELD_COUNT = 1223;
    static constexpr std::array<std::string_view, 4> PreferenceKeys{"GOLD_X2", "FREE_WEAPON_BOX", "DAILY_QUEST",
                                                                   "FREE_GEM_BOX"};
    using PreferenceValues = std::array<std::string, PreferenceKeys.size()>;

    static std::string Write(const SaveState& state, const PreferenceValues& preferences);

    struct Parsed {
        SaveState state;
        // The values the string carries for the first preferences.size() keys, in key order,
        // "None" already turned into an empty text. A short string carries fewer than four.
        std::vector<std::string> preferences;
    };
    // Reads the whole string before answering: fewer state fields than the table, or any
    // state field that is not a value of its type or lies outside its range, fails naming the
    // position and the reason. Pieces after the last preference are ignored.
    static engine::Result<Parsed> Parse(std::string_view data, const SaveFieldRanges& ranges = SaveFieldRanges());
};

} // namespace game
