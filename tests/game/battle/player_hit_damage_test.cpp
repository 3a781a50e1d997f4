#include "game/battle/player_hit_damage.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using E = eEnchantLevelData;

void SetE(PlayerHitStats& stats, E type, float value) { stats.Enchant[static_cast<std::size_t>(type)] = value; }

// Every input differs and every step is exact in binary, so the expected numbers are exact:
// base 24, mult 2, critical factor 2.5.
PlayerHitStats EveryBonus() {
    PlayerHitStats s;
    s.CriticalChance = 10;
    s.CriticalAddValue = 1.5f;
    SetE(s, E::NormalAttack, 4);
    SetE(s, E::NormalCriAttack, 7);
    SetE(s, E::NormalCriChance, 5);
    SetE(s, E::SpecialAttack, 50);
    SetE(s, E::SpecialCriAttack, 50);
    SetE(s, E::SpecialCriChance, 3);
    SetE(s, E::RandomAttack, 25);
    SetE(s, E::RandomCriAttack, 25);
    SetE(s, E::RandomCriChance, 2);
    s.Cloth = {12.5f, 12.5f, 1};
    s.Hair = {12.5f, 12.5f, 1};
    return s;
}

TEST(PlayerHitDamage, OrdinaryHitIsTheRaisedRollTimesTheMultiplier) {
    const PlayerHit hit = PlayerHitDamage::Calc(EveryBonus(), 23, 20.0f);
    EXPECT_FALSE(hit.Critical);
    EXPECT_FLOAT_EQ(hit.Damage, 48.0f); // (20 + 4) x 2
}

TEST(PlayerHitDamage, CriticalAddsTheSumOfBaseAndMultiplierTimesTheFactorThenTheFlatBonus) {
    const PlayerHit hit = PlayerHitDamage::Calc(EveryBonus(), 22, 20.0f);
    EXPECT_TRUE(hit.Critical);
    // 48 + (24 + 2) x 2.5 + 7; the product rule would give 48 + 48 x 2.5 + 7 = 175.
    EXPECT_FLOAT_EQ(hit.Damage, 120.0f);
}

TEST(PlayerHitDamage, CriticalChanceSumsWeaponEnchantsAndCostumes) {
    EXPECT_FLOAT_EQ(PlayerHitDamage::CriticalChance(EveryBonus()), 22.0f);
    // Among the bonuses only the critical-chance ones count towards the chance.
    PlayerHitStats onlyAttack;
    SetE(onlyAttack, E::NormalAttack, 90);
    SetE(onlyAttack, E::SpecialCriAttack, 90);
    EXPECT_FLOAT_EQ(PlayerHitDamage::CriticalChance(onlyAttack), 0.0f);
}

TEST(PlayerHitDamage, CriticalDrawBoundaries) {
    struct Case {
        float chance;
        int r;
        bool critical;
    };
    const Case cases[] = {
        {0, 0, true},    // chance 0 still crits on a draw of 0
        {0, 1, false},
        {5, 5, true},
        {5, 6, false},
        {99, 99, true},  // 99 or more always crits
        {150, 99, true},
    };
    for (const Case& c : cases) {
        PlayerHitStats s;
        s.CriticalChance = c.chance;
        s.CriticalAddValue = 0.5f;
        const PlayerHit hit = PlayerHitDamage::Calc(s, c.r, 10.0f);
        EXPECT_EQ(hit.Critical, c.critical) << "chance " << c.chance << " r " << c.r;
        // Without bonuses: 10, or 10 + (10 + 1) x 0.5 on a critical.
        EXPECT_FLOAT_EQ(hit.Damage, c.critical ? 15.5f : 10.0f) << "chance " << c.chance << " r " << c.r;
    }
}

} // namespace
} // namespace game
