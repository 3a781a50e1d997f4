/*
 * Reads the reward rows once into a dictionary keyed by reset level, emptied beforehand because it
 * refuses keys it already holds.
 */
#include "game/data/bingo_reward_data_table.h"

#include "game/data/table_reader.h"

namespace game {

engine::Status BingoRewardDataTable::ReadScriptData() {
    return ReadOnce(_bReadScriptData, [this] {
        _data.Clear();
        return ReadTableRows(ResourcePath, BaseCnt, [this](TableRow& row) {
            BingoRewardData d;
            d.Idx = row.Int(0);
            d.GetNeedCount = row.Int(1);
            d.GetCount = row.Int(2);
            row.AddTo(_data, 0, d.Idx, std::move(d));
        });
    });
}

} // namespace game
