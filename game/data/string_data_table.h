/*
 * Keeps the localised texts and a flag that turns later reads into no-ops.
 */
#pragma once
// Localised texts by key ("DataTable/String_Data_Tbl"); read once.
#include <string>
#include <string_view>

#include "engine/core/status.h"
#include "game/data/data_dictionary.h"
#include "game/data/string_data.h"

namespace game {

class StringDataTable {
public:
    static constexpr std::string_view ResourcePath = "DataTable/String_Data_Tbl";

    int BaseCnt = 0;
    DataDictionary<std::string, StringData> _data;
    // Stays false after a failed read, so the next ReadScriptData call tries again.
    bool _bReadStringScriptData = false;

    engine::Status ReadScriptData();
    const StringData* GetStringData(std::string_view stringID) const { return _data.Find(stringID); }
};

} // namespace game
