// The shipped tables must load through the data facade and hold every key the game looks up
// without a null test: weapon levels without gaps, row-position tables numbered by position,
// every mercenary's resource row and levels up to its cap, every enchant kind, the quests,
// the bingo levels and the box odds.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/core/paths.h"
#include "engine/core/status.h"
#include "engine/store/text_assets.h"
#include "game/data/e_enchant_level_data.h"
#include "game/data/e_mercenary.h"
#include "game/data/game_data_manager.h"
#include "game/frame/enum_util.h"

namespace game {
namespace {

// Loads the shipped data once for the whole suite, because the tests only read it. SetUpTestSuite
// points the global asset folder at the shipped one and creates the GameDataManager instance,
// SetUp checks the kept status before each test, and TearDownTestSuite destroys the instance and
// puts the old folder back.
class ShippedTables : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The asset folder is shared by the whole test program, so a copy of the old path is kept
        // for the suites that run later.
        _previousAssetDir = new std::filesystem::path(engine::Paths::AssetDir());
        engine::Paths::SetAssetDir(IDLEMERGE_ASSET_DIR);
        // Texts put by earlier tests would be read instead of the shipped files, so they have to
        // go before Create loads anything.
        engine::TextAssets::ClearPut();
        _loaded = new engine::Status(GameDataManager::Create());
    }
    static void TearDownTestSuite() {
        GameDataManager::Destroy();
        engine::Paths::SetAssetDir(*_previousAssetDir);
        delete _loaded;
        delete _previousAssetDir;
    }
    // A fatal failure in SetUp keeps the test body from running, so after a failed load each test
    // reports the message and does not go on to use the data.
    void SetUp() override { ASSERT_TRUE(_loaded->IsOk()) << _loaded->Message(); }

    static const GameDataManager& Data() { return *GameDataManager::instance(); }
    static float Constant(const char* key) {
        const ConstantsData* c = Data().GetConstantsData(key);
        // NAN compares false with any number, so a missing key fails the float comparisons below,
        // where a default of 0 might slip through.
        return c ? c->Value : NAN;
    }

    static inline std::filesystem::path* _previousAssetDir = nullptr;
    static inline engine::Status* _loaded = nullptr;
};

TEST_F(ShippedTables, WeaponLevelsRunFromOneWithoutGapsAndEachIsStronger) {
    // The number is fixed on purpose: adding a weapon level means changing it here together with
    // the 66 below, which is the first level past the end.
    ASSERT_EQ(Data().MAX_WEAPON_COUNT(), 65);
    const WeaponData* previous = nullptr;
    for (int level = 1; level <= Data().MAX_WEAPON_COUNT(); ++level) {
        const WeaponData* weapon = Data().GetWeaponData(level);
        ASSERT_NE(weapon, nullptr) << "level " << level;
        EXPECT_LE(weapon->Weapon_MagicCasting_MinDmg, weapon->Weapon_MagicCasting_MaxDmg) << "level " << level;
        EXPECT_GT(weapon->Weapon_MagicCasting_CastingSpeed, 0.0f) << "level " << level;
        // Level 1 has nothing to be compared with. From level 2 on both the minimum damage and the
        // cost must rise strictly, so two equal neighbours fail.
        if (previous != nullptr) {
            EXPECT_GT(weapon->Weapon_MagicCasting_MinDmg, previous->Weapon_MagicCasting_MinDmg) << "level " << level;
            EXPECT_GT(weapon->Weapon_BuyCost, previous->Weapon_BuyCost) << "level " << level;
        }
        previous = weapon;
    }
    EXPECT_EQ(Data().GetWeaponData(0), nullptr);
    EXPECT_EQ(Data().GetWeaponData(66), nullptr);
}

// Callers use a row's Index and its position interchangeably.
TEST_F(ShippedTables, RowPositionTablesNumberEveryRowByItsPosition) {
    EXPECT_GE(Data().MAX_HAIR_COUNT(), 12);
    EXPECT_GE(Data().MAX_CLOTH_COUNT(), 12);
    for (int n = 0; n < Data().MAX_HAIR_COUNT(); ++n) EXPECT_EQ(Data().GetHairData(n)->Index, n);
    for (int n = 0; n < Data().MAX_CLOTH_COUNT(); ++n) EXPECT_EQ(Data().GetClothData(n)->Index, n);
    // Materials and stages are walked until the first null, because a table keyed by position has
    // no gaps before its end.
    for (int n = 0; Data().GetMaterialData(n) != nullptr; ++n) EXPECT_EQ(Data().GetMaterialData(n)->Index, n);
    int stages = 0;
    for (; Data().GetStageData(stages) != nullptr; ++stages) EXPECT_EQ(Data().GetStageData(stages)->Index, stages);
    // An empty stage table would end the loop at once without a single check, so the number of
    // rows is tested as well.
    EXPECT_GT(stages, 0);
}

