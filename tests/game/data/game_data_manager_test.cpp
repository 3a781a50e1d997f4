/*
 * Exercises the data manager from loading to lookup on the in-memory tables of DataTest. Create
 * reads the tables in a fixed order and publishes the instance only if all of them load; the tests
 * check both outcomes, including the start of the advertisement service through a recording
 * substitute. Tables are read once, so a test replaces an asset before calling Loaded, whereas the
 * language and the ownership source can change on the live instance. The remaining tests look at
 * text, costume totals, counts and mercenary unlocking.
 */
#include "game/data/game_data_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/mobile_services.h"
#include "tests/game/data/data_fixture.h"

namespace game {
namespace {

using engine::TextAssets;
using test::TableText;

// Takes the place of the platform's services and keeps the arguments of each call, so a test can
// tell both that advertising was started and how.
class RecordingMobileServices : public engine::MobileServices {
public:
    void InitializeAds(std::string_view appId, bool testMode) override {
        // Stored as a string of its own, since the view is only sure to be valid during the call.
        calls.push_back({std::string(appId), testMode});
    }
    struct Call {
        std::string appId;
        bool testMode;
    };
    std::vector<Call> calls;
};

class GameDataManagerTest : public test::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        // Has to be in place before Create, which is what starts advertising.
        engine::MobileServices::SetCurrent(&services);
    }
    void TearDown() override {
        // Unregistered while the services member still exists, as the global pointer would
        // otherwise outlive it.
        engine::MobileServices::SetCurrent(nullptr);
        DataTest::TearDown();
    }
    // Tables a test wants to replace must be put before this call. The check is an EXPECT because
    // ASSERT can only be used in functions that return void.
    GameDataManager& Loaded() {
        engine::Status created = GameDataManager::Create();
        EXPECT_TRUE(created) << created.Message();
        return *GameDataManager::instance();
    }

    RecordingMobileServices services;
};

TEST_F(GameDataManagerTest, CreateLoadsEveryTableAndStartsTheAdvertisementService) {
    // Makes sure no earlier test left an instance behind.
    ASSERT_EQ(GameDataManager::instance(), nullptr);
    GameDataManager& data = Loaded();
    EXPECT_EQ(&data, GameDataManager::instance());
    EXPECT_EQ(data.state, LanguageState::Korean);
    EXPECT_NE(data.GetWeaponData(1), nullptr);
    EXPECT_NE(data.GetHairData(0), nullptr);
    EXPECT_NE(data.GetClothData(1), nullptr);
    EXPECT_NE(data.GetMaterialData(0), nullptr);
    EXPECT_NE(data.GetConstantsData("GoldStandardValue"), nullptr);
    EXPECT_NE(data.GetBingoRewardData(1), nullptr);
    EXPECT_NE(data.GetGoldBuffData(0), nullptr);
    EXPECT_NE(data.GetExpBuffData(0), nullptr);
    EXPECT_NE(data.GetMaterialBuffData(0), nullptr);
    EXPECT_NE(data.GetPetData(1), nullptr);
    // The set holds a single pet, so the random pick has just one possible result; a grade without
    // pets yields null.
    EXPECT_EQ(data.GetPetRandGrade3(), data.GetPetData(1));
    EXPECT_EQ(data.GetPetRandGrade4(), nullptr);
    EXPECT_NE(data.GetShopData(0), nullptr);
    EXPECT_NE(data.GetStageData(0), nullptr);
    EXPECT_NE(data.GetEnchantData(eEnchantLevelData::NormalAttack), nullptr);
    // Level 2 is the last level in the fixture's tables.
    EXPECT_NE(data.GetMercenaryData(eMercenary::Archer03, 2), nullptr);
    EXPECT_NE(data.GetMercenaryResourceData(eMercenary::Archer03), nullptr);
    EXPECT_NE(data.GetQuestData(0), nullptr);
    EXPECT_EQ(data.GetListHair().Count(), 3u);
    EXPECT_EQ(data.GetListCloth().Count(), 2u);

    ASSERT_EQ(services.calls.size(), 1u);
    // Only the form of the id is checked: seven characters, none of them other than a digit.
    EXPECT_EQ(services.calls[0].appId.size(), 7u);
    EXPECT_EQ(services.calls[0].appId.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_FALSE(services.calls[0].testMode);
}

TEST_F(GameDataManagerTest, AFailingTableStopsStartUpAndLeavesNoInstance) {
    // "Grade1" stands where a number is expected. Columns count from zero, so p, i and n are 1 to
    // 3 and this one is 4; row 0 is on the second line because the first holds the row count.
    TextAssets::Put("DataTable/Pet_Data_Tbl", TableText({"1,p,i,n,Grade1,0,1,2,1,100"}));
    engine::Status created = GameDataManager::Create();
    ASSERT_FALSE(created);
    EXPECT_EQ(GameDataManager::instance(), nullptr);
    EXPECT_NE(created.Message().find("DataTable/Pet_Data_Tbl: row 0 (line 2), column 4"), std::string::npos)
        << created.Message();
    // Advertising starts only after a successful load.
    EXPECT_TRUE(services.calls.empty());
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("DataTable/Pet_Data_Tbl"), std::string::npos);

    // The tables before the failing one were read, the ones after it were not.
    GameDataManager partial;
    // Create leaves nothing to look at after a failure, but a manager built directly keeps what it
    // had read when Load stopped.
    EXPECT_FALSE(partial.Load());
    EXPECT_NE(partial.GetBingoRewardData(0), nullptr);
    EXPECT_EQ(partial.GetShopData(0), nullptr);
    EXPECT_EQ(partial.GetQuestData(0), nullptr);
}

