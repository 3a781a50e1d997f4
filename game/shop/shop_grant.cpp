/*
 * Passes a count to the SaveData call for its item kind, and opens no batch of its own.
 */
#include "game/shop/shop_grant.h"

#include "game/save/save_data.h"

namespace game {

void ShopGrant::Grant(SaveData& save, eShopItemType type, std::int64_t count) {
    switch (type) {
    case eShopItemType::WeaponBox: save.AddWeaponBox(count); break;
    case eShopItemType::Gold: save.AddGold(count); break;
    case eShopItemType::Gem: save.AddGem(count); break;
    default: break;
    }
}

} // namespace game
