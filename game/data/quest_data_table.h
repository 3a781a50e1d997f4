/*
 * Keeps the quests that ReadScriptData stores and looks them up by Idx.
 */
#pragma once
// Daily quests by Idx ("DataTable/Quest_Data_Tbl").
#include <string_view>

#include "engine/core/status.h"
#include "game/data/data_dictionary.h"
#include "game/data/quest_data.h"

namespace game {

class QuestDataTable {
public:
    static constexpr std::string_view ResourcePath = "DataTable/Quest_Data_Tbl";

    int BaseCnt = 0;
    DataDictionary<int, QuestData> _data;

    engine::Status ReadScriptData();
    // Gives nullptr for an absent Idx; quests stored before a failed row stay available.
    const QuestData* GetQuestData(int idx) const { return _data.Find(idx); }
};

} // namespace game
