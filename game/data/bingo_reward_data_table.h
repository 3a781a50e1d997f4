/*
 * Keeps the bingo rewards and hands them out as pointers into its own dictionary. ReadScriptData
 * has to run first; before that, as for an unknown level, GetData gives nullptr.
 */
#pragma once
// Bingo rewards by reset level ("DataTable/BingoReward_Data_Tbl"); read once.
#include <string_view>

#include "engine/core/status.h"
#include "game/data/bingo_reward_data.h"
#include "game/data/data_dictionary.h"

namespace game {

class BingoRewardDataTable {
public:
    static constexpr std::string_view ResourcePath = "DataTable/BingoReward_Data_Tbl";

    int BaseCnt = 0;
    DataDictionary<int, BingoRewardData> _data;
    bool _bReadScriptData = false;

    engine::Status ReadScriptData();
    const BingoRewardData* GetData(int index) const { return _data.Find(index); }
};

} // namespace game
