#pragma once
// The three buff tables, each by Idx into its own dictionary; all three are read once.
#include <string_view>

#include "engine/core/status.h"
#include "game/data/ads_data.h"
#include "game/data/data_dictionary.h"

namespace game {

class AdsDataTable {
public:
    static constexpr std::string_view ExpResourcePath = "DataTable/BuffExp_Data_Tbl";
    static constexpr std::string_view GoldResourcePath = "DataTable/BuffGold_Data_Tbl";
    static constexpr std::string_view MaterialResourcePath = "DataTable/BuffMaterialBooster_Data_Tbl";

    // The row count of the last buff table read.
    int BaseCnt = 0;
    DataDictionary<int, AdsData> _expData;
    DataDictionary<int, AdsData> _goldData;
    DataDictionary<int, AdsData> _materialData;
    bool _bReadScriptData = false;

    // Reads the exp, gold and material-booster tables in that order.
    engine::Status ReadScriptData();
    const AdsData* GetGoldData(int index) const { return _goldData.Find(index); }
    const AdsData* GetExpData(int index) const { return _expData.Find(index); }
    const AdsData* GetMaterialData(int index) const { return _materialData.Find(index); }

private:
    engine::Status ReadBuffTable(std::string_view resourcePath, DataDictionary<int, AdsData>& data);
};

} // namespace game
