/*
 * Fills the hair dictionary from the table asset, one record per row, with fields taken by column
 * position. A column inserted into the table shifts the numbers after it.
 */
#include "game/data/hair_data_table.h"

#include "game/data/table_reader.h"

namespace game {

engine::Status HairDataTable::ReadScriptData() {
    return ReadTableRows(ResourcePath, BaseCnt, [this](TableRow& row) {
        HairData d;
        d.Index = row.Int(0);
        d.EnableConditionLevel = row.Int(1);
        d.ResourceIndex = row.Text(2);
        d.IconPath = row.Text(3);
        // Hair has separate front and back pictures, so the shared IllustPath stays empty.
        d.IllustPathFront = row.Text(4);
        d.IllustPathBack = row.Text(5);
        d.NameStringId = row.Text(6);
        d.Item_UniqueText_StringId = row.Text(7);
        d.GetNeed_Gold = row.Int(8);
        d.GetNeed_Gem = row.Int(9);
        // Hair bonuses are whole numbers.
        d.AddAttack = row.IntAsFloat(10);
        d.AddCriAttack = row.IntAsFloat(11);
        d.AddCriChance = row.IntAsFloat(12);
        d.MercenaryAddAttack = row.IntAsFloat(13);
        d.MercenaryAddCriAttack = row.IntAsFloat(14);
        d.MercenaryAddCriChance = row.IntAsFloat(15);
        // The key is the row's position; the Index column is stored but does not decide where the
        // record is found.
        row.AddAtPosition(_data, std::move(d));
    });
}

} // namespace game
