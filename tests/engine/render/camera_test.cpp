/*
 * Checks the camera's conversions between screen, world and target pixels, and the lookup of
 * cameras by tag. Cameras come from the render fixture, whose screen is 720 x 1280 in these
 * numbers.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "render_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

using Cameras = RenderFixture;

TEST_F(Cameras, ScreenAndWorldPointsConvertBothWays) {
    Camera* camera = MakeCamera("Main", {2, -3, -10});
    // The size is half the visible height: 640 points / 3.2 units = 200.
    camera->SetOrthographicSize(3.2f); // 200 screen points per unit
    EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), 200);

    struct Case {
        Vec3 screen;
        Vec3 world;
    };
    // In the last case 100 points right and down of the centre are 0.5 units each, giving (2.5,
    // -3.5); depth 20 from z -10 gives z 10.
    const Case cases[] = {
        {{360, 640, 10}, {2, -3, 0}},          // the centre, 10 in front of the camera
        {{0, 0, 0}, {0.2f, -6.2f, -10}},       // lower-left corner
        {{720, 1280, 5}, {3.8f, 0.2f, -5}},    // upper-right corner
        {{460, 540, 20}, {2.5f, -3.5f, 10}},
    };
    for (const Case& c : cases) {
        const Vec3 point = camera->ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(point.x, c.world.x, 1e-4);
        EXPECT_NEAR(point.y, c.world.y, 1e-4);
        EXPECT_NEAR(point.z, c.world.z, 1e-4);
        const Vec3 back = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(back.x, c.screen.x, 1e-3);
        EXPECT_NEAR(back.y, c.screen.y, 1e-3);
        EXPECT_NEAR(back.z, c.screen.z, 1e-4);
    }
    // Target pixels are the same point with y measured from the top.
    const Vec2 target = camera->WorldToTarget().Apply({2.5f, -3.5f});
    EXPECT_NEAR(target.x, 460, 1e-3);
    EXPECT_NEAR(target.y, 1280 - 540, 1e-3);
}

TEST_F(Cameras, CamerasAreFoundByTagWhenActiveAndEnabled) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* ui = MakeCamera("UI", {}, "UICamera");
    Camera* main = MakeCamera("Main", {});
    // The UI camera was made first, yet the tag decides.
    EXPECT_EQ(Camera::Main(), main);
    EXPECT_EQ(Camera::FindByTag("UICamera"), ui);
    main->SetEnabled(false);
    // The UI camera is still enabled, but Main does not fall back to it.
    EXPECT_EQ(Camera::Main(), nullptr);
    main->SetEnabled(true);
    main->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

} // namespace
