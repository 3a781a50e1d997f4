/*
 * Reads the pet rows into _data, then sorts pointers to the stored records into three lists by
 * grade, from which PickFrom draws.
 */
#include "game/data/pet_data_table.h"

#include "engine/core/random.h"
#include "game/data/table_reader.h"

namespace game {

engine::Status PetDataTable::ReadScriptData() {
    engine::Status read = ReadTableRows(ResourcePath, BaseCnt, [this](TableRow& row) {
        PetData d;
        d.Idx = row.Int(0);
        d.ResourcePath = row.Text(1);
        d.IconPath = row.Text(2);
        d.NameStringId = row.Text(3);
        d.Grade = row.Int(4);
        d.GetGem = row.Int(5);
        d.MinDmg = row.Int(6);
        d.MaxDmg = row.Int(7);
        d.AtkSpeed = row.Int(8);
        d.SummonBtn_UseGold = row.Int(9);
        row.AddTo(_data, 0, d.Idx, std::move(d));
    });
    // The lists point into the dictionary, so they are built once it no longer grows.
    _list3Grade.clear();
    // Emptied first so that a repeated read does not list a pet twice.
    _list4Grade.clear();
    _list5Grade.clear();
    // Runs even when the read failed, so pets stored before the bad row can still be picked.
    for (const auto& entry : _data) {
        switch (entry.record.Grade) {
        case 1: _list3Grade.push_back(&entry.record); break;
        case 2: _list4Grade.push_back(&entry.record); break;
        case 3: _list5Grade.push_back(&entry.record); break;
        // A pet of another grade, such as 4, joins no list but is still found by Idx.
        default: break;
        }
    }
    return read;
}

const PetData* PetDataTable::PickFrom(const std::vector<const PetData*>& list) {
    if (list.empty()) return nullptr;
    return list[static_cast<std::size_t>(engine::Random::Below(static_cast<int>(list.size())))];
}

} // namespace game
