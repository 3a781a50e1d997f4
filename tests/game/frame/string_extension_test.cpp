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

#include "engine/core/layers.h"
#include "engine/core/world.h"

namespace game {
namespace {

TEST(ChangeLayersRecursively, ReachesGrandchildrenAndIgnoresUnknownNames) {
    engine::World world;
    auto* root = engine::GameObject::Create("Boss");
    auto* child = engine::GameObject::Create("Body", root);
    auto* grandchild = engine::GameObject::Create("Eye", child);
    auto* sibling = engine::GameObject::Create("Other");
    StringExtension::ChangeLayersRecursively(root, "UI");
    const int ui = engine::Layers::NameToLayer("UI");
    EXPECT_EQ(root->Layer(), ui);
    EXPECT_EQ(grandchild->Layer(), ui);
    EXPECT_EQ(sibling->Layer(), 0);

    engine::Log::SetQuiet(true);
    StringExtension::ChangeLayersRecursively(root, "NoSuchLayer");
    engine::Log::SetQuiet(false);
    EXPECT_EQ(child->Layer(), ui);
}

} // namespace
} // namespace game
