#pragma once
// The damage of one mercenary hit: a roll between the level's damage bounds, raised by the
// mercenary enchantments and the owned costumes; a critical hit multiplies the whole damage
// (unlike the character's, which adds a bonus). Single precision, in the order of the game
// rule, so the same inputs always give the same number.
namespace game {

// The costume bonuses that a mercenary hit reads (sums over owned items).
struct CostumeMercenaryBonus {
    float AddAttack = 0.0f;
    float AddCriAttack = 0.0f;
    float CriChance = 0.0f;
};

struct MercenaryHitStats {
    // Of the mercenary's level record.
    float MinDamage = 0.0f;
    float MaxDamage = 0.0f;
    float CriticalChance = 0.0f;
    float CriticalDmgValue = 0.0f;
    // Enchant value x the player's level of MercenaryAttack, MercenaryCriAttack, MercenaryCriChance.
    float EnchantAttack = 0.0f;
    float EnchantCriAttack = 0.0f;
    float EnchantCriChance = 0.0f;
    CostumeMercenaryBonus Cloth;
    CostumeMercenaryBonus Hair;
};

struct MercenaryHit {
    float Damage = 0.0f;
    bool Critical = false;
};

class MercenaryHitDamage {
public:
    // `d` is the critical draw (0 .. 99), `roll` the damage drawn between the level's bounds.
    static MercenaryHit Calc(const MercenaryHitStats& stats, int d, float roll);
};

} // namespace game
