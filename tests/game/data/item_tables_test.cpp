// Column layouts, keys and guards of the item, costume and economy tables.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"
#include "game/data/ads_data_table.h"
#include "game/data/bingo_reward_data_table.h"
#include "game/data/cloth_data_table.h"
#include "game/data/constants_data_table.h"
#include "game/data/enchant_data_table.h"
#include "game/data/hair_data_table.h"
#include "game/data/material_data_table.h"
#include "game/data/pet_data_table.h"
#include "game/data/quest_data_table.h"
#include "game/data/shop_data_table.h"
#include "game/data/stage_data_table.h"
#include "game/data/string_data_table.h"
#include "game/data/weapon_data_table.h"
#include "tests/game/data/data_fixture.h"

namespace game {
namespace {

using engine::TextAssets;
using test::TableText;
using ItemTablesTest = test::DataTest;

// The rows come as 2 then 1, so a lookup by 2 that finds skin_b shows that column 0 is the key and
// not the row position. Each column of that row holds a different value, so two swapped fields
// fail here. The level 1 row carries two fields beyond the eleven the table reads, and the load
// must still succeed.
TEST_F(ItemTablesTest, WeaponColumnsInFileOrderKeyedByLevel) {
    TextAssets::Put(WeaponDataTable::ResourcePath,
                    TableText({"2,skin_b,icon/b,Weapon_B,world/b,1.5,2.5,0.8,5,1.25,5000000000",
                               "1,skin_a,icon/a,Weapon_A,world/a,1,2,1,3,1,100,extra,fields"}));
    WeaponDataTable table;
    ASSERT_TRUE(table.ReadScriptData());
    // BaseCnt is the number of rows read, here both of them.
    EXPECT_EQ(table.BaseCnt, 2);
    const WeaponData* w = table.GetCharacgerData(2);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Level, 2);
    EXPECT_EQ(w->Weapon_Resource_Image, "skin_b");
    EXPECT_EQ(w->Weapon_Icon_Image, "icon/b");
    EXPECT_EQ(w->Weapon_Name_StringID, "Weapon_B");
    EXPECT_EQ(w->Material_Icon_Image, "world/b");
    EXPECT_FLOAT_EQ(w->Weapon_MagicCasting_MinDmg, 1.5f);
    EXPECT_FLOAT_EQ(w->Weapon_MagicCasting_MaxDmg, 2.5f);
    EXPECT_FLOAT_EQ(w->Weapon_MagicCasting_CastingSpeed, 0.8f);
    EXPECT_FLOAT_EQ(w->CriticalChance, 5.0f);
    EXPECT_FLOAT_EQ(w->CriticalAddValue, 1.25f);
    // 5000000000 does not fit in 32 bits (the largest signed value is 2147483647), so the cost has
    // to be parsed and stored as a 64-bit number.
    EXPECT_EQ(w->Weapon_BuyCost, 5000000000LL);
    EXPECT_NE(table.GetCharacgerData(1), nullptr);
    // 3 is one past the last level and 0 one below the first. Both answer null instead of a
    // neighbouring row, so a caller has to test the pointer.
    EXPECT_EQ(table.GetCharacgerData(3), nullptr);
    EXPECT_EQ(table.GetCharacgerData(0), nullptr);
}

// The weapon table has no load-once flag. A key that is already present is a fault, whether it
// comes twice in one text or the same object is read again.
TEST_F(ItemTablesTest, TablesWithoutGuardRejectADuplicateKeyAndASecondRead) {
    TextAssets::Put(WeaponDataTable::ResourcePath,
                    TableText({"1,a,a,a,a,1,1,1,1,1,1", "1,b,b,b,b,2,2,2,2,2,2"}));
    WeaponDataTable duplicate;
    engine::Status read = duplicate.ReadScriptData();
    ASSERT_FALSE(read);
    EXPECT_NE(read.Message().find("DataTable/Weapon_Data_Tbl: row 1 (line 3), column 0: duplicate key 1"),
              std::string::npos) << read.Message();

    WeaponDataTable twice;
    // This replaces the text with the duplicate under the same path. The table object already
    // exists, which works because the asset is looked up in ReadScriptData and not at
    // construction.
    TextAssets::Put(WeaponDataTable::ResourcePath, TableText({"1,a,a,a,a,1,1,1,1,1,1"}));
    ASSERT_TRUE(twice.ReadScriptData());
    EXPECT_FALSE(twice.ReadScriptData());
}

// The battle and the monster health curve walk the weapon levels 1..N.
TEST_F(ItemTablesTest, WeaponLevelsThatDoNotRunFrom1WithoutAGapAreRefusedNamingTheLine) {
    // The upper bound in the messages is the number of rows: levels 1 and 3 in two rows are
    // reported as outside 1..2, a lone -1 as outside 1..1. N different levels that all lie in 1..N
    // leave no gap, so a range check together with the duplicate check is enough.
    const struct {
        const char* name;
        std::string text;
        const char* reason;
    } cases[] = {
        {"a gap", TableText({"1,a,a,a,a,1,1,1,1,1,1", "3,c,c,c,c,1,1,1,1,1,1"}), "row 1 (line 3), column 0: level 3 is outside 1..2"},
        {"starting at 0", TableText({"0,a,a,a,a,1,1,1,1,1,1", "1,b,b,b,b,1,1,1,1,1,1"}), "row 0 (line 2), column 0: level 0"},
        {"a negative level", TableText({"-1,a,a,a,a,1,1,1,1,1,1"}), "row 0 (line 2), column 0: level -1 is outside 1..1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextAssets::Put(WeaponDataTable::ResourcePath, c.text);
        // Each case needs a new table, because a second read into the same weapon table is
        // refused.
        WeaponDataTable table;
        const engine::Status read = table.ReadScriptData();
        ASSERT_FALSE(read);
        EXPECT_NE(read.Message().find(std::string("DataTable/Weapon_Data_Tbl: ") + c.reason), std::string::npos)
            << read.Message();
        // In the gap case row 0 is valid and only row 1 is at fault, so a count of 0 means that
        // the rows accepted before the fault are dropped too.
        EXPECT_EQ(table._data.Count(), 0u) << "nothing half read stays";
    }
    // Only the set of levels matters, not their order in the file. A check that compared each
    // level with its row position would wrongly refuse this text.
    TextAssets::Put(WeaponDataTable::ResourcePath, TableText({"2,b,b,b,b,1,1,1,1,1,1", "1,a,a,a,a,1,1,1,1,1,1"}));
    WeaponDataTable shuffled;
    const engine::Status shuffledRead = shuffled.ReadScriptData();
    EXPECT_TRUE(shuffledRead) << shuffledRead.Message();
}

// The first hair table reads the rows the fixture provides. The later Put calls replace the hair
// and cloth texts to set the two number formats against each other: 2.5 is refused as a hair bonus
// and accepted as a cloth bonus.
TEST_F(ItemTablesTest, HairBonusesAreWholeNumbersAndClothBonusesFloats) {
    HairDataTable hair;
    ASSERT_TRUE(hair.ReadScriptData());
    const HairData* h = hair.GetHairData(2);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->IllustPathFront, "front/h2");
    EXPECT_EQ(h->IllustPathBack, "back/h2");
    EXPECT_EQ(h->NameStringId, "Hair_2");
    EXPECT_EQ(h->Item_UniqueText_StringId, "Hair_2_Desc");
    // The negative price must survive parsing. A price below 0 means that the item is not sold for
    // that currency, so this hair costs 10 gems and has no gold price.
    EXPECT_EQ(h->GetNeed_Gold, -1);
    EXPECT_EQ(h->GetNeed_Gem, 10);
    EXPECT_FLOAT_EQ(h->AddAttack, 4.0f);

    // Only the last of the sixteen columns has a fraction, so the reported column 15 also shows
    // that columns count from 0 and that the whole numbers before it were accepted.
    TextAssets::Put(HairDataTable::ResourcePath, TableText({"0,1,r,i,f,b,n,d,0,0,3,0,0,0,0,2.5"}));
    HairDataTable fractional;
    engine::Status read = fractional.ReadScriptData();
    ASSERT_FALSE(read);
    EXPECT_NE(read.Message().find("column 15: '2.5' is not a whole number"), std::string::npos) << read.Message();

    // Cloth has one illustration column where hair has a front and a back one. Its prices
    // therefore start at column 7 instead of 8 and its bonuses at column 9 instead of 10, so a
    // hair row cannot be pasted into the cloth table.
    TextAssets::Put(ClothDataTable::ResourcePath, TableText({"0,1,res,icon,illust,Cloth_0,Desc,10,20,2.5,1,2,3,4,5.5"}));
    ClothDataTable cloth;
    ASSERT_TRUE(cloth.ReadScriptData());
    const ClothData* c = cloth.GetClothData(0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->IllustPath, "illust");
    EXPECT_EQ(c->NameStringId, "Cloth_0");
    EXPECT_EQ(c->GetNeed_Gold, 10);
    EXPECT_EQ(c->GetNeed_Gem, 20);
    EXPECT_FLOAT_EQ(c->AddAttack, 2.5f);
    EXPECT_FLOAT_EQ(c->AddCriAttack, 1.0f);
    EXPECT_FLOAT_EQ(c->AddCriChance, 2.0f);
    EXPECT_FLOAT_EQ(c->MercenaryAddAttack, 3.0f);
    EXPECT_FLOAT_EQ(c->MercenaryAddCriAttack, 4.0f);
    EXPECT_FLOAT_EQ(c->MercenaryAddCriChance, 5.5f);
}

// The stage rows number themselves 1 to 3 while their positions are 0 to 2, so the two ways of
// keying give different answers. Position 0 must return the row with Index 1.
TEST_F(ItemTablesTest, RowPositionTablesKeyByPositionWhateverTheirIndexSays) {
    TextAssets::Put(StageDataTable::ResourcePath,
                    TableText({"1,bg/1,100,10,50,1,5", "2,bg/2,200,20,60,2,6", "3,bg/3,300,30,70,3,7"}));
    StageDataTable stages;
    ASSERT_TRUE(stages.ReadScriptData());
    for (int position = 0; position < 3; ++position) {
        const StageData* stage = stages.GetStageData(position);
        ASSERT_NE(stage, nullptr);
        EXPECT_EQ(stage->Index, position + 1);
    }
    // With Index as the key, 3 would find the last row. Null here, together with the hit at
    // position 0, rules that out.
    EXPECT_EQ(stages.GetStageData(3), nullptr);
    EXPECT_EQ(stages.GetStageData(2)->BgResourceImage, "bg/3");
    EXPECT_EQ(stages.GetStageData(2)->MonHp, 300);
    EXPECT_EQ(stages.GetStageData(2)->GetGemChance, 7);

    MaterialDataTable materials;
    ASSERT_TRUE(materials.ReadScriptData());
    const MaterialData* m = materials.GetMaterialData(0);
    ASSERT_NE(m, nullptr);
    EXPECT_FLOAT_EQ(m->Material_GetNeedTime, 60.0f);
    EXPECT_EQ(m->Material_Touch_GetGold, 5);
    EXPECT_EQ(m->Material_Touch_GetExp, 1);
}

// The totals depend on the ownership passed in, so one loaded table can be asked again after the
// set changes. In each bonus column the three values are chosen so that different sets of rows
// give different sums.
TEST_F(ItemTablesTest, CostumeTotalsSumTheOwnedItemsOnly) {
    TextAssets::Put(HairDataTable::ResourcePath,
                    TableText({"0,1,r,i,f,b,n,d,0,0,1,10,100,1000,7,70", "1,1,r,i,f,b,n,d,0,0,2,20,200,2000,8,80",
                               "2,1,r,i,f,b,n,d,0,0,4,40,400,4000,9,90"}));
    HairDataTable hair;
    ASSERT_TRUE(hair.ReadScriptData());
    test::FakeCostumeOwnership owned;
    // With nothing owned the sum stays at exactly 0, hence the exact comparison.
    EXPECT_EQ(hair.GetAddAttack(owned), 0.0f);
    // Leaving out the middle row makes the attack total 1 + 4 = 5. Counting row 1 as well, for
    // instance through the cloth set below, would give 7.
    owned.hair = {0, 2};
    owned.cloth = {1};  // cloth ownership does not count for hair
    EXPECT_FLOAT_EQ(hair.GetAddAttack(owned), 5.0f);
    EXPECT_FLOAT_EQ(hair.GetAddCriAttackk(owned), 50.0f);
    EXPECT_FLOAT_EQ(hair.GetAddCriChance(owned), 500.0f);
    EXPECT_FLOAT_EQ(hair.GetMercenaryAddAttack(owned), 5000.0f);
    // The last two columns follow the same rule: 7 + 9 = 16 here and 70 + 90 = 160 in the next
    // check, with the 8 and 80 of row 1 left out.
    EXPECT_FLOAT_EQ(hair.GetMercenaryAddCriAttack(owned), 16.0f);
    EXPECT_FLOAT_EQ(hair.GetMercenaryAddCriChance(owned), 160.0f);

    // The same ownership object now answers for cloth, where only item 1 counts. The hair ids 0
    // and 2 must add nothing to the 1.5.
    ClothDataTable cloth;
    ASSERT_TRUE(cloth.ReadScriptData());
    EXPECT_FLOAT_EQ(cloth.GetAddAttack(owned), 1.5f);

    // A count of 0 with no rows after it is a valid table and not a read error.
    TextAssets::Put(ClothDataTable::ResourcePath, "0\n");
    ClothDataTable empty;
    ASSERT_TRUE(empty.ReadScriptData());
    // Three owned ids without a row in the empty table: the sum must pass over them and stay 0, as
    // can happen when ownership names items the table does not have.
    owned.cloth = {0, 1, 2};
    EXPECT_EQ(empty.GetAddAttack(owned), 0.0f);
}

// The grade column holds 1, 2 or 3 for the lists named 3, 4 and 5, so the number in a list's name
// is the column value plus 2. Pets 10 and 14 have grade 1 and land in _list3Grade in file order.
TEST_F(ItemTablesTest, PetsJoinTheListOfTheirGrade) {
    TextAssets::Put(PetDataTable::ResourcePath,
                    TableText({"10,p,i,n,1,0,1,2,3,4", "11,p,i,n,2,0,1,2,3,4", "12,p,i,n,3,0,1,2,3,4",
                               "13,p,i,n,4,0,1,2,3,4", "14,p,i,n,1,5,6,7,8,9"}));
    PetDataTable pets;
    ASSERT_TRUE(pets.ReadScriptData());
    ASSERT_EQ(pets._list3Grade.size(), 2u);
    EXPECT_EQ(pets._list3Grade[0]->Idx, 10);
    EXPECT_EQ(pets._list3Grade[1]->Idx, 14);
    ASSERT_EQ(pets._list4Grade.size(), 1u);
    ASSERT_EQ(pets._list5Grade.size(), 1u);
    EXPECT_EQ(pets._list5Grade[0]->Idx, 12);

    // Grade 4 in the column belongs to no list, yet the pet is stored. It can be found by its key
    // but never drawn.
    const PetData* fourthGrade = pets.GetPetData(13);
    ASSERT_NE(fourthGrade, nullptr);
    EXPECT_EQ(fourthGrade->SummonBtn_UseGold, 4);
    EXPECT_EQ(pets.GetPetData(14)->GetGem, 5);

    // Seeded picks reach every member of the list and nothing else; the grade-4 pet never.
    engine::Random::Seed(7);
    std::set<int> grade3;
    std::set<int> grade4;
    std::set<int> grade5;
    // The seed makes the draws repeatable. With two pets in the largest list, 64 draws leave
    // practically no chance that one of them never comes up.
    for (int pick = 0; pick < 64; ++pick) {
        // The result is used without a null test, which holds only because the size checks above
        // have shown that the three lists are not empty.
        grade3.insert(pets.GetRand3Grade()->Idx);
        grade4.insert(pets.GetRand4Grade()->Idx);
        grade5.insert(pets.GetRand5Grade()->Idx);
    }
    EXPECT_EQ(grade3, (std::set<int>{10, 14}));
    // Pet 11 has 2 in the grade column. Pet 13, whose column says 4, must not turn up here
    // although the method's name has the same number.
    EXPECT_EQ(grade4, (std::set<int>{11}));
    EXPECT_EQ(grade5, (std::set<int>{12}));

    // A single pet of grade 2 leaves the lists for 3 and 5 empty. A draw from an empty list
    // answers null, so a caller that cannot rule this out has to test the result.
    TextAssets::Put(PetDataTable::ResourcePath, TableText({"1,p,i,n,2,0,1,2,3,4"}));
    PetDataTable onlyGrade2;
    ASSERT_TRUE(onlyGrade2.ReadScriptData());
    EXPECT_EQ(onlyGrade2.GetRand3Grade(), nullptr);
    EXPECT_EQ(onlyGrade2.GetRand5Grade(), nullptr);
}

// Column 0 is turned into a member of eEnchantLevelData, which becomes the key, so the order of
// the rows does not matter. The blanks around the first name check that it is trimmed before it is
// matched.
TEST_F(ItemTablesTest, EnchantKeyedByTheKindItNames) {
    TextAssets::Put(EnchantDataTable::ResourcePath,
                    TableText({" SpecialCriChance ,Enchant_Title,icon/e,1,0.5,100,1,50,5,1,90.5,0.25",
                               "2,Enchant_Chance,icon/c,0,1,10,0,10,1,0,100,0"}));
    EnchantDataTable enchants;
    ASSERT_TRUE(enchants.ReadScriptData());
    const EnchantData* e = enchants.GetEnchantData(eEnchantLevelData::SpecialCriChance);
    ASSERT_NE(e, nullptr);
    // Id keeps the name after trimming, without the blanks of the file.
    EXPECT_EQ(e->Id, "SpecialCriChance");
    EXPECT_EQ(e->Name, "Enchant_Title");
    EXPECT_EQ(e->CaculateType, 1);
    EXPECT_FLOAT_EQ(e->EnchantValue, 0.5f);
    EXPECT_EQ(e->MaxLevel, 100);
    EXPECT_EQ(e->CurrencyType, 1);
    EXPECT_EQ(e->CurencyStartValue, 50);
    EXPECT_EQ(e->CurrencyAddValue, 5);
    // The flag column holds 1 for true; the chance columns after it are read as floats.
    EXPECT_TRUE(e->UseChanceType);
    EXPECT_FLOAT_EQ(e->ChanceStartValue, 90.5f);
    EXPECT_FLOAT_EQ(e->ChanceDropValue, 0.25f);
    // A decimal member value names the kind too.
    EXPECT_NE(enchants.GetEnchantData(eEnchantLevelData::NormalCriChance), nullptr);
    // A kind without a row answers null and does not make the load fail.
    EXPECT_EQ(enchants.GetEnchantData(eEnchantLevelData::RandomAttack), nullptr);

    // The first row is valid, so the message has to point at the second. An unknown name stops the
    // read instead of falling back to some default kind.
    TextAssets::Put(EnchantDataTable::ResourcePath, TableText({"NormalAttack,a,i,0,1,1,0,1,1,0,1,0",
                                                              "SuperAttack,a,i,0,1,1,0,1,1,0,1,0"}));
    EnchantDataTable unknown;
    engine::Status read = unknown.ReadScriptData();
    ASSERT_FALSE(read);
    EXPECT_NE(read.Message().find("row 1 (line 3), column 0: 'SuperAttack' is no member of eEnchantLevelData"),
              std::string::npos) << read.Message();
}

// The blanks stand on both sides of the first type, behind the second and in front of the price
// type, so trimming at one end only would fail.
TEST_F(ItemTablesTest, ShopAndQuestParseTheirEnumerationsTrimmed) {
    TextAssets::Put(ShopDataTable::ResourcePath, TableText({"7,Shop_Name,Shop_Desc, Gem ,100,Gold ,5000, Gem,30"}));
    ShopDataTable shop;
    ASSERT_TRUE(shop.ReadScriptData());
    const ShopData* s = shop.GetShopData(7);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->NameStringId, "Shop_Name");
    EXPECT_EQ(s->DescStringId, "Shop_Desc");
    EXPECT_EQ(s->ShopItemType, eShopItemType::Gem);
    EXPECT_EQ(s->GetCount, 100);
    EXPECT_EQ(s->ShopItemType2, eShopItemType::Gold);
    EXPECT_EQ(s->GetCount2, 5000);
    EXPECT_EQ(s->PriceType, ePriceType::Gem);
    EXPECT_EQ(s->Price, 30);

