#pragma once
// Grants an amount of one kind of shop item (shop entries and quest rewards); None and any
// other kind grant nothing.
#include <cstdint>

#include "game/data/e_shop_item_type.h"

namespace game {

class SaveData;

class ShopGrant {
public:
    static void Grant(SaveData& save, eShopItemType type, std::int64_t count);
};

} // namespace game
