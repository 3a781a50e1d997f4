// The purchase rules of the enchant rows, the mercenary level-ups and the costumes on the
// shipped tables: prices and effects, refusals, and that every purchase lands whole or not at
// all in memory and in the file.
#include <gtest/gtest.h>

#include <optional>

#include "engine/store/store_test_support.h"
#include "game/data/mercenary_data.h"
#include "game/menus/costume_purchase.h"
#include "game/menus/enchant_offer.h"
#include "game/menus/enchant_purchase.h"
#include "game/menus/mercenary_offer.h"
#include "game/menus/mercenary_purchase.h"
#include "menus_fixture.h"

namespace game::menus_test {
namespace {

using engine::LogLevel;
using K = eEnchantLevelData;

// One expected offer. The test saves level for kind and compares what EnchantOffer::Of returns
// with the remaining fields. Worked row: NormalCriAttack starts at 600 and adds 400 a level, so
// level 200 gives 600 + 200 x 400 = 80600, and its value of 10 a level gives an effect of 2000.
struct RowCase {
    K kind;
    int level;
    // Price of the step from this level to the next one. It is still computed at the cap, where
    // nothing is for sale.
    std::int64_t price;
    bool isGem;
    // False on rows that cannot fail; their chance then stays at 100 whatever the level.
    // RandomCriChance drops 0.3 a level, so its cap of 300 gives 100 - 90 = 10.
    bool isChance;
    float chance;
    float current;
    // Effect one level up, value x (level + 1). The offer does not stop it at the cap:
    // NormalAttack at 300 still gives 602, and hiding that figure is left to the menu.
    float next;
    bool isMax;
};

// Read off the shipped Enchant table by hand: price = start + level x add, chance = start -
// drop x level, effect = value x level.
const RowCase kRows[] = {
    {K::NormalAttack, 0, 200, false, false, 100, 0, 2, false},
    {K::NormalAttack, 1, 400, false, false, 100, 2, 4, false},
    {K::NormalAttack, 300, 60200, false, false, 100, 600, 602, true},
    {K::NormalCriAttack, 0, 600, false, false, 100, 0, 10, false},
    {K::NormalCriAttack, 1, 1000, false, false, 100, 10, 20, false},
    {K::NormalCriAttack, 200, 80600, false, false, 100, 2000, 2010, true},
    {K::NormalCriChance, 0, 1000, false, false, 100, 0, 0.1f, false},
    {K::NormalCriChance, 1, 2000, false, false, 100, 0.1f, 0.2f, false},
    {K::NormalCriChance, 150, 151000, false, false, 100, 15, 15.1f, true},
    {K::SpecialAttack, 0, 10, true, false, 100, 0, 2, false},
    {K::SpecialAttack, 1, 12, true, false, 100, 2, 4, false},
    {K::SpecialAttack, 100, 210, true, false, 100, 200, 202, true},
    {K::SpecialCriAttack, 0, 10, true, false, 100, 0, 3, false},
    {K::SpecialCriAttack, 1, 12, true, false, 100, 3, 6, false},
    {K::SpecialCriAttack, 100, 210, true, false, 100, 300, 303, true},
    {K::SpecialCriChance, 0, 15, true, false, 100, 0, 0.2f, false},
    {K::SpecialCriChance, 1, 19, true, false, 100, 0.2f, 0.4f, false},
    {K::SpecialCriChance, 50, 215, true, false, 100, 10, 10.2f, true},
    {K::RandomAttack, 0, 2000, false, true, 100, 0, 1, false},
    {K::RandomAttack, 1, 3000, false, true, 99.82f, 1, 2, false},
    {K::RandomAttack, 500, 502000, false, true, 10, 500, 501, true},
    {K::RandomCriAttack, 0, 2000, false, true, 100, 0, 1, false},
    {K::RandomCriAttack, 1, 3000, false, true, 99.82f, 1, 2, false},
    {K::RandomCriAttack, 500, 502000, false, true, 10, 500, 501, true},
    {K::RandomCriChance, 0, 4000, false, true, 100, 0, 0.05f, false},
    {K::RandomCriChance, 1, 5500, false, true, 99.7f, 0.05f, 0.1f, false},
    {K::RandomCriChance, 300, 454000, false, true, 10, 15, 15.05f, true},
    {K::MercenaryAttack, 0, 1000, false, false, 100, 0, 1, false},
    {K::MercenaryAttack, 1, 1800, false, false, 100, 1, 2, false},
    {K::MercenaryAttack, 500, 401000, false, false, 100, 500, 501, true},
    {K::MercenaryCriAttack, 0, 1000, false, false, 100, 0, 1, false},
    {K::MercenaryCriAttack, 1, 1800, false, false, 100, 1, 2, false},
    {K::MercenaryCriAttack, 300, 241000, false, false, 100, 300, 301, true},
    {K::MercenaryCriChance, 0, 1600, false, false, 100, 0, 0.1f, false},
    {K::MercenaryCriChance, 1, 2400, false, false, 100, 0.1f, 0.2f, false},
    {K::MercenaryCriChance, 200, 161600, false, false, 100, 20, 20.1f, true},
};

class PurchaseRulesTest : public MenusFixture {};

TEST_F(PurchaseRulesTest, EnchantRowsPriceAndEffectAtZeroOneAndCap) {
    for (const RowCase& c : kRows) {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.kind) << " level " << c.level);
        save->DicEnchantLevelData[c.kind] = c.level;
        // Of reads the level from the save just written, so the assignment has to come first. The
        // ASSERT below guards the dereferences and, when it fails, ends the whole test, leaving
        // the later rows unchecked.
        const std::optional<EnchantOffer> offer = EnchantOffer::Of(c.kind);
        ASSERT_TRUE(offer);
        EXPECT_EQ(offer->price, c.price);
        EXPECT_EQ(offer->isGem, c.isGem);
        EXPECT_EQ(offer->isGold, !c.isGem);
        EXPECT_EQ(offer->isChance, c.isChance);
        // Compared with a float tolerance because steps such as 0.18 or 0.1 have no exact binary
        // form: 100 - 0.18 need not be the very float written as 99.82f.
        EXPECT_FLOAT_EQ(offer->chance, c.chance);
        EXPECT_FLOAT_EQ(offer->current, c.current);
        EXPECT_FLOAT_EQ(offer->next, c.next);
        EXPECT_EQ(offer->isMax, c.isMax);
    }
}