TEST_F(GameDataManagerTest, AMissingRequiredConstantStopsStartUp) {
    // The row itself is well formed, so the failure comes from the check for required keys and not
    // from parsing.
    TextAssets::Put("DataTable/Constants_Data_Tbl", TableText({"GoldStandardValue,10"}));
    engine::Status created = GameDataManager::Create();
    ASSERT_FALSE(created);
    // Every required key but the one present, in the order the game lists them.
    EXPECT_NE(created.Message().find("missing constants GoldBuffUsingTime, ExpBuffUsingTime, CastingSpeedBuffUsingTime, "
                                     "BuffIncreaseValue, GoldAddKeyValue,"),
              std::string::npos)
        << created.Message();
}

TEST_F(GameDataManagerTest, TableAssetsListsEveryAssetInLoadOrder) {
    const std::vector<std::string_view> assets = GameDataManager::TableAssets();
    // The fixture names 16 of the 28 paths itself; the other 12 are the mercenary level tables, at
    // positions 14 to 25.
    ASSERT_EQ(assets.size(), 28u);
    EXPECT_EQ(assets.front(), "DataTable/String_Data_Tbl");
    EXPECT_EQ(assets[1], "DataTable/Weapon_Data_Tbl");
    EXPECT_EQ(assets[14], "DataTable/Gradiator01_Data_Tbl");
    EXPECT_EQ(assets[26], "DataTable/Mercenary_Data_Tbl");
    EXPECT_EQ(assets.back(), "DataTable/Quest_Data_Tbl");
    // Each one is read: removing it stops start-up.
    for (std::string_view asset : assets) {
        // Restores the table broken in the previous round, so that exactly one is bad each time.
        TextAssets::ClearPut();
        test::PutCompleteTables();
        // The count promises a row that does not follow. A table that is read therefore fails,
        // while a listed but unread one would let Create succeed.
        TextAssets::Put(asset, "1\n");
        EXPECT_FALSE(GameDataManager::Create()) << asset;
    }
}

TEST_F(GameDataManagerTest, GetStringDataTurnsBackslashNIntoLineBreaks) {
    GameDataManager& data = Loaded();
    EXPECT_EQ(data.GetStringData("Two_Lines"), "첫줄\n둘째줄");
    // The language is consulted on each lookup, so changing it needs no reload.
    data.state = LanguageState::English;
    EXPECT_EQ(data.GetStringData("Two_Lines"), "first\nsecond");
    data.state = LanguageState::Japanese;
    EXPECT_EQ(data.GetStringData("StringColor_Black"), "jb{0}");
    data.state = LanguageState::Chinese;
    EXPECT_EQ(data.GetStringData("StringColor_Grey"), "cg{0}");
}

TEST_F(GameDataManagerTest, GetStringDataOutsideTheFourLanguagesIsError) {
    GameDataManager& data = Loaded();
    // The values -1 and 4 lie just outside the valid range of 0 to 3. The unknown key also gives
    // "ERROR" and not the key itself, so the language decides before the key does.
    for (int language : {-1, 4, 100}) {
        data.state = static_cast<LanguageState>(language);
        EXPECT_EQ(data.GetStringData("Two_Lines"), "ERROR");
        EXPECT_EQ(data.GetStringData("No_Such_Key"), "ERROR");
    }
}

TEST_F(GameDataManagerTest, AMissingTextKeyShowsTheKeyAndIsLoggedOnce) {
    GameDataManager& data = Loaded();
    // Drops whatever loading logged, so the count below covers the two lookups alone.
    errors.clear();
    EXPECT_EQ(data.GetStringData("No_Such_Key"), "No_Such_Key");
    EXPECT_EQ(data.GetStringData("No_Such_Key"), "No_Such_Key");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("No_Such_Key"), std::string::npos);
}

TEST_F(GameDataManagerTest, TheLastBackslashAndOtherEscapesStayAsTheyAre) {
    TextAssets::Put("DataTable/String_Data_Tbl",
                    TableText({"StringColor_Black,{0},,,", "StringColor_Grey,{0},,,", "Odd,a\\tb\\\\nc\\,,,,"}));
    GameDataManager& data = Loaded();
    // "\\" followed by "n" still pairs the second backslash with the n.
    EXPECT_EQ(data.GetStringData("Odd"), "a\\tb\\\nc\\");
}

