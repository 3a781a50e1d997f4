// The mercenary resource table and the twelve level tables.
#include <gtest/gtest.h>

#include "game/data/mercenary_data_table.h"
#include "game/data/mercenary_resource_data_table.h"
#include "tests/game/data/data_fixture.h"

namespace game {
namespace {

using engine::TextAssets;
using test::TableText;
using MercenaryTablesTest = test::DataTest;

// Column 0 is the name of an eMercenary member, trimmed and then used as the key. The table is
// filled through Init, and the rows need not follow the order of the enum.
TEST_F(MercenaryTablesTest, ResourceRowsAreKeyedByTheirMercenary) {
    TextAssets::Put(MercenaryResourceDataTable::ResourcePath,
                    TableText({"Wizard01,icon/w1,ui/w1,11,Mercenary_Wizard01,120,30,Able_Wizard01,2.5",
                               " Gladiator01 ,icon/g1,ui/g1,0,Mercenary_Gladiator01,10,50,Able_Gladiator01,1"}));
    MercenaryResourceDataTable resources;
    ASSERT_TRUE(resources.Init());
    const MercenaryResourceData* wizard = resources.GetResourceData(eMercenary::Wizard01);
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(wizard->Index, eMercenary::Wizard01);
    EXPECT_EQ(wizard->IconImage, "icon/w1");
    EXPECT_EQ(wizard->UiCharacter, "ui/w1");
    EXPECT_EQ(wizard->GameManagerIndex, 11);
    EXPECT_EQ(wizard->Name, "Mercenary_Wizard01");
    EXPECT_EQ(wizard->AbleStage, 120);
    EXPECT_EQ(wizard->MaxLevel, 30);
    EXPECT_EQ(wizard->AbleText, "Able_Wizard01");
    EXPECT_FLOAT_EQ(wizard->AttackDelay, 2.5f);
    EXPECT_NE(resources.GetResourceData(eMercenary::Gladiator01), nullptr);
    // A mercenary without a row is no load error; the lookup answers null.
    EXPECT_EQ(resources.GetResourceData(eMercenary::Archer01), nullptr);
    // Row order is kept: Wizard01 came first.
    EXPECT_EQ(resources._data.begin()->key, eMercenary::Wizard01);
}

TEST_F(MercenaryTablesTest, AnUnknownMercenaryStopsTheResourceTable) {
    TextAssets::Put(MercenaryResourceDataTable::ResourcePath,
                    TableText({"Gladiator01,i,u,0,n,10,50,a,1", "Knight01,i,u,0,n,10,50,a,1"}));
    // Row 0 is valid, so the fault has to be placed at row 1. An unknown name fails Init as a
    // whole instead of being skipped.
    MercenaryResourceDataTable resources;
    engine::Status read = resources.Init();
    ASSERT_FALSE(read);
    EXPECT_NE(read.Message().find("DataTable/Mercenary_Data_Tbl: row 1 (line 3), column 0: 'Knight01' is no member"),
              std::string::npos) << read.Message();
}

// Only Wizard01's asset is replaced; the others keep the fixture's rows. A lookup first picks the
// mercenary's dictionary and then the level in it, so rows that leaked from one asset into another
// would show in the Wizard02 and Archer01 checks.
TEST_F(MercenaryTablesTest, EachMercenaryReadsItsOwnLevelAsset) {
    TextAssets::Put("DataTable/Wizard01_Data_Tbl",
                    TableText({"1,5,6,10,1.5,0,100", "2,7.5,8,11,1.75,1,250", "3,9,10,12,2,0,400"}));
    MercenaryDataTable levels;
    ASSERT_TRUE(levels.Init());
    const MercenaryData* row = levels.GetMercenaryData(eMercenary::Wizard01, 2);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Index, 2);
    EXPECT_FLOAT_EQ(row->MinDamage, 7.5f);
    EXPECT_FLOAT_EQ(row->MaxDamage, 8.0f);
    EXPECT_FLOAT_EQ(row->CriticalChance, 11.0f);
    EXPECT_FLOAT_EQ(row->CriticalDmgValue, 1.75f);
    EXPECT_EQ(row->BuyCostType, 1);
    EXPECT_EQ(row->BuyCost, 250);
    // The fixture's other level tables start at 10 + the mercenary's value.
    EXPECT_FLOAT_EQ(levels.GetMercenaryData(eMercenary::Wizard02, 1)->MinDamage, 13.0f);
    EXPECT_FLOAT_EQ(levels.GetMercenaryData(eMercenary::Archer01, 2)->MinDamage, 24.0f);

