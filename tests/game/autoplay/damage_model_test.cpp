// The damage model against the battle's own hit rules: one critical and one plain hit stand
// for the hundred critical draws the battle rolls from, for the character and the mercenaries,
// with critical chances below, inside and above the draws.
#include <gtest/gtest.h>

#include "game/autoplay/damage_model.h"
#include "game/battle/game_manager.h"
#include "game/data/enchant_data.h"
#include "game/data/mercenary_data.h"
#include "game/data/mercenary_resource_data.h"
#include "game/data/weapon_data.h"
#include "tests/game/battle/shipped_data_fixture.h"

namespace game::test {
namespace {

class DamageModelTest : public ShippedDataTest {};

// The hero's hits averaged over every draw, per attack cycle, as the battle rolls them.
double RolledHeroDps(const Loadout& l) {
    // Two weapon records take part: the one at l.weapon gives damage and critical values, while
    // the one at l.playerLevel gives only the casting speed used for the cycle below.
    const WeaponData& weapon = *GameDataManager::instance()->GetWeaponData(l.weapon);
    PlayerHitStats stats;
    stats.CriticalChance = weapon.CriticalChance;
    stats.CriticalAddValue = weapon.CriticalAddValue;
    // The index doubles as the enum value, so the array must stay in the order of
    // eEnchantLevelData. Each entry is the value per level times the level: at level 7, seven
    // times EnchantValue.
    for (std::size_t t = 0; t < stats.Enchant.size(); ++t)
        stats.Enchant[t] = GameDataManager::instance()->GetEnchantData(static_cast<eEnchantLevelData>(t))->EnchantValue *
                           static_cast<float>(l.enchant[t]);
    stats.Cloth = l.heroCostume;
    // The middle of the weapon's range replaces the random roll, which leaves the critical draw as
    // the only thing to average over.
    const float roll = (weapon.Weapon_MagicCasting_MinDmg + weapon.Weapon_MagicCasting_MaxDmg) / 2;
    double total = 0;
    // Taking each draw from 0 to 99 once gives the exact mean, with no random source and no
    // sampling error.
    for (int r = 0; r < 100; ++r) total += PlayerHitDamage::Calc(stats, r, roll).Damage;
    const double cycle = GameManager::AttackWindUp + GameManager::AttackRelease +
                         GameDataManager::instance()->GetWeaponData(l.playerLevel)->Weapon_MagicCasting_CastingSpeed;
    return total / 100 / cycle;
}

TEST_F(DamageModelTest, TheHerosExpectedDamageIsTheMeanOverEveryCriticalDraw) {
    // The outer bonuses push the chance below and above the draws; fractions such as 12.5 can put
    // it between two whole draws, where a rounding mistake would show.
    for (const float chanceBonus : {-200.0f, 0.0f, 12.5f, 57.0f, 98.5f, 99.0f, 250.0f}) {
        for (const int weapon : {1, 20, Data().MAX_WEAPON_COUNT()}) {
            Loadout l;
            l.weapon = weapon;
            l.playerLevel = 1;
            l.Enchant(eEnchantLevelData::NormalAttack) = 7;
            l.Enchant(eEnchantLevelData::SpecialCriAttack) = 3;
            l.heroCostume.AddCriChance = chanceBonus;
            l.heroCostume.AddAttack = 15;
            // The tolerance is relative because damage differs widely between weapons: at 5000 per
            // second it allows 0.005.
            EXPECT_NEAR(DamageModel::HeroDps(l), RolledHeroDps(l), 1e-6 * RolledHeroDps(l))
                << "weapon " << weapon << ", chance bonus " << chanceBonus;
        }
    }
}

TEST_F(DamageModelTest, AMercenaryDealsItsMeanHitPerAttackDelayAndNothingBeforeItIsHired) {
    const eMercenary kind = eMercenary::Gladiator01;
    Loadout l;
    l.weapon = 1;
    l.playerLevel = 1;
    // A fresh Loadout has hired nobody, so this must be checked before the level is set below.
    EXPECT_EQ(DamageModel::MercenaryDps(l, kind), 0);
    l.Mercenary(kind) = 1;
    l.mercenaryCostume.CriChance = 40;
    const MercenaryData& record = *Data().GetMercenaryData(kind, 1);
    MercenaryHitStats stats;
    stats.MinDamage = record.MinDamage;
    stats.MaxDamage = record.MaxDamage;
    stats.CriticalChance = record.CriticalChance;
    stats.CriticalDmgValue = record.CriticalDmgValue;
    stats.Cloth = l.mercenaryCostume;
    double total = 0;
    for (int d = 0; d < 100; ++d) total += MercenaryHitDamage::Calc(stats, d, (record.MinDamage + record.MaxDamage) / 2).Damage;
    // The delay between attacks comes from the resource record of the kind, not from the record of
    // its level.
    const double expected = total / 100 / Data().GetMercenaryResourceData(kind)->AttackDelay;
    EXPECT_NEAR(DamageModel::MercenaryDps(l, kind), expected, 1e-6 * expected);
    // With one mercenary hired, the total is the hero's share plus this one; the others must add
    // nothing.
    EXPECT_NEAR(DamageModel::Dps(l), DamageModel::HeroDps(l) + expected, 1e-6 * expected);
}

} // namespace
} // namespace game::test
