#pragma once
// What the damage of the player's side depends on: the equipped weapon, the enchant and
// mercenary levels and the owned costumes' bonus sums. The autoplayer changes a copy to ask
// what a purchase would bring before it makes the purchase.
#include <array>
#include <cstddef>

#include "game/battle/mercenary_hit_damage.h"
#include "game/battle/player_hit_damage.h"
#include "game/data/e_enchant_level_data.h"
#include "game/data/e_mercenary.h"

namespace game {

struct ItemData;

struct Loadout {
    static constexpr std::size_t kMercenaries = static_cast<std::size_t>(eMercenary::Wizard01) + 1;

    int weapon = 0;
    int playerLevel = 0; // the casting wait follows it
    std::array<int, static_cast<std::size_t>(eEnchantLevelData::Max)> enchant{};
    std::array<int, kMercenaries> mercenary{};
    CostumeHitBonus heroCostume;
    CostumeMercenaryBonus mercenaryCostume;

    // The player as saved now.
    static Loadout Current();

    int& Enchant(eEnchantLevelData kind) { return enchant[static_cast<std::size_t>(kind)]; }
    int& Mercenary(eMercenary kind) { return mercenary[static_cast<std::size_t>(kind)]; }
    // Adds one costume's bonuses to the sums.
    void Wear(const ItemData& item);
};

} // namespace game
