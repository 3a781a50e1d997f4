/*
 * Supplies table text through TextAssets under the same resource paths the game loads, so the real
 * parsers run without files. PutCompleteTables registers the whole set; a test then puts its own
 * text over one path before it creates the data manager, since tables are read at creation.
 * DataTest wraps this in set-up and tear-down and gathers error lines, while FakeCostumeOwnership
 * stands in for the player's collection.
 */
#pragma once
// Small in-memory table assets for the data tests: a complete, valid set for every table the
// data facade reads, which single tests then replace, plus a capture of the error log.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/store/text_assets.h"
#include "game/data/constants_data_table.h"
#include "game/data/game_data_manager.h"
#include "game/data/i_costume_ownership.h"
#include "game/frame/enum_util.h"

namespace game::test {

// A table asset: the row count, then the rows, each line ended by a line feed.
inline std::string TableText(std::initializer_list<std::string_view> rows) {
    // The count is taken from the rows, so it cannot disagree with them: the rows "0,10,1" and
    // "1,20,2" become "2\n0,10,1\n1,20,2\n".
    std::string text = std::to_string(rows.size()) + "\n";
    for (std::string_view row : rows) text.append(row).append("\n");
    return text;
}

// Two levels whose second column grows with the level: a minimum of 13 gives 13 at level 1 and 26
// at level 2.
inline std::string MercenaryLevelRows(int minDamage) {
    std::string text = "2\n";
    for (int level = 1; level <= 2; ++level)
        text += std::to_string(level) + "," + std::to_string(minDamage * level) + ",20,5,1.5,0,100\n";
    return text;
}

inline void PutCompleteTables() {
    using engine::TextAssets;
    // The columns are the key, then Korean, English, Japanese and Chinese. The doubled backslash
    // puts a backslash and an n into the asset, not a real line feed, which would split the row.
    TextAssets::Put("DataTable/String_Data_Tbl",
                    TableText({"StringColor_Black,<b>{0}</b>,<black>{0}</black>,jb{0},cb{0}",
                               "StringColor_Grey,<g>{0}</g>,<grey>{0}</grey>,jg{0},cg{0}",
                               "Two_Lines,첫줄\\n둘째줄,first\\nsecond,j,c"}));
    // Weapon numbers start at 1, unlike hair and cloth, so the record count 3 is also the last
    // valid weapon number.
    TextAssets::Put("DataTable/Weapon_Data_Tbl",
                    TableText({"1,skin1,icon/1,Weapon_1,world/1,1,2,1.0,5,1.5,100",
                               "2,skin2,icon/2,Weapon_2,world/2,3,4,1.1,6,1.6,200",
                               "3,skin3,icon/3,Weapon_3,world/3,5,6,1.2,7,1.7,300"}));
    // The last six columns are the attribute bonuses. The attack bonuses 1, 2 and 4 give every
    // combination of owned hair its own total: 5 can only be hair 0 and 2.
    TextAssets::Put("DataTable/Hair_Data_Tbl",
                    TableText({"0,1,hair0,icon/h0,front/h0,back/h0,Hair_0,Hair_0_Desc,0,-1,1,0,0,0,0,0",
                               "1,1,hair1,icon/h1,front/h1,back/h1,Hair_1,Hair_1_Desc,100,-1,2,0,0,0,0,0",
                               "2,2,hair2,icon/h2,front/h2,back/h2,Hair_2,Hair_2_Desc,-1,10,4,0,0,0,0,0"}));
    TextAssets::Put("DataTable/Cloth_Data_Tbl",
                    TableText({"0,1,cloth0,icon/c0,illust/c0,Cloth_0,Cloth_0_Desc,0,-1,0.5,0,0,0,0,0",
                               "1,1,cloth1,icon/c1,illust/c1,Cloth_1,Cloth_1_Desc,100,-1,1.5,0,0,0,0,0"}));
    TextAssets::Put("DataTable/Material_Data_Tbl", TableText({"0,icon/m0,Material_0,60,5,1"}));
    // Built from the required keys themselves, so the table stays complete when that list changes.
    // Each constant has the value 1.
    std::string constants = std::to_string(ConstantsDataTable::RequiredKeys.size()) + "\n";
    for (std::string_view key : ConstantsDataTable::RequiredKeys) constants.append(key).append(",1\n");
    TextAssets::Put("DataTable/Constants_Data_Tbl", constants);
    TextAssets::Put("DataTable/BingoReward_Data_Tbl", TableText({"0,10,1", "1,20,2"}));
    TextAssets::Put("DataTable/BuffExp_Data_Tbl", TableText({"0,300,2,60,300"}));
    TextAssets::Put("DataTable/BuffGold_Data_Tbl", TableText({"0,300,2,60,300"}));
    TextAssets::Put("DataTable/BuffMaterialBooster_Data_Tbl", TableText({"0,300,2,60,300"}));
    TextAssets::Put("DataTable/Pet_Data_Tbl", TableText({"1,pet/1,icon/p1,Pet_1,1,0,1,2,1,100"}));
    TextAssets::Put("DataTable/Shop_Data_Tbl", TableText({"0,Shop_0,Shop_0_Desc,WeaponBox,10,None,0,Gem,100"}));
    TextAssets::Put("DataTable/Stage_Data_Tbl", TableText({"0,bg/0,100,10,100,0,0"}));
    TextAssets::Put("DataTable/Enchant_Data_Tbl",
                    TableText({"NormalAttack,Enchant_NormalAttack,icon/e0,1,0.5,100,0,100,10,0,100,0"}));
    // The type's number is added to the base damage so that the level tables differ: type 0 starts
    // at 10, type 3 at 13.
    for (const auto& level : MercenaryDataTable::LevelAssets)
        TextAssets::Put(level.resourcePath, MercenaryLevelRows(10 + static_cast<int>(level.type)));
    // This count must match the bound of the loop below.
    std::string resources = "12\n";
    for (int m = 0; m < 12; ++m) {
        const std::string n = std::to_string(m);
        // The sixth column is the stage that opens the mercenary, running from 10 for the first to
        // 120 for the twelfth, with no stage used twice.
        resources += EnumUtil::NameOf(static_cast<eMercenary>(m)) + ",icon/" + n + ",ui/" + n + "," + n +
                     ",Mercenary_" + n + "," + std::to_string(10 * (m + 1)) + ",50,Able_" + n + ",1.5\n";
    }
    TextAssets::Put("DataTable/Mercenary_Data_Tbl", resources);
    TextAssets::Put("DataTable/Quest_Data_Tbl", TableText({"0,Quest_0,Quest_0_Desc,DailyQuestClear,5,Gem,10"}));
}

// Owns exactly the listed hair and cloth positions.
class FakeCostumeOwnership : public ICostumeOwnership {
public:
    // Both lists are read on each query, so a test can change them after handing the object over.
    std::vector<int> hair;
    std::vector<int> cloth;
    bool IsUnlockHair(int index) const override { return Has(hair, index); }
    bool IsUnlockCloth(int index) const override { return Has(cloth, index); }

private:
    // An empty list owns nothing, and a position listed twice counts the same as once.
    static bool Has(const std::vector<int>& list, int index) {
        for (int owned : list)
            if (owned == index) return true;
        return false;
    }
};

// Every data test starts from the complete in-memory set with the log captured, and leaves
// no assets, instance or log sink behind.
class DataTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::TextAssets::ClearPut();
        PutCompleteTables();
        engine::Log::SetQuiet(true);
        // The sink holds this fixture's address, so TearDown has to remove it before the fixture
        // is destroyed. Lines below the error level are dropped.
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
    }
    void TearDown() override {
        // Also reached when no instance exists, for instance after a test whose Create failed.
        GameDataManager::Destroy();
        engine::TextAssets::ClearPut();
        engine::Log::SetSink(nullptr);
        engine::Log::SetQuiet(false);
    }

    // Includes errors logged while loading; a test that counts lines from later calls clears it
    // first.
    std::vector<std::string> errors;
};

} // namespace game::test
