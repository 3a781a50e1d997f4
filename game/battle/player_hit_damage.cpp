/*
 * Computes the character's hit from its arguments alone, with both random draws supplied by the
 * caller. CriticalChance is separate, so the chance can be read without a hit.
 */
#include "game/battle/player_hit_damage.h"

namespace game {

float PlayerHitDamage::CriticalChance(const PlayerHitStats& s) {
    float chance = s.CriticalChance;
    chance += s.E(eEnchantLevelData::NormalCriChance);
    chance += s.E(eEnchantLevelData::SpecialCriChance);
    chance += s.E(eEnchantLevelData::RandomCriChance);
    chance += s.Cloth.AddCriChance;
    chance += s.Hair.AddCriChance;
    return chance;
}

PlayerHit PlayerHitDamage::Calc(const PlayerHitStats& s, int r, float roll) {
    const float critChance = CriticalChance(s);
    // The NormalAttack enchantment is a flat amount added before the percentages: roll 100 plus 20
    // gives a base of 120.
    const float base = roll + s.E(eEnchantLevelData::NormalAttack);
    float mult = s.E(eEnchantLevelData::SpecialAttack) / 100.0f;
    mult += s.E(eEnchantLevelData::RandomAttack) / 100.0f;
    mult += s.Cloth.AddAttack / 100.0f;
    mult += s.Hair.AddAttack / 100.0f;
    // Adding the 1 last is part of the fixed order; float sums can differ when reordered.
    mult += 1.0f;

    PlayerHit hit;
    hit.Damage = base * mult;
    hit.Critical = critChance >= static_cast<float>(r);
    if (hit.Critical) {
        float critFactor = s.CriticalAddValue;
        critFactor += s.E(eEnchantLevelData::SpecialCriAttack) / 100.0f;
        critFactor += s.E(eEnchantLevelData::RandomCriAttack) / 100.0f;
        critFactor += s.Cloth.AddCriAttack / 100.0f;
        critFactor += s.Hair.AddCriAttack / 100.0f;
        // The game's rule adds (base + mult), not their product, times the factor.
        const float baseAndMult = base + mult;
        // With base 120, mult 1.5 and factor 2, the damage is 180 + 121.5 * 2 = 423;
        // NormalCriAttack is then added flat, unscaled by mult.
        hit.Damage = hit.Damage + baseAndMult * critFactor;
        hit.Damage = hit.Damage + s.E(eEnchantLevelData::NormalCriAttack);
    }
    return hit;
}

} // namespace game
