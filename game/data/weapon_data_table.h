/*
 * Keeps one weapon record per level: ReadScriptData fills the dictionary and must run before
 * lookups, which return a pointer rather than a copy.
 */
#pragma once
// Weapons by level ("DataTable/Weapon_Data_Tbl"); levels run from 1.
#include <string_view>

#include "engine/core/status.h"
#include "game/data/data_dictionary.h"
#include "game/data/weapon_data.h"

namespace game {

class WeaponDataTable {
public:
    static constexpr std::string_view ResourcePath = "DataTable/Weapon_Data_Tbl";

    int BaseCnt = 0;
    DataDictionary<int, WeaponData> _data;

    engine::Status ReadScriptData();
    const WeaponData* GetCharacgerData(int level) const { return _data.Find(level); }
};

} // namespace game