TEST_F(PurchaseRulesTest, AGoldUpgradeChargesAndRaisesTheLevelInOneStoredStep) {
    Fund(1000, 0);
    // The second argument is the draw that the chance is held against, passed in so that the
    // outcome is fixed. With a chance of 100 a draw of 99 still wins.
    EXPECT_EQ(EnchantPurchase::Buy(K::NormalAttack, 99), PurchaseResult::Bought);
    EXPECT_EQ(save->GoldCount(), 800);
    EXPECT_EQ(save->DicEnchantLevelData[K::NormalAttack], 1);
    // Compares the whole state, so it catches a price stored without its level, or a level without
    // its price.
    EXPECT_EQ(StoredState(), Memory(save));
    // The next one costs the level-1 price.
    EXPECT_EQ(EnchantPurchase::Buy(K::NormalAttack, 0), PurchaseResult::Bought);
    EXPECT_EQ(save->GoldCount(), 400);
}

TEST_F(PurchaseRulesTest, ALostChanceRollStillCharges) {
    // Level 400 of RandomAttack: chance 100 - 0.18 x 400 = 28, price 2000 + 400 x 1000.
    save->DicEnchantLevelData[K::RandomAttack] = 400;
    Fund(2'000'000, 0);
    // A draw above the chance loses: 29 against 28. The result is ChanceFailed and not a refusal,
    // because the player has paid for the attempt.
    EXPECT_EQ(EnchantPurchase::Buy(K::RandomAttack, 29), PurchaseResult::ChanceFailed);
    EXPECT_EQ(save->GoldCount(), 2'000'000 - 402'000);
    EXPECT_EQ(save->DicEnchantLevelData[K::RandomAttack], 400);
    // Read from the file and not from memory: the price of a lost attempt must be stored too, or a
    // restart would give the gold back.
    EXPECT_EQ(StoredLong("_goldCount"), 1'598'000);
    // The border: a chance of 28 wins a draw of 28.
    Fund(2'000'000, 0);
    EXPECT_EQ(EnchantPurchase::Buy(K::RandomAttack, 28), PurchaseResult::Bought);
    EXPECT_EQ(save->DicEnchantLevelData[K::RandomAttack], 401);
}

TEST_F(PurchaseRulesTest, EnchantRefusalsChangeNothing) {
    struct Case {
        K kind;
        int level;
        std::int64_t gold, gems;
        PurchaseResult expected;
    };
    // The first two cases are one coin short of the price (199 of 200 gold, 11 of 12 gems) with
    // plenty of the other currency, so the result must name the right one. The AtMax cases have
    // ample funds, so money cannot be the cause.
    const Case cases[] = {
        {K::NormalAttack, 0, 199, 1000, PurchaseResult::GoldLack},
        {K::SpecialAttack, 1, 1'000'000, 11, PurchaseResult::GemLack},
        {K::NormalAttack, 300, 1'000'000, 1000, PurchaseResult::AtMax},
        {K::NormalTemp1, 0, 1'000'000, 1000, PurchaseResult::AtMax}, // a reserved row has level cap 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        save->DicEnchantLevelData[c.kind] = c.level;
        Fund(c.gold, c.gems);
        // Taken after the level and the balances are set, so a difference found below can come
        // only from Buy.
        const SaveState before = Memory(save);
        // A draw of 0 wins at every chance in the table, so the refusal cannot be a lost roll.
        EXPECT_EQ(EnchantPurchase::Buy(c.kind, 0), c.expected);
        EXPECT_EQ(Memory(save), before);
    }
}

TEST_F(PurchaseRulesTest, AnOutOfRangeSavedEnchantLevelIsClampedForTheViewAndNotSold) {
    Fund(1'000'000, 1000);
    for (const int saved : {-3, 301}) {
        SCOPED_TRACE(saved);
        // Dropped in each round so that the count below covers this one call of Of: exactly one
        // warning for a bad level.
        log.lines.clear();
        save->DicEnchantLevelData[K::NormalAttack] = saved;
        const std::optional<EnchantOffer> offer = EnchantOffer::Of(K::NormalAttack);
        ASSERT_TRUE(offer);
        EXPECT_EQ(offer->level, saved < 0 ? 0 : 300);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
        const SaveState before = Memory(save);
        EXPECT_NE(EnchantPurchase::Buy(K::NormalAttack, 0), PurchaseResult::Bought);
        // The clamp is for the view alone. The save keeps -3 or 301 as it was, and neither Of nor
        // Buy writes the corrected level back.
        EXPECT_EQ(Memory(save), before);
    }
}

// A store that takes no writes (a full disk): the purchase stands whole in memory, none of it
// is stored, and it is stored whole, price and level together, once writing works again.
TEST_F(PurchaseRulesTest, AFailedWriteKeepsThePurchaseWholeAndStoresItWholeLater) {
    Fund(1000, 0);
    // Read while writing still works; it is what the file must go on holding during the failure.
    const SaveState stored = StoredState();
    const int level = save->DicEnchantLevelData[K::NormalAttack];
    {
        // The limit lasts as long as this object, so the closing brace makes the store writable
        // again. Buy has to run inside the block and SaveUnsaved after it.
        engine::store_test::FileSizeLimit full(0);
        // The result tells whether the purchase was made, not whether it reached the file: the
        // caller sees Bought although the write failed.
        EXPECT_EQ(EnchantPurchase::Buy(K::NormalAttack, 0), PurchaseResult::Bought);
    }
    EXPECT_EQ(StoredState(), stored);
    EXPECT_EQ(save->DicEnchantLevelData[K::NormalAttack], level + 1);
    EXPECT_LT(save->GoldCount(), 1000);
    // The failed write must leave a mark that something is unsaved; without it nothing would tell
    // the game to try again.
    ASSERT_TRUE(save->UnsavedSince());
    ASSERT_TRUE(save->SaveUnsaved());
    EXPECT_EQ(StoredState(), Memory(save));
}

TEST_F(PurchaseRulesTest, AMercenaryLevelsUpToItsMaximumThenStops) {
    const eMercenary kind = eMercenary::Gladiator01;
    EXPECT_EQ(MercenaryPurchase::LevelUp(kind), PurchaseResult::NotAvailable) << "not hired yet";

    // Level 38 costs 36800 gold, 39 costs 80 gems (the shipped Gradiator01 rows); 40 is the cap.
    save->DicMercenaryData[kind] = 38;
    // Exactly the price of both remaining steps, gold for 38 to 39 and gems for 39 to 40. Each
    // balance must end at 0, which shows that a step charges its own currency and leaves the other
    // alone.
    Fund(36'800, 80);
    std::optional<MercenaryOffer> offer = MercenaryOffer::Of(kind);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->price, 36'800);
    EXPECT_TRUE(offer->isGold);
    // The half is dropped: 1633 / 2 = 816.5 becomes 816.
    EXPECT_EQ(offer->attack, 816); // (694 + 939) / 2

    EXPECT_EQ(MercenaryPurchase::LevelUp(kind), PurchaseResult::Bought);
    EXPECT_EQ(save->GoldCount(), 0);
    // An offer describes the level at the moment it was made, so it is made anew after the
    // purchase.
    offer = MercenaryOffer::Of(kind);
    EXPECT_EQ(offer->level, 39);
    EXPECT_EQ(offer->price, 80);
    EXPECT_TRUE(offer->isGem);

    EXPECT_EQ(MercenaryPurchase::LevelUp(kind), PurchaseResult::Bought);
    EXPECT_EQ(save->GemCount(), 0);
    EXPECT_EQ(save->DicMercenaryData[kind], 40);
    EXPECT_TRUE(MercenaryOffer::Of(kind)->isMax);
    EXPECT_EQ(StoredState(), Memory(save));

    // Funds both currencies again, so that the refusal at level 40 comes from the cap and not from
    // the empty balances left above.
    Fund(1'000'000, 1000);
    const SaveState before = Memory(save);
    EXPECT_EQ(MercenaryPurchase::LevelUp(kind), PurchaseResult::AtMax);
    EXPECT_EQ(Memory(save), before);
}

TEST_F(PurchaseRulesTest, MercenaryRefusalsAndBadSavedLevels) {
    const eMercenary kind = eMercenary::Gladiator01;
    save->DicMercenaryData[kind] = 1;
    // One short of the 400 gold that level 1 costs.
    Fund(399, 0);
    EXPECT_EQ(MercenaryPurchase::LevelUp(kind), PurchaseResult::GoldLack);
    save->DicMercenaryData[kind] = 9; // a gem level: 20 gems
    // One gem short, with gold in plenty: gold must not stand in for gems on a gem level.
    Fund(1'000'000, 19);
    EXPECT_EQ(MercenaryPurchase::LevelUp(kind), PurchaseResult::GemLack);
    EXPECT_EQ(save->GemCount(), 19);
    EXPECT_EQ(save->DicMercenaryData[kind], 9);

    for (const int saved : {-1, 41}) {
        SCOPED_TRACE(saved);
        save->DicMercenaryData[kind] = saved;
        const std::optional<MercenaryOffer> offer = MercenaryOffer::Of(kind);
        ASSERT_TRUE(offer);
        // Clamped to the ends of the table, -1 to 0 and 41 to 40, while the saved number itself
        // stays untouched, as the last check of the loop shows.
        EXPECT_EQ(offer->level, saved < 0 ? 0 : 40);
        ASSERT_TRUE(offer->record) << "the record is read at a level inside the table";
        EXPECT_NE(MercenaryPurchase::LevelUp(kind), PurchaseResult::Bought);
        EXPECT_EQ(save->DicMercenaryData[kind], saved);
    }
    EXPECT_FALSE(MercenaryOffer::Of(eMercenary::UpdateMercenary01)) << "no resource record";
}

TEST_F(PurchaseRulesTest, MercenaryLockFollowsTheStage) {
    // The shipped Gladiator01 joins at stage 13.
    save->Stage = 12;
    // The joining stage itself counts as reached: locked at 12, open at 13.
    EXPECT_TRUE(MercenaryOffer::Of(eMercenary::Gladiator01)->locked);
    save->Stage = 13;
    EXPECT_FALSE(MercenaryOffer::Of(eMercenary::Gladiator01)->locked);
    EXPECT_EQ(MercenaryOffer::Of(eMercenary::Gladiator01)->price, 400) << "level 0 shows the level-1 price";
}

TEST_F(PurchaseRulesTest, CostumeRefusalsComeInTheOrderLevelGemsGold) {
    // Hair 7 asks for 5,000,000 gold and 300 gems.
    struct Case {
        int level;
        std::int64_t gold, gems;
        PurchaseResult expected;
    };
    // Each case clears the hurdle that stopped an earlier one. With everything lacking the level
    // is named, then the gems, and gold only once the gems suffice. The last two cases miss the
    // price by a single coin.
    const Case cases[] = {
        {0, 0, 0, PurchaseResult::LevelLack},
        {1, 0, 0, PurchaseResult::GemLack},
        {1, 0, 300, PurchaseResult::GoldLack},
        {1, 4'999'999, 1000, PurchaseResult::GoldLack},
        {1, 5'000'000, 299, PurchaseResult::GemLack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.gold << " " << c.gems);
        save->Level = c.level;
        Fund(c.gold, c.gems);
        const SaveState before = Memory(save);
        EXPECT_EQ(CostumePurchase::Buy(eInventoryTab::Hair, 7), c.expected);
        EXPECT_EQ(Memory(save), before);
    }
}

TEST_F(PurchaseRulesTest, ACostumeWithBothPricesChargesBothAndIsWornAndOwned) {
    Fund(5'000'100, 310);
    EXPECT_EQ(CostumePurchase::Buy(eInventoryTab::Hair, 7), PurchaseResult::Bought);
    EXPECT_EQ(save->GoldCount(), 100);
    EXPECT_EQ(save->GemCount(), 10);
    EXPECT_TRUE(save->IsUnlockHair(7));
    EXPECT_EQ(save->CurrentSelectHair, 7);
    EXPECT_EQ(StoredState(), Memory(save));
    // 100 gold and 10 gems could not pay again, yet the answer is NotAvailable and not a lack:
    // ownership is checked before the money.
    EXPECT_EQ(CostumePurchase::Buy(eInventoryTab::Hair, 7), PurchaseResult::NotAvailable) << "owned already";
    EXPECT_EQ(save->GoldCount(), 100);

    // Cloth 2 is sold for gems alone (its gold price is -1).
    Fund(0, 400);
    EXPECT_EQ(CostumePurchase::Buy(eInventoryTab::Cloth, 2), PurchaseResult::Bought);
    EXPECT_EQ(save->GemCount(), 0);
    // A price of -1 means not sold for that currency and must not enter the sum: 0 - (-1) would
    // leave 1 gold.
    EXPECT_EQ(save->GoldCount(), 0);
    EXPECT_EQ(save->CurrentSelectCloth, 2);
}

TEST_F(PurchaseRulesTest, ACostumeOutsideTheTablesIsRefused) {
    // More than enough for the costumes priced in this test file, so NoRecord cannot hide a lack
    // of money.
    Fund(1'000'000'000, 100'000);
    const SaveState before = Memory(save);
    // One below the first index, then two past the end. Both tables must refuse them before
    // reading a record.
    for (const int index : {-1, 16, 500}) {
        EXPECT_EQ(CostumePurchase::Buy(eInventoryTab::Cloth, index), PurchaseResult::NoRecord);
        EXPECT_EQ(CostumePurchase::Buy(eInventoryTab::Hair, index), PurchaseResult::NoRecord);
    }
    EXPECT_EQ(Memory(save), before);
}

TEST_F(PurchaseRulesTest, AFailedCostumeWriteStoresTheCostumeAndItsGemsOnlyTogether) {
    Fund(0, 400);
    const SaveState stored = StoredState();
    {
        engine::store_test::FileSizeLimit full(0);
        EXPECT_EQ(CostumePurchase::Buy(eInventoryTab::Cloth, 2), PurchaseResult::Bought);
    }
    EXPECT_EQ(StoredState(), stored) << "neither the costume nor its price";
    // In memory the costume is owned and its gems are gone, although the file knows of neither.
    EXPECT_TRUE(save->IsUnlockCloth(2));
    EXPECT_LT(save->GemCount(), 400);
    // The retry has to carry costume and gems in one go; a file with only one of them would give a
    // free costume or a lost payment.
    ASSERT_TRUE(save->SaveUnsaved());
    EXPECT_EQ(StoredState(), Memory(save));
}

} // namespace
} // namespace game::menus_test