    // Gold is accepted as an item type in the row above, but here it stands in the price column
    // and the read must fail. Key 7 can be used again because this is a new table.
    TextAssets::Put(ShopDataTable::ResourcePath, TableText({"7,n,d,Gem,1,None,0,Gold,30"}));
    ShopDataTable goldPrice;
    EXPECT_FALSE(goldPrice.ReadScriptData());

    TextAssets::Put(QuestDataTable::ResourcePath, TableText({"3,Quest_3,Quest_3_Desc,NormalEnchantAttackCount,20,WeaponBox,2"}));
    QuestDataTable quests;
    ASSERT_TRUE(quests.ReadScriptData());
    const QuestData* q = quests.GetQuestData(3);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->QuestType, eQuestType::NormalEnchantAttackCount);
    EXPECT_EQ(q->CheckCount, 20);
    EXPECT_EQ(q->RewardType, eShopItemType::WeaponBox);
    EXPECT_EQ(q->RewardCount, 2);
    // The only quest sits at position 0 with key 3. Null for 0 shows that quests are found by
    // their own number and not by position.
    EXPECT_EQ(quests.GetQuestData(0), nullptr);
}

// These tables remember a successful load: a later read of the same object reports success and
// keeps the first content. Each replacement text differs from the first, so a real second read
// would show.
TEST_F(ItemTablesTest, LoadOnceTablesIgnoreASecondRead) {
    StringDataTable strings;
    ASSERT_TRUE(strings.ReadScriptData());
    TextAssets::Put(StringDataTable::ResourcePath, TableText({"Other,a,b,c,d"}));
    ASSERT_TRUE(strings.ReadScriptData());
    // The fixture's three rows are still counted; reading the replacement would have left 1.
    EXPECT_EQ(strings.BaseCnt, 3);
    EXPECT_NE(strings.GetStringData("Two_Lines"), nullptr);
    EXPECT_EQ(strings.GetStringData("Other"), nullptr);
    // The record keeps the backslash and the n as two characters, so loading does not turn them
    // into a line break.
    EXPECT_EQ(strings.GetStringData("Two_Lines")->Kor, "첫줄\\n둘째줄");

    ConstantsDataTable constants;
    // Blanks around the key and the value and a trailing carriage return, as left by Windows line
    // ends, must not become part of the key or spoil the number.
    TextAssets::Put(ConstantsDataTable::ResourcePath, TableText({" GemGetChance , 12.5 \r"}));
    ASSERT_TRUE(constants.ReadScriptData());
    // The same key comes back with the value 1. The 12.5 checked below shows that the first value
    // is not overwritten.
    TextAssets::Put(ConstantsDataTable::ResourcePath, TableText({"GemGetChance,1", "Other,2"}));
    ASSERT_TRUE(constants.ReadScriptData());
    ASSERT_NE(constants.GetData("GemGetChance"), nullptr);
    EXPECT_FLOAT_EQ(constants.GetData("GemGetChance")->Value, 12.5f);
    EXPECT_EQ(constants.GetData("Other"), nullptr);

    BingoRewardDataTable bingo;
    ASSERT_TRUE(bingo.ReadScriptData());
    // An empty text would wipe the rewards if it were read; level 1 must still give 20 and 2.
    TextAssets::Put(BingoRewardDataTable::ResourcePath, "0\n");
    ASSERT_TRUE(bingo.ReadScriptData());
    ASSERT_NE(bingo.GetData(1), nullptr);
    EXPECT_EQ(bingo.GetData(1)->GetNeedCount, 20);
    EXPECT_EQ(bingo.GetData(1)->GetCount, 2);
}

