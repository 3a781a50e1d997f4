/*
 * Fills a mercenary dictionary from columns 0 to 8 of each row, stopping at the first row that
 * fails.
 */
#include "game/data/mercenary_resource_data_table.h"

#include "game/data/table_reader.h"

namespace game {

engine::Status MercenaryResourceDataTable::ReadScriptData(Dictionary& data, std::string_view resourcePath) {
    return ReadTableRows(resourcePath, BaseCnt, [&data](TableRow& row) {
        MercenaryResourceData d;
        d.Index = row.Enum<eMercenary>(0);
        d.IconImage = row.Text(1);
        d.UiCharacter = row.Text(2);
        d.GameManagerIndex = row.Int(3);
        d.Name = row.Text(4);
        d.AbleStage = row.Int(5);
        d.MaxLevel = row.Int(6);
        d.AbleText = row.Text(7);
        d.AttackDelay = row.Float(8);
        // Argument order is unspecified, but moving the record leaves its enum Index unchanged, so
        // the key is right either way.
        row.AddTo(data, 0, d.Index, std::move(d));
    });
}

} // namespace game
