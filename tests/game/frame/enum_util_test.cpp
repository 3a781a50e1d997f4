/*
 * Checks the enum name tables and the EnumUtil lookups that use them. Parse takes a name only,
 * ParseNameOrValue also takes the decimal text of a member's value, and NameOf goes the other way
 * and falls back to the number. The typed suite walks the table of each listed enum to show that
 * names and values convert back and forth. The last test pins chosen values by number, so a
 * reordered enum fails even if its table still agrees with it.
 */
#include "game/frame/enum_util.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/data/e_attribute.h"
#include "game/data/e_enchant_level_data.h"
#include "game/data/e_item_type.h"
#include "game/data/e_mercenary.h"
#include "game/data/e_price_type.h"
#include "game/data/e_quest_type.h"
#include "game/data/e_shop_item_type.h"
#include "game/data/language_state.h"
#include "game/frame/scene_state.h"

namespace game {
namespace {

TEST(EnumUtilTest, ParseTakesExactNamesOnly) {
    EXPECT_EQ(EnumUtil::Parse<eMercenary>("Wizard01").Value(), eMercenary::Wizard01);
    EXPECT_EQ(EnumUtil::Parse<eSceneState>("Zentile").Value(), eSceneState::Zentile);
    // Wrong case, a leading space, a missing digit, no text, and a number: 11 is the value of
    // Wizard01, but Parse takes no numbers.
    for (const char* wrong : {"wizard01", " Wizard01", "Wizard1", "", "11"}) {
        engine::Result<eMercenary> parsed = EnumUtil::Parse<eMercenary>(wrong);
        ASSERT_FALSE(parsed) << wrong;
        EXPECT_NE(parsed.Message().find("eMercenary"), std::string::npos) << parsed.Message();
    }
}

TEST(EnumUtilTest, ParseNameOrValueAcceptsOnlyMemberValues) {
    EXPECT_EQ(EnumUtil::ParseNameOrValue<eMercenary>("11").Value(), eMercenary::Wizard01);
    EXPECT_EQ(EnumUtil::ParseNameOrValue<eMercenary>("Archer02").Value(), eMercenary::Archer02);
    EXPECT_EQ(EnumUtil::ParseNameOrValue<ePriceType>("1").Value(), ePriceType::Gem);
    // 25 is one past Max and -1 belongs to no member; 1.0 and 0x1 show that only plain decimal
    // integers are read.
    for (const char* wrong : {"25", "-1", "1.0", "0x1"}) EXPECT_FALSE(EnumUtil::ParseNameOrValue<eMercenary>(wrong)) << wrong;
    // ePriceType has no member with value 0, although a zero-initialised ePriceType would hold it.
    EXPECT_FALSE(EnumUtil::ParseNameOrValue<ePriceType>("0"));
}

TEST(EnumUtilTest, NameOfGivesTheNameOrTheNumber) {
    EXPECT_EQ(EnumUtil::NameOf(eEnchantLevelData::MercenaryTemp3), "MercenaryTemp3");
    // 6 is one past MercenaryCriChance, so there is no name to give.
    EXPECT_EQ(EnumUtil::NameOf(static_cast<eAttribute>(6)), "6");
}

// Every name table must match its enumeration: names and values unique, each name parsing
// back to its own value, values as the enumerations define them.
template <typename T>
class EnumNamesTest : public ::testing::Test {};
using AllEnums = ::testing::Types<eSceneState, eEnchantLevelData, eAttribute, eItemType, eMercenary, eShopItemType,
                                  ePriceType, eQuestType, LanguageState>;
// An enum is covered by the round-trip test only if it is in AllEnums, so a new one has to be
// added there.
TYPED_TEST_SUITE(EnumNamesTest, AllEnums);

TYPED_TEST(EnumNamesTest, NamesAndValuesAreUniqueAndRoundTrip) {
    std::set<std::string_view> names;
    std::set<int> values;
    for (const auto& member : EnumNames<TypeParam>::members) {
        EXPECT_TRUE(names.insert(member.name).second) << member.name;
        // C++ lets two enumerators share a value; NameOf could then return only one of the names,
        // and the round trip would break for the other.
        EXPECT_TRUE(values.insert(static_cast<int>(member.value)).second) << member.name;
        EXPECT_EQ(EnumUtil::Parse<TypeParam>(member.name).Value(), member.value);
        EXPECT_EQ(EnumUtil::NameOf(member.value), member.name);
    }
}

TEST(EnumNamesTest, ValuesFollowTheirTables) {
    EXPECT_EQ(static_cast<int>(eSceneState::Boss), 1);
    EXPECT_EQ(static_cast<int>(eEnchantLevelData::MercenaryAttack), 18);
    EXPECT_EQ(static_cast<int>(eEnchantLevelData::Max), 24);
    EXPECT_EQ(static_cast<int>(eAttribute::MercenaryCriChance), 5);
    EXPECT_EQ(static_cast<int>(eItemType::NONE), 3);
    EXPECT_EQ(static_cast<int>(eMercenary::Wizard02), 3);
    EXPECT_EQ(static_cast<int>(eMercenary::Wizard01), 11);
    EXPECT_EQ(static_cast<int>(eMercenary::UpdateMercenary01), 12);
    EXPECT_EQ(static_cast<int>(eMercenary::UpdateMercenary12), 23);
    EXPECT_EQ(static_cast<int>(eMercenary::Max), 24);
    EXPECT_EQ(static_cast<int>(eShopItemType::Gem), 3);
    EXPECT_EQ(static_cast<int>(ePriceType::Gem), 1);
    EXPECT_EQ(static_cast<int>(eQuestType::FlyWitchTouchCount), 5);
    EXPECT_EQ(static_cast<int>(LanguageState::Chinese), 3);
    // The round trip walks the table alone and cannot notice a member missing from it, but the
    // count can. A table that runs from 0 to Max, 24, has 25 entries.
    EXPECT_EQ(EnumNames<eMercenary>::members.size(), 25u);
    EXPECT_EQ(EnumNames<eEnchantLevelData>::members.size(), 25u);
}

} // namespace
} // namespace game
