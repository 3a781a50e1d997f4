/*
 * Plays named clips of a small made-up skeleton in 0.125 s steps and checks time, frame number,
 * skin and the sprite path built from them. The path joins skeleton name, skin, animation and
 * frame with slashes, and a SpriteRenderer on the same object asks SpriteProvider for it whenever
 * it changes. Log lines are collected for each test to count how often a wrong name is reported.
 * The log sink, the provider registry and the presenting switch are shared by the whole program,
 * so each is put back after use.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/frame_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/sprite_provider.h"
#include "engine/render/sprite_renderer.h"

using namespace engine;

namespace {

// A clip is name, length in seconds and frame count. Both clips give 0.125 s to a frame, so at
// normal speed one step is one frame.
std::shared_ptr<const SkeletonData> Hero() {
    return std::make_shared<SkeletonData>(
        "Hero", std::vector<SkeletonClip>{{"01. Idle", 1, 8}, {"05. Attack", 0.5f, 4}},
        std::vector<std::string>{"default", "hair_03", "cloth_07"});
}

struct Skeletons : ::testing::Test {
    World world;
    FrameDriver driver{world, 0.125};
    GameObject* body = GameObject::Create("Body");
    SkeletonAnimation* part = nullptr;
    std::vector<std::string> lines;

    void SetUp() override {
        // Set before the part is added, so anything logged while it is built would be counted too.
        Log::SetSink([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
        part = body->AddComponent<SkeletonAnimation>(Hero());
    }
    // The sink holds a pointer to this fixture and must not outlive it.
    void TearDown() override { Log::SetSink(nullptr); }
};

TEST_F(Skeletons, AnimationsPlayAtTheirSpeedAndWrapOrHold) {
    part->SetAnimationName("05. Attack");
    part->SetTimeScale(2);
    // One step at speed 2 is 0.25 s, half of the clip, which is frame 2 of 4.
    driver.StepFrames(1);
    EXPECT_FLOAT_EQ(part->CurrentTime(), 0.25f);
    EXPECT_EQ(part->CurrentFrame(), 2);
    EXPECT_EQ(part->SpritePath(), "Skeleton/Hero/default/05. Attack/2");
    // Two more steps reach 0.75 s, which wraps by the 0.5 s length to 0.25.
    driver.StepFrames(2);
    EXPECT_FLOAT_EQ(part->CurrentTime(), 0.25f) << "loops by default";
    part->SetAnimationName("05. Attack"); // same name: keeps running
    EXPECT_FLOAT_EQ(part->CurrentTime(), 0.25f);

    part->SetLoop(false);
    part->SetTimeScale(1);
    // Without looping the time stops at the clip length, 0.5 s. The frame is held at 3, the last
    // one, since 0.5 / 0.125 would give 4, which doesn't exist.
    driver.StepFrames(10);
    EXPECT_FLOAT_EQ(part->CurrentTime(), 0.5f);
    EXPECT_EQ(part->CurrentFrame(), 3);

    Time::SetTimeScale(2); // the game-speed control speeds parts up too
    part->SetAnimationName("01. Idle");
    // A new name starts from 0, and the part's own speed of 1 is multiplied by the game's 2: 0.125
    // * 2 = 0.25.
    driver.StepFrames(1);
    EXPECT_FLOAT_EQ(part->CurrentTime(), 0.25f);
}

TEST_F(Skeletons, SkinsByNameAndUnknownNamesLoggedOnce) {
    EXPECT_EQ(part->SkinName(), "default");
    EXPECT_TRUE(part->SetSkin("cloth_07"));
    // A failed SetSkin keeps the skin already worn.
    EXPECT_FALSE(part->SetSkin("cloth_99"));
    EXPECT_FALSE(part->SetSkin("cloth_99"));
    EXPECT_EQ(part->SkinName(), "cloth_07");
    part->SetAnimationName("01. Idle");
    part->SetAnimationName("09. Dance");
    part->SetAnimationName("09. Dance");
    EXPECT_EQ(part->AnimationName(), "01. Idle");
    // Four failed calls with two different wrong names leave two lines, one for each name.
    EXPECT_EQ(lines.size(), 2u);
}

TEST_F(Skeletons, InitializeRebuildsFromTheInitialSkinAndStartingAnimation) {
    part->SetInitialSkinName("hair_03");
    part->SetStartingAnimation("01. Idle");
    part->Initialize(false); // already built on Awake: nothing changes
    EXPECT_EQ(part->SkinName(), "default");
    part->SetAttachment("weapon", "staff_2");
    part->SetAnimationName("05. Attack");
    driver.StepFrames(1);
    // A forced rebuild applies the initial names stored earlier, rewinds the time and drops
    // attachments. The two setters alone changed nothing on the running part.
    part->Initialize(true);
    EXPECT_EQ(part->SkinName(), "hair_03");
    EXPECT_EQ(part->AnimationName(), "01. Idle");
    EXPECT_FLOAT_EQ(part->CurrentTime(), 0);
    EXPECT_EQ(part->Attachment("weapon"), "");
    part->SetAttachment("weapon", "staff_2");
    EXPECT_EQ(part->Attachment("weapon"), "staff_2");
}

TEST_F(Skeletons, ASpriteRendererOnThePartShowsTheCurrentFrame) {
    std::vector<std::string> asked;
    SpriteProvider::RegisterPrefix("Skeleton/", [&](std::string_view path) {
        asked.emplace_back(path);
        // Returns no art, yet the renderer is expected to hold a sprite afterwards.
        return std::optional<SpriteArt>{};
    });
    auto* renderer = body->AddComponent<SpriteRenderer>();
    // The skin is set while no animation is chosen, which explains the empty part in the first
    // requested path. Choosing the animation then asks for frame 0 and the two steps for 1 and 2,
    // so each path is asked for once.
    part->SetSkin("hair_03");
    part->SetAnimationName("05. Attack");
    driver.StepFrames(2); // frames 0, 1, 2 of 4 in 0.5 s
    // The registered function refers to the local asked, so it goes before the ASSERT can end the
    // test.
    SpriteProvider::ClearRegistry();
    ASSERT_NE(renderer->Sprite(), nullptr);
    EXPECT_EQ(asked, (std::vector<std::string>{"Skeleton/Hero/hair_03//0", "Skeleton/Hero/hair_03/05. Attack/0",
                                               "Skeleton/Hero/hair_03/05. Attack/1", "Skeleton/Hero/hair_03/05. Attack/2"}));
}

TEST_F(Skeletons, WithoutPresentingFramesRunButNoPictureIsAskedFor) {
    std::vector<std::string> asked;
    SpriteProvider::RegisterPrefix("Skeleton/", [&](std::string_view path) {
        asked.emplace_back(path);
        return std::optional<SpriteArt>{};
    });
    auto* renderer = body->AddComponent<SpriteRenderer>();
    SkeletonAnimation::SetPresenting(false);
    part->SetAnimationName("05. Attack");
    driver.StepFrames(2);
    EXPECT_EQ(part->SpritePath(), "Skeleton/Hero/default/05. Attack/2") << "the animation runs on";
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(renderer->Sprite(), nullptr);
    // Turned on again for the tests that follow as well. The next step asks for frame 3 alone; the
    // frames passed while it was off are not made up for.
    SkeletonAnimation::SetPresenting(true);
    driver.StepFrames(1);
    SpriteProvider::ClearRegistry();
    EXPECT_EQ(asked, (std::vector<std::string>{"Skeleton/Hero/default/05. Attack/3"}));
}

TEST_F(Skeletons, APartWithoutDataStaysEmpty) {
    auto* empty = GameObject::Create("Empty")->AddComponent<SkeletonAnimation>(nullptr);
    EXPECT_FALSE(empty->HasSkeletonData());
    empty->SetAnimationName("01. Idle");
    driver.StepFrames(2);
    EXPECT_EQ(empty->AnimationName(), "");
    // Skeleton, skin and animation are all empty and the frame stays 0, so only the slashes remain
    // between them.
    EXPECT_EQ(empty->SpritePath(), "Skeleton////0");
}

} // namespace
