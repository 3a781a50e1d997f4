/*
 * Checks that ComponentExtension::RunDelayed calls a function once after a delay in scaled game
 * time, can hand it an argument, and drops the call when the returned handle is stopped or the
 * host's object is deactivated.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/frame_driver.h"
#include "engine/core/world.h"
#include "game/frame/component_extension.h"

using namespace game;

namespace {

class Host : public engine::Component {};

struct RunDelayedTest : ::testing::Test {
    engine::World world;
    engine::FrameDriver driver{world, 0.125};
    Host* host = engine::GameObject::Create("Host")->AddComponent<Host>();
};

TEST_F(RunDelayedTest, FiresOnceAfterTheDelayInGameTime) {
    int fired = 0;
    (void)ComponentExtension::RunDelayed(host, [&] { ++fired; }, 1.0f);
    engine::Time::SetTimeScale(2.0f);
    // A frame of 0.125 s counts as 0.25 s at double speed: three frames make 0.75 s, and the
    // fourth reaches the 1.0 s delay.
    driver.StepFrames(3);
    EXPECT_EQ(fired, 0);
    driver.StepFrames(1);
    EXPECT_EQ(fired, 1) << "double speed halves the wait";
    driver.StepFrames(20);
    EXPECT_EQ(fired, 1);
}

TEST_F(RunDelayedTest, PassesItsArgumentAndCanBeStoppedOrEndedWithTheObject) {
    std::string got;
    (void)ComponentExtension::RunDelayed<std::string>(host, [&](std::string s) { got = s; }, 0.25f, "coupon");
    engine::RoutineHandle stopped = ComponentExtension::RunDelayed(host, [&] { got = "stopped ran"; }, 0.5f);
    stopped.Stop();
    driver.StepFrames(8);
    EXPECT_EQ(got, "coupon");

    bool ranAfterDeactivation = false;
    (void)ComponentExtension::RunDelayed(host, [&] { ranAfterDeactivation = true; }, 0.25f);
    host->gameObject()->SetActive(false);
    // Activating the object again must not revive the pending call, and the eight frames below run
    // well past its delay.
    host->gameObject()->SetActive(true);
    driver.StepFrames(8);
    EXPECT_FALSE(ranAfterDeactivation);
}

} // namespace
