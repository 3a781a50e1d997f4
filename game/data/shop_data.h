/*
 * Plain record with two pairs of item type and count and a single price.
 */
#pragma once
// One entry of the gem shop.
#include <string>

#include "game/data/e_price_type.h"
#include "game/data/e_shop_item_type.h"

namespace game {

struct ShopData {
    int Idx = 0;
    std::string NameStringId;
    std::string DescStringId;
    eShopItemType ShopItemType = eShopItemType::None;
    int GetCount = 0;
    // Second pair, with its own type and count; starts as None and 0.
    eShopItemType ShopItemType2 = eShopItemType::None;
    int GetCount2 = 0;
    ePriceType PriceType = ePriceType::Gem;
    int Price = 0;
};

} // namespace game
