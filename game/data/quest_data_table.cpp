/*
 * Fills the quest dictionary from columns 0 to 6, one record per row, until a row fails.
 */
#include "game/data/quest_data_table.h"

#include "game/data/table_reader.h"

namespace game {

engine::Status QuestDataTable::ReadScriptData() {
    return ReadTableRows(ResourcePath, BaseCnt, [this](TableRow& row) {
        QuestData d;
        d.Idx = row.Int(0);
        d.NameStringId = row.Text(1);
        d.DescStringId = row.Text(2);
        d.QuestType = row.Enum<eQuestType>(3);
        d.CheckCount = row.Int(4);
        d.RewardType = row.Enum<eShopItemType>(5);
        d.RewardCount = row.Int(6);
        // A field that did not read has already failed the row, so AddTo then stores nothing.
        row.AddTo(_data, 0, d.Idx, std::move(d));
    });
}

} // namespace game