TEST_F(ShippedTables, EveryCostumeBeyondTheStarterOneIsSoldForGoldOrGems) {
    // Row 0 is the starter hair and may have no price. For the others one price of 0 or more is
    // enough: -1 gold with 10 gems passes, -1 for both fails.
    for (int n = 1; n < Data().MAX_HAIR_COUNT(); ++n) {
        const HairData* hair = Data().GetHairData(n);
        EXPECT_TRUE(hair->GetNeed_Gold >= 0 || hair->GetNeed_Gem >= 0) << "hair " << n;
    }
    for (int n = 1; n < Data().MAX_CLOTH_COUNT(); ++n) {
        const ClothData* cloth = Data().GetClothData(n);
        EXPECT_TRUE(cloth->GetNeed_Gold >= 0 || cloth->GetNeed_Gem >= 0) << "cloth " << n;
    }
}

TEST_F(ShippedTables, EveryMercenaryHasItsResourceRowAndEveryLevelUpToItsCap) {
    int previousAbleStage = 0;
    // The bound is the number of mercenaries with a level table and not eMercenary::Max, since the
    // enum also has UpdateMercenary01, which has none.
    for (int m = 0; m < 12; ++m) {
        const auto type = static_cast<eMercenary>(m);
        const MercenaryResourceData* resource = Data().GetMercenaryResourceData(type);
        ASSERT_NE(resource, nullptr) << EnumUtil::NameOf(type);
        EXPECT_GE(resource->MaxLevel, 30) << EnumUtil::NameOf(type);
        EXPECT_GT(resource->AttackDelay, 0.0f) << EnumUtil::NameOf(type);
        // Unlocks come one at a time, so each clear announces at most one mercenary.
        EXPECT_GT(resource->AbleStage, previousAbleStage) << EnumUtil::NameOf(type);
        previousAbleStage = resource->AbleStage;
        for (int level = 1; level <= resource->MaxLevel; ++level) {
            const MercenaryData* row = Data().GetMercenaryData(type, level);
            ASSERT_NE(row, nullptr) << EnumUtil::NameOf(type) << " level " << level;
            EXPECT_LE(row->MinDamage, row->MaxDamage) << EnumUtil::NameOf(type) << " level " << level;
            // The row at the cap may have a cost of 0. With a cap of 30, levels 1 to 29 need a
            // cost above 0.
            if (level < resource->MaxLevel) {
                EXPECT_GT(row->BuyCost, 0) << EnumUtil::NameOf(type) << " level " << level;
            }
        }
    }
}

TEST_F(ShippedTables, EveryEnchantKindHasARowAndEveryShownRowReachesItsCap) {
    for (int k = 0; k < static_cast<int>(eEnchantLevelData::Max); ++k)
        EXPECT_NE(Data().GetEnchantData(static_cast<eEnchantLevelData>(k)), nullptr) << k;
    // This list is kept by hand. A kind that is not in it only needs a row; a newly shown kind has
    // to be added for its cap, value and cost to be checked.
    for (eEnchantLevelData shown :
         {eEnchantLevelData::NormalAttack, eEnchantLevelData::NormalCriAttack, eEnchantLevelData::NormalCriChance,
          eEnchantLevelData::SpecialAttack, eEnchantLevelData::SpecialCriAttack, eEnchantLevelData::SpecialCriChance,
          eEnchantLevelData::RandomAttack, eEnchantLevelData::RandomCriAttack, eEnchantLevelData::RandomCriChance,
          eEnchantLevelData::MercenaryAttack, eEnchantLevelData::MercenaryCriAttack,
          eEnchantLevelData::MercenaryCriChance}) {
        const EnchantData* d = Data().GetEnchantData(shown);
        ASSERT_NE(d, nullptr) << EnumUtil::NameOf(shown);
        EXPECT_GT(d->MaxLevel, 0) << d->Id;
        EXPECT_GT(d->EnchantValue, 0.0f) << d->Id;
        EXPECT_GT(d->CurencyStartValue, 0) << d->Id;
        // A chance that drops to 0 or below before the cap would make the last levels unreachable.
        if (d->UseChanceType) {
            // MaxLevel - 1 drops have been taken off at the last step before the cap. A start of
            // 90.5 with a drop of 0.25 and a cap of 100 leaves 90.5 - 24.75 = 65.75 and passes; a
            // drop of 1 would give -8.5 and fail.
            EXPECT_GT(d->ChanceStartValue - d->ChanceDropValue * static_cast<float>(d->MaxLevel - 1), 0.0f) << d->Id;
        }
    }
}

