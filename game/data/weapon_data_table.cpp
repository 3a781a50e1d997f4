#include "game/data/weapon_data_table.h"

#include "game/data/table_reader.h"

namespace game {

engine::Status WeaponDataTable::ReadScriptData() {
    return ReadTableRows(ResourcePath, BaseCnt, [this](TableRow& row) {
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
}

} // namespace game
