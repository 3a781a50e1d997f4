/*
 * Keeps the work-room materials and finds them by position.
 */
#pragma once
// Work-room materials by row position ("DataTable/Material_Data_Tbl").
#include <string_view>

#include "engine/core/status.h"
#include "game/data/data_dictionary.h"
#include "game/data/material_data.h"

namespace game {

class MaterialDataTable {
public:
    static constexpr std::string_view ResourcePath = "DataTable/Material_Data_Tbl";

    int BaseCnt = 0;
    DataDictionary<int, MaterialData> _data;

    engine::Status ReadScriptData();
    // index is the row position that ReadScriptData used as key, which need not equal
    // MaterialData::Index.
    const MaterialData* GetMaterialData(int index) const { return _data.Find(index); }
};

} // namespace game