    // Level 4 is one past the three rows and 0 one below the first; both answer null.
    EXPECT_EQ(levels.GetMercenaryData(eMercenary::Wizard01, 4), nullptr);
    EXPECT_EQ(levels.GetMercenaryData(eMercenary::Wizard01, 0), nullptr);
    // These two enum members have no level table. The lookup must answer null for them and not
    // reach past the twelve dictionaries.
    EXPECT_EQ(levels.GetMercenaryData(eMercenary::UpdateMercenary01, 1), nullptr);
    EXPECT_EQ(levels.GetMercenaryData(eMercenary::Max, 1), nullptr);
    // The last asset read is Wizard03 with the fixture's two rows.
    EXPECT_EQ(levels.BaseCnt, 2);
}

TEST_F(MercenaryTablesTest, TotalDataFollowsTheAssetOrder) {
    MercenaryDataTable levels;
    ASSERT_TRUE(levels.Init());
    ASSERT_EQ(levels._totalData.Count(), 12u);
    std::size_t i = 0;
    for (const auto& entry : levels._totalData) {
        EXPECT_EQ(entry.key, MercenaryDataTable::LevelAssets[i].type);
        // The record is a pointer to the dictionary at the same position in _levelData, not a
        // copy. LevelAssets, _levelData and _totalData therefore have to keep one common order,
        // and the pointers hold only as long as the table object stays where it is.
        EXPECT_EQ(entry.record, &levels._levelData[i]);
        ++i;
    }
    EXPECT_EQ(levels._totalData.begin()->key, eMercenary::Gladiator01);
    EXPECT_EQ((levels._totalData.begin() + 1)->key, eMercenary::Gladiator02);
    // Init builds _totalData once; a second call is refused.
    EXPECT_FALSE(levels.Init());
}

TEST_F(MercenaryTablesTest, ALevelTableFaultStopsAtThatAsset) {
    // Level 1 comes twice, which is a duplicate key within one mercenary. The same level in two
    // different assets is fine, as each has its own dictionary.
    TextAssets::Put("DataTable/Assassin02_Data_Tbl", TableText({"1,5,6,10,1.5,0,100", "1,5,6,10,1.5,0,100"}));
    MercenaryDataTable levels;
    engine::Status read = levels.Init();
    ASSERT_FALSE(read);
    EXPECT_NE(read.Message().find("DataTable/Assassin02_Data_Tbl: row 1 (line 3), column 0: duplicate key 1"),
              std::string::npos) << read.Message();
    // Init stops at the first fault and leaves what it has read: Assassin01 comes before the
    // broken asset and is filled, Assassin03 comes after it and is not. A lookup that works is
    // therefore no sign of a complete load; the status is.
    EXPECT_NE(levels.GetMercenaryData(eMercenary::Assassin01, 1), nullptr);
    EXPECT_EQ(levels.GetMercenaryData(eMercenary::Assassin03, 1), nullptr);
}

TEST_F(MercenaryTablesTest, AnEmptyPathReadsNothing) {
    MercenaryDataTable levels;
    // The dictionary to fill is handed in by the caller, so a single read can be checked without
    // Init and its twelve assets.
    MercenaryDataTable::LevelDictionary data;
    ASSERT_TRUE(levels.ReadScriptData(data, ""));
    EXPECT_TRUE(data.Empty());
}

} // namespace
} // namespace game
