/*
 * Loads three tables of the same five-column layout through one row reader, behind a single
 * read-once flag. They are read in turn and the first failure is returned at once, leaving the
 * tables after it unread.
 */
#include "game/data/ads_data_table.h"

#include "game/data/table_reader.h"

namespace game {

engine::Status AdsDataTable::ReadScriptData() {
    return ReadOnce(_bReadScriptData, [this] {
        if (engine::Status s = ReadBuffTable(ExpResourcePath, _expData); !s) return s;
        if (engine::Status s = ReadBuffTable(GoldResourcePath, _goldData); !s) return s;
        return ReadBuffTable(MaterialResourcePath, _materialData);
    });
}

engine::Status AdsDataTable::ReadBuffTable(std::string_view resourcePath, DataDictionary<int, AdsData>& data) {
    // Emptied first because the dictionary refuses a key it already holds.
    data.Clear();
    return ReadTableRows(resourcePath, BaseCnt, [&data](TableRow& row) {
        AdsData d;
        d.Idx = row.Int(0);
        d.CoolTime = row.Int(1);
        d.GetValue = row.Int(2);
        d.NotUseAdBuffTime = row.Int(3);
        d.UseAdBuffTime = row.Int(4);
        row.AddTo(data, 0, d.Idx, d);
    });
}

} // namespace game
