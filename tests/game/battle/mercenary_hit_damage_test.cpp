/*
 * Checks the damage formula of MercenaryHitDamage::Calc, which gets the stats, the critical draw
 * and the damage roll as arguments, so every expected value can be worked out by hand. Each test
 * starts from Plain() and changes only the fields it is about.
 */
#include "game/battle/mercenary_hit_damage.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Level 10..20 damage, 5 % critical chance, factor 1.5; no enchantments or costumes.
MercenaryHitStats Plain() {
    MercenaryHitStats s;
    s.MinDamage = 10;
    s.MaxDamage = 20;
    s.CriticalChance = 5;
    s.CriticalDmgValue = 1.5f;
    return s;
}

TEST(MercenaryHitDamageTest, CriticalWhenTheChanceReachesTheDraw) {
    struct Case {
        float chance;
        int d;
        bool critical;
    };
    // Equality counts as critical: chance 5 hits on draw 5 but not on 6, and even chance 0 hits on
    // draw 0.
    for (const Case& c : {Case{0, 0, true}, Case{0, 1, false}, Case{5, 5, true}, Case{5, 6, false}, Case{99, 99, true}}) {
        MercenaryHitStats s = Plain();
        s.CriticalChance = c.chance;
        const MercenaryHit hit = MercenaryHitDamage::Calc(s, c.d, 12);
        EXPECT_EQ(hit.Critical, c.critical) << c.chance << " vs " << c.d;
        EXPECT_FLOAT_EQ(hit.Damage, c.critical ? 12 * 1.5f : 12) << c.chance << " vs " << c.d;
    }
}

TEST(MercenaryHitDamageTest, ChanceSumsTheLevelTheEnchantAndBothCostumes) {
    MercenaryHitStats s = Plain();
    s.CriticalChance = 1;
    s.EnchantCriChance = 2;
    s.Cloth.CriChance = 3;
    s.Hair.CriChance = 4;
    // The four sources sum to 1 + 2 + 3 + 4 = 10, so draw 10 is the last critical one; dropping a
    // source fails this line.
    EXPECT_TRUE(MercenaryHitDamage::Calc(s, 10, 12).Critical);
    EXPECT_FALSE(MercenaryHitDamage::Calc(s, 11, 12).Critical);
}

TEST(MercenaryHitDamageTest, BonusesRaiseTheRollAndACriticalMultipliesTheWhole) {
    MercenaryHitStats s = Plain();
    s.EnchantAttack = 20;   // +20 %
    s.Cloth.AddAttack = 10; // +10 %
    s.Hair.AddAttack = 5;   // +5 %
    s.EnchantCriAttack = 30;
    s.Cloth.AddCriAttack = 20;
    s.Hair.AddCriAttack = 10;
    // The percentages are added before they multiply the roll: 12 * 1.35 = 16.2, and a critical
    // makes it 16.2 * 2.1 = 34.02.
    const float raised = 12 * (0.2f + 1 + 0.1f + 0.05f);
    EXPECT_FLOAT_EQ(MercenaryHitDamage::Calc(s, 50, 12).Damage, raised);
    // Factor 0.3 + 1.5 + 0.2 + 0.1 on the whole damage, not added to it.
    EXPECT_FLOAT_EQ(MercenaryHitDamage::Calc(s, 0, 12).Damage, raised * (0.3f + 1.5f + 0.2f + 0.1f));
}

} // namespace
} // namespace game
