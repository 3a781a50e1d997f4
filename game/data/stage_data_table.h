/*
 * Keeps the stages that ReadScriptData stores and looks them up by row position.
 */
#pragma once
// Stages by row position ("DataTable/Stage_Data_Tbl").
#include <string_view>

#include "engine/core/status.h"
#include "game/data/data_dictionary.h"
#include "game/data/stage_data.h"

namespace game {

class StageDataTable {
public:
    static constexpr std::string_view ResourcePath = "DataTable/Stage_Data_Tbl";

    int BaseCnt = 0;
    DataDictionary<int, StageData> _data;

    engine::Status ReadScriptData();
    // Counts from 0, so 2 means the third data row, whatever its Index says.
    const StageData* GetStageData(int index) const { return _data.Find(index); }
};

} // namespace game
