#pragma once
// The damage of one hit of the player's character: a roll between the weapon's damage bounds,
// raised by the enchantments and the owned costumes, with the critical bonus on top. Single
// precision, in the order of the game rule, so the same inputs always give the same number.
#include <array>
#include <cstddef>

#include "game/data/e_enchant_level_data.h"

namespace game {

// The costume bonuses that the character's hit reads (sums over owned items).
struct CostumeHitBonus {
    float AddAttack = 0.0f;
    float AddCriAttack = 0.0f;
    float AddCriChance = 0.0f;
};

struct PlayerHitStats {
    float CriticalChance = 0.0f;    // of the equipped weapon
    float CriticalAddValue = 0.0f;  // of the equipped weapon
    // E(t): enchant value x the player's level of t, by eEnchantLevelData value.
    std::array<float, static_cast<std::size_t>(eEnchantLevelData::Max)> Enchant{};
    CostumeHitBonus Cloth;
    CostumeHitBonus Hair;

    float E(eEnchantLevelData type) const { return Enchant[static_cast<std::size_t>(type)]; }
};

struct PlayerHit {
    float Damage = 0.0f;
    bool Critical = false;
};

class PlayerHitDamage {
public:
    // `r` is the critical draw (0 .. 99), `roll` the damage drawn between the weapon's bounds.
    static PlayerHit Calc(const PlayerHitStats& stats, int r, float roll);
    static float CriticalChance(const PlayerHitStats& stats);
};

} // namespace game
