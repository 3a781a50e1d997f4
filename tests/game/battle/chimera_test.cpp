/*
 * Runs a Chimera with and without a SkeletonAnimation beside it in a bare world. With one, the
 * configured attachment must reach the target slot on the first driven frame, not when the
 * component is added. Without one, the same frame must log a single warning.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/frame_driver.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/battle/chimera.h"

namespace game {
namespace {

TEST(ChimeraTest, SwapsTheTargetSlotWhenItsObjectStarts) {
    engine::World world;
    engine::FrameDriver driver(world, 1.0 / 60);
    // The skeleton's name becomes the first part of the attachment: "Wolf" and the path
    // "Head/Lion" give "Wolf/Head/Lion".
    auto data = std::make_shared<const engine::SkeletonData>(
        "Wolf", std::vector<engine::SkeletonClip>{}, std::vector<std::string>{"default"});
    auto* figure = engine::GameObject::Create("Chimera");
    auto* skeleton = figure->AddComponent<engine::SkeletonAnimation>(data);
    auto* chimera = figure->AddComponent<Chimera>();
    chimera->skeletonDataSource = data;
    chimera->attachmentPath = "Head/Lion";
    chimera->targetSlot = "head";
    EXPECT_EQ(skeleton->Attachment("head"), "") << "nothing before the start step";
    driver.StepFrames(1);
    EXPECT_EQ(skeleton->Attachment("head"), "Wolf/Head/Lion");
    EXPECT_EQ(skeleton->Attachment("tail"), "");
}

TEST(ChimeraTest, WithoutASkeletonItOnlyWarns) {
    engine::World world;
    engine::FrameDriver driver(world, 1.0 / 60);
    int warnings = 0;
    engine::Log::SetQuiet(true);
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view) { warnings += level == engine::LogLevel::Warning; });
    auto* chimera = engine::GameObject::Create("Plain")->AddComponent<Chimera>();
    chimera->attachmentPath = "Head/Lion";
    chimera->targetSlot = "head";
    driver.StepFrames(1);
    // The sink refers to the local counter, so it has to be removed before the test returns.
    engine::Log::SetSink(nullptr);
    engine::Log::SetQuiet(false);
    EXPECT_EQ(warnings, 1);
}

} // namespace
} // namespace game
