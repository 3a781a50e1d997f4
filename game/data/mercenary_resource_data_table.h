/*
 * Keeps the mercenary records in one dictionary, which Init fills from ResourcePath and
 * GetResourceData searches.
 */
#pragma once
// One row per mercenary, keyed by the eMercenary of column 0 ("DataTable/Mercenary_Data_Tbl").
#include <string_view>

#include "engine/core/status.h"
#include "game/data/data_dictionary.h"
#include "game/data/e_mercenary.h"
#include "game/data/mercenary_resource_data.h"

namespace game {

class MercenaryResourceDataTable {
public:
    static constexpr std::string_view ResourcePath = "DataTable/Mercenary_Data_Tbl";
    using Dictionary = DataDictionary<eMercenary, MercenaryResourceData>;

    int BaseCnt = 0;
    Dictionary _data;

    // Clears nothing first, so reading the same rows again fails on a duplicate key.
    engine::Status Init() { return ReadScriptData(_data, ResourcePath); }
    engine::Status ReadScriptData(Dictionary& data, std::string_view resourcePath);
    const MercenaryResourceData* GetResourceData(eMercenary index) const { return _data.Find(index); }
};

} // namespace game