TEST_F(GameDataManagerTest, MaximaCountTheRecords) {
    GameDataManager& data = Loaded();
    EXPECT_EQ(data.MAX_WEAPON_COUNT(), 3);
    // Works because weapon numbers start at 1. Hair and cloth start at 0, so their last valid
    // number is one less than the count.
    ASSERT_NE(data.GetWeaponData(data.MAX_WEAPON_COUNT()), nullptr);
    EXPECT_EQ(data.GetWeaponData(data.MAX_WEAPON_COUNT())->Weapon_Name_StringID, "Weapon_3");
    EXPECT_EQ(data.MAX_HAIR_COUNT(), 3);
    EXPECT_EQ(data.MAX_CLOTH_COUNT(), 2);
    EXPECT_EQ(data.MAX_PET_COUNT(), 1);
}

TEST_F(GameDataManagerTest, CostumeTotalsChooseTheBonusAndCountOwnedItems) {
    // Each hair's bonuses are ten times those of the one before, so the digits of a total show
    // which hairs were added: 0 and 2 give 101 for attack, and hair 1 would make it 111.
    TextAssets::Put("DataTable/Hair_Data_Tbl",
                    TableText({"0,1,r,i,f,b,n,d,0,0,1,2,3,4,5,6", "1,1,r,i,f,b,n,d,0,0,10,20,30,40,50,60",
                               "2,1,r,i,f,b,n,d,0,0,100,200,300,400,500,600"}));
    TextAssets::Put("DataTable/Cloth_Data_Tbl", TableText({"0,1,r,i,l,n,d,0,0,0.5,1.5,2.5,3.5,4.5,5.5"}));
    GameDataManager& data = Loaded();
    EXPECT_EQ(data.GetTotalHairAttribute(eAttribute::AddAttack), 0.0f);  // no ownership source yet

    test::FakeCostumeOwnership owned;
    owned.hair = {0, 2};
    owned.cloth = {0};
    data.SetCostumeOwnership(&owned);
    // The last two rows lie on either side of the six attributes and must total 0 even though
    // items are owned.
    const struct {
        eAttribute attribute;
        float hair;
        float cloth;
    } cases[] = {
        {eAttribute::AddAttack, 101, 0.5f},           {eAttribute::AddCriAttack, 202, 1.5f},
        {eAttribute::AddCriChance, 303, 2.5f},        {eAttribute::MercenaryAddAttack, 404, 3.5f},
        {eAttribute::MercenaryAddCriAttack, 505, 4.5f}, {eAttribute::MercenaryCriChance, 606, 5.5f},
        {static_cast<eAttribute>(6), 0, 0},           {static_cast<eAttribute>(-1), 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(data.GetTotalHairAttribute(c.attribute), c.hair) << static_cast<int>(c.attribute);
        EXPECT_FLOAT_EQ(data.GetTotalClothAttribute(c.attribute), c.cloth) << static_cast<int>(c.attribute);
    }
    // Totals are worked out on each call from the ownership source, so emptying the list takes
    // effect at once.
    owned.hair.clear();
    EXPECT_EQ(data.GetTotalHairAttribute(eAttribute::AddAttack), 0.0f);
}

TEST_F(GameDataManagerTest, IsOpenMercenaryFindsTheFirstRowWithThatStage) {
    // Two rows share stage 30, with Archer01 ahead of Wizard01, so the result shows that table
    // order decides.
    TextAssets::Put("DataTable/Mercenary_Data_Tbl",
                    TableText({"Archer01,i,u,0,Mercenary_Archer01,30,50,a,1", "Gladiator01,i,u,0,Mercenary_Gladiator01,10,50,a,1",
                               "Wizard01,i,u,0,Mercenary_Wizard01,30,50,a,1"}));
    GameDataManager& data = Loaded();
    auto [open, record] = data.IsOpenMercenary(30);
    EXPECT_TRUE(open);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Index, eMercenary::Archer01);
    EXPECT_EQ(data.IsOpenMercenary(10).second->Index, eMercenary::Gladiator01);
    // The stage must match exactly: 11 finds nothing although a mercenary opens at 10.
    auto [none, nothing] = data.IsOpenMercenary(11);
    EXPECT_FALSE(none);
    EXPECT_EQ(nothing, nullptr);
}

TEST_F(GameDataManagerTest, MyNameIsKeptAndDestroyClearsTheInstance) {
    GameDataManager& data = Loaded();
    EXPECT_EQ(data.myName(), "");
    data.SetMyName("용사");
    // Read through instance() to show that the name was stored in the shared object.
    EXPECT_EQ(GameDataManager::instance()->myName(), "용사");
    GameDataManager::Destroy();
    // Only instance() may be used from here on, as the reference above refers to the destroyed
    // manager.
    EXPECT_EQ(GameDataManager::instance(), nullptr);
}

} // namespace
} // namespace game
