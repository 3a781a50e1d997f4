/*
 * Loads the localised texts into an emptied dictionary, unless an earlier read succeeded.
 */
#include "game/data/string_data_table.h"

#include "game/data/table_reader.h"

namespace game {

engine::Status StringDataTable::ReadScriptData() {
    return ReadOnce(_bReadStringScriptData, [this] {
        // Rows left by a failed read would otherwise count as duplicate keys on a retry.
        _data.Clear();
        return ReadTableRows(ResourcePath, BaseCnt, [this](TableRow& row) {
            StringData d;
            d.StringIdD = row.Text(0);
            d.Kor = row.Text(1);
            d.Eng = row.Text(2);
            d.Jpn = row.Text(3);
            d.Cna = row.Text(4);
            // Copied first, since the move below could empty StringIdD before it is read.
            std::string key = d.StringIdD;
            row.AddTo(_data, 0, std::move(key), std::move(d));
        });
    });
}

} // namespace game
