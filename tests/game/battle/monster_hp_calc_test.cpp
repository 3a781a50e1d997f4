/*
 * Checks the monster hit points that MonsterHpCalc derives from the stage, using the shipped
 * weapon table and constants. The expected values are rebuilt here from the same tables, so they
 * follow changes of the tuning, but not of the 200-stage band length or the 65 weapon levels,
 * which the cases assume.
 */
#include "game/battle/monster_hp_calc.h"

#include <gtest/gtest.h>

#include "tests/game/battle/shipped_data_fixture.h"

namespace game {
namespace {

class MonsterHpCalcTest : public test::ShippedDataTest {
protected:
    void SetUp() override {
        ShippedDataTest::SetUp();
        calc = engine::GameObject::Create("MonsterHpCalc")->AddComponent<MonsterHpCalc>();
        calc->Init();
    }
    // Weapon levels start at 1 while _listLevelDamage starts at 0, so Average(1) belongs to entry
    // 0. A weapon of 10 to 20 damage averages 15.
    static float Average(int level) {
        const WeaponData* w = Data().GetWeaponData(level);
        return (w->Weapon_MagicCasting_MinDmg + w->Weapon_MagicCasting_MaxDmg) * 0.5f;
    }
    MonsterHpCalc* calc = nullptr;
};

TEST_F(MonsterHpCalcTest, RegistersItselfAndReadsTheShippedTuning) {
    EXPECT_EQ(MonsterHpCalc::Instance(), calc);
    EXPECT_EQ(calc->WeaponMaxLevel, Data().MAX_WEAPON_COUNT());
    ASSERT_EQ(calc->_listLevelDamage.size(), static_cast<std::size_t>(Data().MAX_WEAPON_COUNT()));
    EXPECT_FLOAT_EQ(calc->_listLevelDamage[0], Average(1));
    EXPECT_FLOAT_EQ(calc->LastBossHpKeyValue, Constant("LastBossHpKeyValue"));
    EXPECT_FLOAT_EQ(calc->MonsterHpAttackCountStandardValue, Constant("MonsterHpAttackCountStandardValue"));
    // The shipped band lengths are the ones the hit-point bands below assume.
    EXPECT_FLOAT_EQ(calc->WeaponDmgApplyStageDistance, 200.0f);
    EXPECT_FLOAT_EQ(calc->MonsterHpAttackCountApplyDistance, 200.0f);
}

TEST_F(MonsterHpCalcTest, HitPointsByStageBandAndKind) {
    const float boss = Constant("BossHpKeyValue");
    const float last = Constant("LastBossHpKeyValue");
    const float perStage = Constant("MonsterHpControlKeyValue");
    const float count = Constant("MonsterHpAttackCountStandardValue");
    struct Case {
        int stage;
        float kind;
        float counts; // attack counts of the band, in units of the standard count
        int weaponLevel;
    };
    // The weapon level is stage / 200 + 1 and the attack count is stage / 200, but at least 1:
    // stage 199 gives level 1 and count 1, stage 610 gives level 4 and count 3. The factors do not
    // stack: stages 200 and 400 take the last boss's factor alone, though they are multiples of
    // ten like 10 and 610.
    const Case cases[] = {
        {1, 1, 1, 1},
        {10, boss, 1, 1},
        {199, 1, 1, 1},
        {200, last, 1, 2},
        {399, 1, 1, 2},
        {400, last, 2, 3},  // from the third band on the attack count grows
        {599, 1, 2, 3},
        {610, boss, 3, 4},
        {12999, 1, 64, 65}, // the last band still uses the top weapon
    };
    for (const Case& c : cases) {
        // The kind's factor multiplies the whole sum, the part per stage included.
        const float expected =
            c.kind * (c.counts * count * Average(c.weaponLevel) + perStage * static_cast<float>(c.stage));
        EXPECT_FLOAT_EQ(calc->GetBossHp(c.stage), expected) << "stage " << c.stage;
    }
}

TEST_F(MonsterHpCalcTest, BeyondTheLastWeaponTheExcessValueIsTheReference) {
    const float excess = Constant("WeaponDmgExcessApplyValue");
    const float perStage = Constant("MonsterHpControlKeyValue");
    const float count = Constant("MonsterHpAttackCountStandardValue");
    // With 65 weapons the bands end at 200 * 65 = 13000, so this stage would need level 66. The
    // attack count goes on growing, 13001 / 200 = 65, and only the average damage is replaced by
    // the excess value.
    const int stage = 200 * Data().MAX_WEAPON_COUNT() + 1; // 13001
    EXPECT_FLOAT_EQ(calc->GetBossHp(stage), count * 65.0f * excess + perStage * static_cast<float>(stage));
    // Stage 13000 is exactly the end of the last band: beyond the weapons as well.
    EXPECT_FLOAT_EQ(calc->GetBossHp(13000),
                    Constant("LastBossHpKeyValue") * (count * 65.0f * excess + perStage * 13000.0f));
}

TEST_F(MonsterHpCalcTest, FewerWeaponsThanBandsFallBackToTheExcessValue) {
    // Keeps the averages of levels 1 and 2 only. Stage 401 needs level 3, so it takes the excess
    // value, while its attack count stays 401 / 200 = 2; it is no boss stage, so no factor
    // applies.
    calc->_listLevelDamage.resize(2);
    EXPECT_FLOAT_EQ(calc->GetBossHp(401),
                    2.0f * Constant("MonsterHpAttackCountStandardValue") * Constant("WeaponDmgExcessApplyValue") +
                        Constant("MonsterHpControlKeyValue") * 401.0f);
}

} // namespace
} // namespace game
