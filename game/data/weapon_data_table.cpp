/*
 * Loads the weapon rows into a dictionary keyed by level, then checks that the keys form an
 * unbroken run from 1. Columns are read by fixed position, so their order in the asset matters. A
 * failed level check leaves the table empty.
 */
#include "game/data/weapon_data_table.h"

#include <string>

#include "engine/core/log.h"
#include "game/data/table_reader.h"

namespace game {

engine::Status WeaponDataTable::ReadScriptData() {
    engine::Status read = ReadTableRows(ResourcePath, BaseCnt, [this](TableRow& row) {
        WeaponData d;
        d.Level = row.Int(0);
        d.Weapon_Resource_Image = row.Text(1);
        d.Weapon_Icon_Image = row.Text(2);
        d.Weapon_Name_StringID = row.Text(3);
        d.Material_Icon_Image = row.Text(4);
        d.Weapon_MagicCasting_MinDmg = row.Float(5);
        d.Weapon_MagicCasting_MaxDmg = row.Float(6);
        d.Weapon_MagicCasting_CastingSpeed = row.Float(7);
        d.CriticalChance = row.Float(8);
        d.CriticalAddValue = row.Float(9);
        d.Weapon_BuyCost = row.Long(10);
        row.AddTo(_data, 0, d.Level, std::move(d));
    });
    if (!read) return read;
    // The battle, the board and the monster health curve walk the levels 1..N: distinct levels
    // all inside 1..N are exactly those.
    const int count = static_cast<int>(_data.Count());
    int row = 0;
    for (const auto& entry : _data) {
        // With levels 1, 2 and 4 the count is 3, so 4 fails; an empty table passes.
        if (entry.key < 1 || entry.key > count) {
            std::string message = std::string(ResourcePath) + ": row " + std::to_string(row) + " (line " +
                                  std::to_string(row + 2) + "), column 0: level " + std::to_string(entry.key) +
                                  " is outside 1.." + std::to_string(count) +
                                  "; the levels must run from 1 without a gap";
            engine::Log::Error(message);
            _data.Clear();
            return engine::Status::Fail(std::move(message));
        }
        ++row;
    }
    return read;
}

} // namespace game
