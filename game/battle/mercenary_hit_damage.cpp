/*
 * Computes a mercenary hit from its arguments alone; the caller supplies both random draws.
 */
#include "game/battle/mercenary_hit_damage.h"

namespace game {

MercenaryHit MercenaryHitDamage::Calc(const MercenaryHitStats& s, int d, float roll) {
    const float critChance = s.Hair.CriChance + (s.Cloth.CriChance + (s.CriticalChance + s.EnchantCriChance));

    // Percentages add up before multiplying: enchantment 50 and cloth 10 give 1.6, so a roll of
    // 100 deals 160.
    float mult = s.EnchantAttack / 100.0f;
    mult += 1.0f;
    mult += s.Cloth.AddAttack / 100.0f;
    mult += s.Hair.AddAttack / 100.0f;

    MercenaryHit hit;
    hit.Damage = roll * mult;
    // The comparison is inclusive: a chance of 20 wins on draws 0 to 20.
    hit.Critical = critChance >= static_cast<float>(d);
    if (hit.Critical) {
        float critFactor = s.EnchantCriAttack / 100.0f;
        critFactor += s.CriticalDmgValue;
        critFactor += s.Cloth.AddCriAttack / 100.0f;
        critFactor += s.Hair.AddCriAttack / 100.0f;
        hit.Damage = hit.Damage * critFactor;
    }
    return hit;
}

} // namespace game
