#pragma once
// What the active player buys next: every purchase it could make is valued by the damage per
// second it adds for each coin (or gem) it costs, from the damage model; the best one wins.
// A weapon purchase is worth its share of the next weapon level: the merges of purchases that
// the board still needs to make that level.
#include <cstdint>
#include <optional>

#include "game/data/e_enchant_level_data.h"
#include "game/data/e_mercenary.h"
#include "game/menus/e_inventory_tab.h"

namespace game {

struct PurchaseOption {
    enum class Kind { Weapon, Enchant, Mercenary, Costume };
    Kind kind = Kind::Weapon;
    eEnchantLevelData enchant = eEnchantLevelData::NormalAttack;
    eMercenary mercenary = eMercenary::Gladiator01;
    eInventoryTab tab = eInventoryTab::Cloth;
    int costume = 0;
    bool gems = false;       // priced in gems, else gold
    std::int64_t price = 0;
    double gainPerCoin = 0;  // expected damage per second added, per unit of price
};

class PurchaseChoice {
public:
    // The best gold purchase (whether affordable or not; a weapon only when `withWeapon`, as a
    // full board or an empty charge gauge takes none) and the best affordable gem purchase.
    static std::optional<PurchaseOption> BestForGold(bool withWeapon);
    static std::optional<PurchaseOption> BestForGems();
    // Purchases of the board that would still make the next weapon level (0: merges suffice).
    static double PurchasesToNextWeapon();
};

} // namespace game
