/*
 * Fills the stage dictionary in row order from columns 0 to 6.
 */
#include "game/data/stage_data_table.h"

#include "game/data/table_reader.h"

namespace game {

engine::Status StageDataTable::ReadScriptData() {
    return ReadTableRows(ResourcePath, BaseCnt, [this](TableRow& row) {
        StageData d;
        d.Index = row.Int(0);
        d.BgResourceImage = row.Text(1);
        d.MonHp = row.Int(2);
        d.GetGold = row.Int(3);
        d.GetGoldChance = row.Int(4);
        d.GetGem = row.Int(5);
        d.GetGemChance = row.Int(6);
        // The key is the row position, not Index: the first data row gets 0.
        row.AddAtPosition(_data, std::move(d));
    });
}

} // namespace game
