#pragma once
// One level of one mercenary.
namespace game {

struct MercenaryData {
    int Index = 0;  // the level
    float MinDamage = 0.0f;
    float MaxDamage = 0.0f;
    float CriticalChance = 0.0f;  // per cent
    float CriticalDmgValue = 0.0f;
    int BuyCostType = 0;  // currency of the next level: 0 gold, 1 gems
    int BuyCost = 0;      // price from this level to the next
};

} // namespace game
