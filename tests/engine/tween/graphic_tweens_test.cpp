/*
 * Checks the tweens that act on an image's fill and on the colour of images and sprites, started
 * directly or through a TweenAnimation component. Each test starts tweens and then steps the
 * driver, whose frames last 0.125 s, so a 0.5 s tween is half done after two frames and finished
 * after four.
 */
#include <gtest/gtest.h>

#include "engine/core/frame_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tween_animation.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/image.h"

using namespace engine;

namespace {

// Members are built in the order declared: the world has to exist before the driver that takes it
// and before the objects, whose Create calls name no world.
struct GraphicTweening : ::testing::Test {
    World world;
    FrameDriver driver{world, 0.125};
    GameObject* bar = GameObject::Create("Bar");
    Image* image = bar->AddComponent<Image>();
    GameObject* icon = GameObject::Create("Icon");
    SpriteRenderer* sprite = icon->AddComponent<SpriteRenderer>();
};

TEST_F(GraphicTweening, FillColourAndFadeReachTheirTargets) {
    GraphicTweens::Fill(image, 0.25f, 0.5f)->SetEase(Ease::Linear);
    GraphicTweens::Colour(sprite, Color{0, 0, 1, 1}, 0.5f)->SetEase(Ease::Linear);
    // Half-way with a linear ease is the mean of start and end: (1 + 0.25) / 2 = 0.625 for the
    // fill, and white to blue gives 0.5 in red and green.
    driver.StepFrames(2);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.625f);
    EXPECT_EQ(sprite->GetColor(), (Color{0.5f, 0.5f, 1, 1}));
    driver.StepFrames(2);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.25f);
    EXPECT_EQ(sprite->GetColor(), (Color{0, 0, 1, 1}));

    image->SetColor(Color{1, 0, 0, 1});
    // A fade moves alpha alone, so the red set just above has to survive it.
    GraphicTweens::Fade(image, 0, 0.25f)->SetEase(Ease::Linear);
    GraphicTweens::Fade(sprite, 0.5f, 0.25f)->SetEase(Ease::Linear);
    driver.StepFrames(2);
    EXPECT_EQ(image->GetColor(), (Color{1, 0, 0, 0}));
    EXPECT_EQ(sprite->GetColor(), (Color{0, 0, 1, 0.5f}));
}

TEST_F(GraphicTweening, TweenAnimationsFindTheirObjectsFillAndColour) {
    TweenAnimation::Settings fill;
    fill.kind = TweenAnimation::Kind::Value;
    fill.endFloat = 0;
    fill.duration = 0.25f;
    fill.autoPlay = TweenAnimation::AutoPlay::Off;
    // No value access is set, so the component has to find the Image beside it by itself; the tint
    // below finds its SpriteRenderer likewise.
    auto* gauge = bar->AddComponent<TweenAnimation>(fill);
    TweenAnimation::Settings tint = fill;
    tint.kind = TweenAnimation::Kind::Colour;
    tint.endColour = Color{0, 1, 0, 1};
    auto* glow = icon->AddComponent<TweenAnimation>(tint);
    gauge->Restart();
    glow->Restart();
    driver.StepFrames(2);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0);
    EXPECT_EQ(sprite->GetColor(), (Color{0, 1, 0, 1}));
}

TEST_F(GraphicTweening, RemovingTheImageStopsItsTween) {
    TweenPtr t = GraphicTweens::Fill(image, 0, 1);
    int done = 0;
    t->OnComplete([&] { ++done; });
    // Removes the component but keeps the object. Ten frames are longer than the tween's eight, so
    // a tween still alive would have completed and raised done.
    Object::Destroy(image);
    driver.StepFrames(10);
    EXPECT_TRUE(t->IsKilled());
    EXPECT_EQ(done, 0);
    EXPECT_EQ(bar->GetComponent<Image>(), nullptr);
}

} // namespace
