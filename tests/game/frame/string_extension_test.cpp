#include "game/frame/string_extension.h"

#include <gtest/gtest.h>

#include "tests/game/data/data_fixture.h"

namespace game {
namespace {

using StringExtensionTest = test::DataTest;

TEST_F(StringExtensionTest, WrapsTheTextInTheLocalisedColourTemplates) {
    ASSERT_TRUE(GameDataManager::Create());
    EXPECT_EQ(StringExtension::SetBlack("머리"), "<b>머리</b>");
    EXPECT_EQ(StringExtension::SetGray("100"), "<g>100</g>");
}

TEST_F(StringExtensionTest, LeavesTheTextAsItIsWithoutGameData) {
    EXPECT_EQ(StringExtension::SetBlack("plain"), "plain");
    EXPECT_EQ(StringExtension::SetGray("plain"), "plain");
}

} // namespace
} // namespace game
