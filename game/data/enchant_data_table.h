#pragma once
// Enchantment kinds by eEnchantLevelData, parsed from the Id column ("DataTable/Enchant_Data_Tbl").
#include <string_view>

#include "engine/core/status.h"
#include "game/data/data_dictionary.h"
#include "game/data/e_enchant_level_data.h"
#include "game/data/enchant_data.h"

namespace game {

class EnchantDataTable {
public:
    static constexpr std::string_view ResourcePath = "DataTable/Enchant_Data_Tbl";

    int BaseCnt = 0;
    DataDictionary<eEnchantLevelData, EnchantData> _data;

    engine::Status ReadScriptData();
    const EnchantData* GetEnchantData(eEnchantLevelData id) const { return _data.Find(id); }
};

} // namespace game
