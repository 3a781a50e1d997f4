/*
 * Fills the shop dictionary from columns 0 to 8, one record per row, until a row fails.
 */
#include "game/data/shop_data_table.h"

#include "game/data/table_reader.h"

namespace game {

engine::Status ShopDataTable::ReadScriptData() {
    return ReadTableRows(ResourcePath, BaseCnt, [this](TableRow& row) {
        ShopData d;
        d.Idx = row.Int(0);
        d.NameStringId = row.Text(1);
        d.DescStringId = row.Text(2);
        d.ShopItemType = row.Enum<eShopItemType>(3);
        d.GetCount = row.Int(4);
        d.ShopItemType2 = row.Enum<eShopItemType>(5);
        d.GetCount2 = row.Int(6);
        d.PriceType = row.Enum<ePriceType>(7);
        // Column 8 must exist: a row of eight fields fails here and is not stored.
        d.Price = row.Int(8);
        row.AddTo(_data, 0, d.Idx, std::move(d));
    });
}

} // namespace game
