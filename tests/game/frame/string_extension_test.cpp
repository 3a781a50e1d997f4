/*
 * Checks helpers for text and for objects: wrapping a string in templates from the game data,
 * setting a layer on a whole object tree, moving a top edge, and filling a Text from a string id.
 * The tests that expect looked-up text create GameDataManager first, and the one for the fallback
 * leaves that out. Tests that need objects build a World before creating them.
 */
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

// GameDataManager::Create is not called here, so there is no template to wrap with and the input
// must come back unchanged.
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
    // Has no parent, so it shows that the change stays inside the tree of root and leaves other
    // objects on layer 0.
    auto* sibling = engine::GameObject::Create("Other");
    StringExtension::ChangeLayersRecursively(root, "UI");
    const int ui = engine::Layers::NameToLayer("UI");
    EXPECT_EQ(root->Layer(), ui);
    EXPECT_EQ(grandchild->Layer(), ui);
    EXPECT_EQ(sibling->Layer(), 0);

    // Quiet covers just this call, which is given a bad name on purpose, and is switched off again
    // for what follows.
    engine::Log::SetQuiet(true);
    StringExtension::ChangeLayersRecursively(root, "NoSuchLayer");
    engine::Log::SetQuiet(false);
    // The layer from the first call must remain: an unknown name may not reset it.
    EXPECT_EQ(child->Layer(), ui);
}

} // namespace
} // namespace game

#include "engine/core/frame_driver.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/frame/string_helper.h"

namespace game {
namespace {

TEST(SetTop, KeepsTheRightOffsetAndMovesTheTopEdge) {
    engine::World world;
    auto* rect = engine::GameObject::Create("Content")->AddComponent<engine::RectTransform>();
    // Both parts start non-zero, so the result shows which one changed: x stays 12, while a top of
    // 250 replaces y = -3 with -250.
    rect->SetOffsetMax({12, -3});
    StringExtension::SetTop(rect, 250);
    EXPECT_EQ(rect->OffsetMax(), (engine::Vec2{12, -250}));
}

using StringHelperTest = test::DataTest;

TEST_F(StringHelperTest, FillsItsTextOnStartOrShowsErrorWithoutAnId) {
    ASSERT_TRUE(GameDataManager::Create());
    engine::World world;
    engine::FrameDriver driver(world, 1.0 / 60);
    auto* label = engine::GameObject::Create("Label");
    auto* text = label->AddComponent<engine::Text>();
    label->AddComponent<StringHelper>()->_stringID = "Two_Lines";
    auto* empty = engine::GameObject::Create("Empty");
    auto* emptyText = empty->AddComponent<engine::Text>();
    empty->AddComponent<StringHelper>();
    // Has no Text to fill. Nothing is asserted about it; the frame below just has to run through
    // with it in the world.
    engine::GameObject::Create("Bare")->AddComponent<StringHelper>()->_stringID = "Two_Lines";
    driver.StepFrames(1);
    EXPECT_EQ(text->GetText(), "첫줄\n둘째줄");
    EXPECT_EQ(emptyText->GetText(), "[ERROR]");
}

} // namespace
} // namespace game
