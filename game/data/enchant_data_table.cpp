/*
 * Fills the enchantment dictionary from the table asset, one record per row, with fields taken by
 * column position.
 */
#include "game/data/enchant_data_table.h"

#include "game/data/table_reader.h"

namespace game {

engine::Status EnchantDataTable::ReadScriptData() {
    return ReadTableRows(ResourcePath, BaseCnt, [this](TableRow& row) {
        EnchantData d;
        // Column 0 is read twice: as the enum value that becomes the key, and as the text kept in
        // Id.
        const eEnchantLevelData id = row.Enum<eEnchantLevelData>(0);
        d.Id = row.Text(0);
        d.Name = row.Text(1);
        d.Icon = row.Text(2);
        d.CaculateType = row.Int(3);
        d.EnchantValue = row.Float(4);
        d.MaxLevel = row.Int(5);
        d.CurrencyType = row.Int(6);
        d.CurencyStartValue = row.Int(7);
        d.CurrencyAddValue = row.Int(8);
        d.UseChanceType = row.Flag(9);
        d.ChanceStartValue = row.Float(10);
        d.ChanceDropValue = row.Float(11);
        row.AddTo(_data, 0, id, std::move(d));
    });
}

} // namespace game
