#pragma once
// The twelve mercenary level tables, one asset and one level dictionary per mercenary, and
// _totalData from each mercenary to its level dictionary.
#include <array>
#include <string_view>

#include "engine/core/status.h"
#include "game/data/data_dictionary.h"
#include "game/data/e_mercenary.h"
#include "game/data/mercenary_data.h"

namespace game {

class MercenaryDataTable {
public:
    using LevelDictionary = DataDictionary<int, MercenaryData>;

    struct LevelAsset {
        eMercenary type;
        std::string_view resourcePath;
    };
    // In reading order; entry i fills _levelData[i] (the _data00 .. _data11 dictionaries).
    static constexpr std::array<LevelAsset, 12> LevelAssets{{
        {eMercenary::Gladiator01, "DataTable/Gradiator01_Data_Tbl"},
        {eMercenary::Gladiator02, "DataTable/Gradiator02_Data_Tbl"},
        {eMercenary::Gladiator03, "DataTable/Gradiator03_Data_Tbl"},
        {eMercenary::Assassin01, "DataTable/Assassin01_Data_Tbl"},
        {eMercenary::Assassin02, "DataTable/Assassin02_Data_Tbl"},
        {eMercenary::Assassin03, "DataTable/Assassin03_Data_Tbl"},
        {eMercenary::Archer01, "DataTable/Archer01_Data_Tbl"},
        {eMercenary::Archer02, "DataTable/Archer02_Data_Tbl"},
        {eMercenary::Archer03, "DataTable/Archer03_Data_Tbl"},
        {eMercenary::Wizard01, "DataTable/Wizard01_Data_Tbl"},
        {eMercenary::Wizard02, "DataTable/Wizard02_Data_Tbl"},
        {eMercenary::Wizard03, "DataTable/Wizard03_Data_Tbl"},
    }};

    // The row count of the last level asset read.
    int BaseCnt = 0;
    std::array<LevelDictionary, LevelAssets.size()> _levelData;
    DataDictionary<eMercenary, LevelDictionary*> _totalData;

    // Builds _totalData and reads the twelve assets, stopping at the first that fails.
    engine::Status Init();
    // Reads one level asset into `data` by Index; an empty path reads nothing.
    engine::Status ReadScriptData(LevelDictionary& data, std::string_view resourcePath);
    // The record of that mercenary at that level, or nullptr.
    const MercenaryData* GetMercenaryData(eMercenary type, int level) const;
};

} // namespace game