TEST_F(ItemTablesTest, AFailedLoadOnceTableIsNotMarkedRead) {
    // The row has four fields where the string table needs five.
    TextAssets::Put(StringDataTable::ResourcePath, TableText({"Key,a,b,c"}));
    StringDataTable strings;
    EXPECT_FALSE(strings.ReadScriptData());
    // The flag is set only by a successful read. If a failed one set it, the retry below would
    // return success at once and the table would stay without its rows.
    EXPECT_FALSE(strings._bReadStringScriptData);
    TextAssets::Put(StringDataTable::ResourcePath, TableText({"Key,a,b,c,d"}));
    ASSERT_TRUE(strings.ReadScriptData());
    EXPECT_EQ(strings.GetStringData("Key")->Cna, "d");
}

TEST_F(ItemTablesTest, EmptyLoadOnceTablesAnswerNothing) {
    TextAssets::Put(StringDataTable::ResourcePath, "0\n");
    // A count of -1 is taken like 0: the read succeeds and the table is empty.
    TextAssets::Put(ConstantsDataTable::ResourcePath, "-1\n");
    StringDataTable strings;
    ConstantsDataTable constants;
    ASSERT_TRUE(strings.ReadScriptData());
    ASSERT_TRUE(constants.ReadScriptData());
    EXPECT_EQ(strings.GetStringData("StringColor_Black"), nullptr);
    EXPECT_EQ(constants.GetData("GemGetChance"), nullptr);
    // Reading does not ask whether the constants the game needs are there. CheckRequiredKeys does
    // that as a separate step after the read and names a missing key, so a successful read alone
    // is not enough.
    engine::Status check = constants.CheckRequiredKeys();
    ASSERT_FALSE(check);
    EXPECT_NE(check.Message().find("GemGetChance"), std::string::npos);
}

