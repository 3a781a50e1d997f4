/*
 * Builds one costume record from each table row by fixed column number, 0 to 14, so a column moved
 * in the table must be moved here too.
 */
#include "game/data/cloth_data_table.h"

#include "game/data/table_reader.h"

namespace game {

engine::Status ClothDataTable::ReadScriptData() {
    return ReadTableRows(ResourcePath, BaseCnt, [this](TableRow& row) {
        ClothData d;
        d.Index = row.Int(0);
        d.EnableConditionLevel = row.Int(1);
        d.ResourceIndex = row.Text(2);
        d.IconPath = row.Text(3);
        d.IllustPath = row.Text(4);
        d.NameStringId = row.Text(5);
        d.Item_UniqueText_StringId = row.Text(6);
        d.GetNeed_Gold = row.Int(7);
        d.GetNeed_Gem = row.Int(8);
        d.AddAttack = row.Float(9);
        d.AddCriAttack = row.Float(10);
        d.AddCriChance = row.Float(11);
        d.MercenaryAddAttack = row.Float(12);
        d.MercenaryAddCriAttack = row.Float(13);
        d.MercenaryAddCriChance = row.Float(14);
        // Stored by row position, not by Index, because the bonus totals look records up with k
        // from 0 to BaseCnt-1.
        row.AddAtPosition(_data, std::move(d));
    });
}

} // namespace game
