/*
 * Loads one level table per mercenary and finds a record by mercenary and level. Init first links
 * each type to its own dictionary, then fills the dictionaries.
 */
#include "game/data/mercenary_data_table.h"

#include "engine/core/log.h"
#include "game/data/table_reader.h"

namespace game {

engine::Status MercenaryDataTable::Init() {
    for (std::size_t i = 0; i < LevelAssets.size(); ++i) {
        // Stores the address of an element of _levelData, so this object must stay where it is
        // after Init.
        if (!_totalData.Add(LevelAssets[i].type, &_levelData[i])) {
            std::string message = "mercenary level tables: " + EnumUtil::NameOf(LevelAssets[i].type) + " set up twice";
            engine::Log::Error("data table " + message);
            return engine::Status::Fail(std::move(message));
        }
    }
    for (std::size_t i = 0; i < LevelAssets.size(); ++i)
        if (engine::Status s = ReadScriptData(_levelData[i], LevelAssets[i].resourcePath); !s) return s;
    return engine::Status::Ok();
}

engine::Status MercenaryDataTable::ReadScriptData(LevelDictionary& data, std::string_view resourcePath) {
    // An entry without a path counts as success and leaves its dictionary unfilled.
    if (resourcePath.empty()) return engine::Status::Ok();
    return ReadTableRows(resourcePath, BaseCnt, [&data](TableRow& row) {
        MercenaryData d;
        d.Index = row.Int(0);
        d.MinDamage = row.Float(1);
        d.MaxDamage = row.Float(2);
        d.CriticalChance = row.Float(3);
        d.CriticalDmgValue = row.Float(4);
        d.BuyCostType = row.Int(5);
        d.BuyCost = row.Int(6);
        // The key is the level in column 0, not the row position.
        row.AddTo(data, 0, d.Index, d);
    });
}

const MercenaryData* MercenaryDataTable::GetMercenaryData(eMercenary type, int level) const {
    // Find yields a pointer to the stored dictionary pointer, hence the double indirection; an
    // unknown type ends in nullptr.
    LevelDictionary* const* levels = _totalData.Find(type);
    return levels == nullptr ? nullptr : (*levels)->Find(level);
}

} // namespace game
