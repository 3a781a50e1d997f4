/*
 * Fills the material dictionary from the table asset, one record per row.
 */
#include "game/data/material_data_table.h"

#include "game/data/table_reader.h"

namespace game {

engine::Status MaterialDataTable::ReadScriptData() {
    return ReadTableRows(ResourcePath, BaseCnt, [this](TableRow& row) {
        MaterialData d;
        d.Index = row.Int(0);
        d.IconPath = row.Text(1);
        d.NameStringId = row.Text(2);
        // The column is read as an integer although the field is a float.
        d.Material_GetNeedTime = row.IntAsFloat(3);
        d.Material_Touch_GetGold = row.Int(4);
        d.Material_Touch_GetExp = row.Int(5);
        // Keyed by row position, not by the Index column.
        row.AddAtPosition(_data, std::move(d));
    });
}

} // namespace game
