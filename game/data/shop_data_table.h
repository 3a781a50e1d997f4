/*
 * Keeps the shop entries that ReadScriptData stores and looks them up by Idx.
 */
#pragma once
// Gem-shop entries by Idx ("DataTable/Shop_Data_Tbl").
#include <string_view>

#include "engine/core/status.h"
#include "game/data/data_dictionary.h"
#include "game/data/shop_data.h"

namespace game {

class ShopDataTable {
public:
    static constexpr std::string_view ResourcePath = "DataTable/Shop_Data_Tbl";

    // Left unchanged when the asset cannot be loaded or its count does not read.
    int BaseCnt = 0;
    DataDictionary<int, ShopData> _data;

    engine::Status ReadScriptData();
    const ShopData* GetShopData(int idx) const { return _data.Find(idx); }
};

} // namespace game
