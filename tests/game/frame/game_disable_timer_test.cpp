/*
 * Checks that GameDisableTimer deactivates its own object once more than its duration of game time
 * has passed, three seconds unless _duration is changed. The count starts from zero when the
 * object is enabled again or ResetTimer is called.
 */
#include "game/frame/game_disable_timer.h"

#include <gtest/gtest.h>

#include "engine/core/frame_driver.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace game {
namespace {

// Half-second frames add up exactly, so "strictly longer than the duration" is visible.
struct GameDisableTimerTest : ::testing::Test {
    engine::World world;
    engine::FrameDriver driver{world, 0.5};
    engine::GameObject* message = engine::GameObject::Create("Message");
    GameDisableTimer* timer = message->AddComponent<GameDisableTimer>();

    // The time scale is set through a static call, not on the fixture, so it is put back here
    // however a test ends.
    void TearDown() override { engine::Time::SetTimeScale(1); }
};

TEST_F(GameDisableTimerTest, OffOnlyAfterMoreThanTheDuration) {
    EXPECT_TRUE(timer->IsStart);
    driver.StepFrames(6); // exactly 3 seconds
    EXPECT_TRUE(message->ActiveSelf());
    driver.StepFrames(1);
    EXPECT_FALSE(message->ActiveSelf());
    EXPECT_FALSE(timer->IsStart);
}

TEST_F(GameDisableTimerTest, EnablingAgainAndResetTimerCountFromZero) {
    driver.StepFrames(7);
    ASSERT_FALSE(message->ActiveSelf());
    message->SetActive(true);
    driver.StepFrames(5);
    // 2.5 s have passed here. Without the reset the six frames below would make it 5.5 s; with it
    // they make exactly 3 s, which is not yet enough.
    timer->ResetTimer();
    EXPECT_EQ(timer->curTime, 0.0f);
    driver.StepFrames(6);
    EXPECT_TRUE(message->ActiveSelf()) << "reset 3 seconds ago";
    driver.StepFrames(1);
    EXPECT_FALSE(message->ActiveSelf());
}

TEST_F(GameDisableTimerTest, CountsGameTime) {
    timer->_duration = 1.0f;
    engine::Time::SetTimeScale(0);
    // Ten frames are 5 s of real time, five times the duration, but at scale 0 they add no game
    // time.
    driver.StepFrames(10);
    EXPECT_TRUE(message->ActiveSelf()) << "a stopped game keeps the message";
    engine::Time::SetTimeScale(1);
}

} // namespace
} // namespace game