TEST_F(ShippedTables, QuestsBingoLevelsAndShopRowsArePresent) {
    for (int n = 0; n < 10; ++n) EXPECT_NE(Data().GetQuestData(n), nullptr) << "quest " << n;
    // The work room reads the row of every reset level up to the reset count itself.
    const int resets = static_cast<int>(Constant("BingoReward_GaugeCountResetValue"));
    // The bound is inclusive: a reset count of 5 needs the six rows 0 to 5.
    for (int level = 0; level <= resets; ++level) {
        const BingoRewardData* bingo = Data().GetBingoRewardData(level);
        ASSERT_NE(bingo, nullptr) << "bingo level " << level;
        EXPECT_GT(bingo->GetNeedCount, 0) << "bingo level " << level;
    }
    // Shop rows are found by their own number, so this walk starts at 0 and goes on as long as the
    // numbers follow each other.
    for (int idx = 0; Data().GetShopData(idx) != nullptr; ++idx) {
        EXPECT_GT(Data().GetShopData(idx)->Price, 0) << "shop " << idx;
        EXPECT_GT(Data().GetShopData(idx)->GetCount, 0) << "shop " << idx;
    }
}

TEST_F(ShippedTables, WeaponBoxOddsLeaveTheRestOfTheThousandToGems) {
    // The five odds are parts of a thousand and what they leave goes to gems. If they add up to
    // 950, WeaponBox_GetChance_05 has to say 50.
    int sum = 0;
    for (const char* key : {"WeaponBox_GetChance_00", "WeaponBox_GetChance_01", "WeaponBox_GetChance_02",
                            "WeaponBox_GetChance_03", "WeaponBox_GetChance_04"})
        sum += static_cast<int>(Constant(key));
    EXPECT_LE(sum, 1000);
    // Read by the box popup although it changes nothing.
    EXPECT_EQ(static_cast<int>(Constant("WeaponBox_GetChance_05")), 1000 - sum);
}

// Beyond the last weapon level the monster curve swaps the top weapon's average for a fixed
// value; equal values keep the hit points from dropping at that stage.
TEST_F(ShippedTables, MonsterCurveHasNoStepAtTheLastWeaponLevel) {
    // The row count serves as the top level because weapon levels run from 1 without gaps.
    const WeaponData* top = Data().GetWeaponData(Data().MAX_WEAPON_COUNT());
    // The average is the middle of minimum and maximum, so 10 and 20 would need a constant of 15.
    // Changing the damage of the top weapon means changing WeaponDmgExcessApplyValue with it.
    EXPECT_FLOAT_EQ(Constant("WeaponDmgExcessApplyValue"),
                    (top->Weapon_MagicCasting_MinDmg + top->Weapon_MagicCasting_MaxDmg) * 0.5f);
}

TEST_F(ShippedTables, ANewPlayerKillsTheFirstMonsterInAFewHits) {
    const WeaponData* first = Data().GetWeaponData(1);
    const float average = (first->Weapon_MagicCasting_MinDmg + first->Weapon_MagicCasting_MaxDmg) * 0.5f;
    const float stageOneHp =
        Constant("MonsterHpAttackCountStandardValue") * average + Constant("MonsterHpControlKeyValue");
    // Dividing by the same average leaves the attack count plus the control value over the
    // average. With a count of 4, a control value of 3 and an average of 1.5 the monster has 9 hit
    // points and takes 6 hits, within the 3 to 8 allowed. Critical hits are left out.
    const float hits = stageOneHp / average;
    EXPECT_GE(hits, 3.0f);
    EXPECT_LE(hits, 8.0f);
}

} // namespace
} // namespace game