// One read loads three assets of 1, 2 and 3 rows, and the different sizes and keys show which
// dictionary each row went to.
TEST_F(ItemTablesTest, BuffTablesReadInOrderEachIntoItsOwnDictionary) {
    TextAssets::Put(AdsDataTable::ExpResourcePath, TableText({"0,1,2,3,4"}));
    TextAssets::Put(AdsDataTable::GoldResourcePath, TableText({"0,10,20,30,40", "1,11,21,31,41"}));
    TextAssets::Put(AdsDataTable::MaterialResourcePath, TableText({"5,100,200,300,400", "6,1,1,1,1", "7,1,1,1,1"}));
    AdsDataTable ads;
    ASSERT_TRUE(ads.ReadScriptData());
    // BaseCnt holds the count of the table read last, the material one, and not the sum of 6.
    EXPECT_EQ(ads.BaseCnt, 3);
    ASSERT_NE(ads.GetExpData(0), nullptr);
    EXPECT_EQ(ads.GetExpData(0)->UseAdBuffTime, 4);
    EXPECT_EQ(ads.GetGoldData(1)->CoolTime, 11);
    EXPECT_EQ(ads.GetGoldData(1)->GetValue, 21);
    EXPECT_EQ(ads.GetGoldData(1)->NotUseAdBuffTime, 31);
    EXPECT_EQ(ads.GetMaterialData(5)->CoolTime, 100);
    // Key 1 exists only in the gold table and key 0 only in the exp and gold tables, so a
    // dictionary shared between the three would answer here.
    EXPECT_EQ(ads.GetExpData(1), nullptr);
    EXPECT_EQ(ads.GetMaterialData(0), nullptr);

    // The text promises one row and has none. The exp and gold texts are still good, so a fault in
    // the third asset alone fails the whole read and leaves the flag unset.
    TextAssets::Put(AdsDataTable::MaterialResourcePath, "1\n");
    AdsDataTable broken;
    EXPECT_FALSE(broken.ReadScriptData());
    EXPECT_FALSE(broken._bReadScriptData);
}

} // namespace
} // namespace game
