/*
 * Checks how coroutines hosted by a component wait, nest, stop and fail. Host offers one routine
 * for each behaviour, and these write to its log; a test starts them, advances the world by a
 * known number of frames through FrameDriver and compares the log. A started routine runs at once
 * up to its first wait, so entries can exist before any frame has been stepped. Several tests also
 * require the scheduler's running count to return to zero, which shows that ended routines leave
 * nothing behind.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/frame_driver.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

class Host : public Component {
public:
    std::vector<std::string> log;

    Routine WaitGame(float seconds) {
        co_await WaitForSeconds{seconds};
        log.push_back("game@" + std::to_string(Time::FrameCount()));
    }
    Routine WaitReal(float seconds) {
        co_await WaitForSecondsRealtime{seconds};
        log.push_back("real@" + std::to_string(Time::FrameCount()));
    }
    Routine Frames() {
        log.push_back("f0");
        co_await NextFrame{};
        log.push_back("f1");
        co_await NextFrame{};
        log.push_back("f2");
    }
    Routine Inner() {
        log.push_back("inner-begin");
        co_await WaitForSeconds{0.5f};
        log.push_back("inner-end");
    }
    Routine Outer() {
        log.push_back("outer-begin");
        co_await Inner();
        log.push_back("outer-end");
    }
    Routine Forever() {
        for (;;) {
            co_await NextFrame{};
            log.push_back("tick");
        }
    }
    Routine Throws() {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    }
    // The handle comes in by pointer because it is assigned only after StartRoutine returns, and
    // by then the routine has already run to its first wait. It must therefore not be used before
    // that wait.
    Routine StopsItself(RoutineHandle* self) {
        co_await NextFrame{};
        // Stopping does not cut the routine off in mid-run: the next line still executes, and the
        // routine ends at the following co_await.
        self->Stop();
        log.push_back("after-stop");
        co_await NextFrame{};
        log.push_back("never");
    }
};

struct Routines : ::testing::Test {
    World world;
    FrameDriver driver{world, 0.125}; // exact in binary, so waits land on known frames
    // The host is declared after the world because members are initialised in order, and the
    // object needs a world to be created in.
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
};

TEST_F(Routines, GameTimeWaitsFollowTheTimeScaleRealTimeWaitsDoNot) {
    Time::SetTimeScale(2.0f);
    (void)host->StartRoutine(host->WaitGame(1.0f));
    (void)host->StartRoutine(host->WaitReal(1.0f));
    driver.StepFrames(12);
    // At scale 2 each frame of 0.125 s counts as 0.25 s of game time, so one second is reached at
    // frame 4. Real time ignores the scale and needs 8 frames.
    EXPECT_EQ(host->log, (std::vector<std::string>{"game@4", "real@8"}));
}

TEST_F(Routines, TimeScaleZeroHoldsGameWaits) {
    Time::SetTimeScale(0.0f);
    (void)host->StartRoutine(host->WaitGame(0.1f));
    // 100 frames are 12.5 s of real time, far more than the 0.1 s waited for, so only the scale
    // can be holding the routine back.
    driver.StepFrames(100);
    EXPECT_TRUE(host->log.empty());
}

TEST_F(Routines, RunSynchronouslyToTheFirstWaitThenOncePerFrame) {
    (void)host->StartRoutine(host->Frames());
    EXPECT_EQ(host->log, (std::vector<std::string>{"f0"}));
    driver.StepFrames(1);
    EXPECT_EQ(host->log.back(), "f1");
    driver.StepFrames(1);
    EXPECT_EQ(host->log.back(), "f2");
}

TEST_F(Routines, AwaitingARoutineRunsItToItsEndFirst) {
    (void)host->StartRoutine(host->Outer());
    // The inner wait of 0.5 s takes four frames of 0.125 s, so six leave some room for the outer
    // routine to finish.
    driver.StepFrames(6);
    EXPECT_EQ(host->log, (std::vector<std::string>{"outer-begin", "inner-begin", "inner-end", "outer-end"}));
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
}

TEST_F(Routines, WaitUntilChecksFromTheNextFrame) {
    int counter = 0;
    // The host and counter are parameters because a coroutine keeps its parameters in its own
    // frame. Captures would stay in the lambda object, which the routine might outlive.
    auto routine = [](Host* h, int* c) -> Routine {
        auto reached = [c] { return *c >= 3; };
        co_await WaitUntil{reached};
        h->log.push_back("done");
    };
    (void)host->StartRoutine(routine(host, &counter));
    // The counter rises before each frame, so the condition first holds in the third one. The
    // limit of five ends the loop even if the routine never finishes.
    for (int i = 0; i < 5 && host->log.empty(); ++i) {
        ++counter;
        driver.StepFrames(1);
    }
    EXPECT_EQ(counter, 3);
    EXPECT_EQ(host->log, (std::vector<std::string>{"done"}));
}

TEST_F(Routines, StopByHandleDeactivationAndDestruction) {
    RoutineHandle h = host->StartRoutine(host->Forever());
    driver.StepFrames(2);
    h.Stop();
    EXPECT_FALSE(h.IsRunning());
    driver.StepFrames(2);
    EXPECT_EQ(host->log.size(), 2u);

    RoutineHandle again = host->StartRoutine(host->Forever());
    host->gameObject()->SetActive(false);
    EXPECT_FALSE(again.IsRunning()) << "deactivation stops routines";
    host->gameObject()->SetActive(true);

    // Activating the object again does not revive the stopped routine; a new one has to be
    // started.
    RoutineHandle third = host->StartRoutine(host->Forever());
    Object::Destroy(host->gameObject());
    driver.StepFrames(1);
    EXPECT_FALSE(third.IsRunning());
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
}

TEST_F(Routines, InactiveObjectCannotStartARoutine) {
    host->gameObject()->SetActive(false);
    RoutineHandle h = host->StartRoutine(host->Forever());
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(Routines, AThrowingRoutineIsLoggedAndStopped) {
    std::vector<std::string> errors;
    Log::SetQuiet(true);
    Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    RoutineHandle h = host->StartRoutine(host->Throws());
    // The first frame resumes the routine and it throws. The second would show up as another error
    // if the routine were resumed again.
    driver.StepFrames(2);
    // The sink refers to the local errors vector, so it is removed before the test can return,
    // also ahead of the ASSERT that may leave early.
    Log::SetSink(nullptr);
    Log::SetQuiet(false);
    EXPECT_FALSE(h.IsRunning());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
}

TEST_F(Routines, ARoutineThatStopsItselfEndsAtItsNextWait) {
    RoutineHandle h;
    h = host->StartRoutine(host->StopsItself(&h));
    driver.StepFrames(3);
    EXPECT_EQ(host->log, (std::vector<std::string>{"after-stop"}));
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(Routines, DelayedCallsFireOnceInGameTimeAndCanBeCancelled) {
    int fired = 0, cancelled = 0;
    (void)host->RunAfter(0.3f, [&] { ++fired; });
    RoutineHandle c = host->RunAfter(0.3f, [&] { ++cancelled; });
    driver.StepFrames(2);
    // After two frames 0.25 s have passed, so the 0.3 s call is still pending and can be
    // cancelled. The other one fires in the third frame, at 0.375 s, and the frames that follow
    // show that it does not repeat.
    c.Stop();
    driver.StepFrames(10);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(cancelled, 0);
}

TEST_F(Routines, ManyRoutinesStartingOthersKeepWorking) {
    // Starting routines from inside routines grows the scheduler's table while they run.
    auto spawner = [](Host* h, int depth, auto& self) -> Routine {
        // The routine refers to the spawner through a reference, so the lambda must live until the
        // deepest level has run; it is a local of the test, which steps all the frames itself.
        co_await NextFrame{};
        if (depth > 0) {
            for (int i = 0; i < 3; ++i) (void)h->StartRoutine(self(h, depth - 1, self));
        }
        h->log.push_back("leaf");
    };
    (void)host->StartRoutine(spawner(host, 4, spawner));
    driver.StepFrames(10);
    // Every routine writes one line, whatever its depth, and starts three more until depth 0: 1 +
    // 3 + 9 + 27 + 81 = 121. Each of the five levels waits one frame, so ten frames are enough.
    EXPECT_EQ(host->log.size(), 1u + 3 + 9 + 27 + 81);
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
}

} // namespace

namespace {

// A condition that owns shared state is released exactly once.
TEST_F(Routines, WaitUntilWithAnOwningConditionIsDestroyedOnce) {
    // The only strong reference is moved into the routine, leaving the test with a weak one. That
    // one expires only when the routine's parameter and every copy of the condition have been
    // destroyed.
    auto shared = std::make_shared<int>(0);
    std::weak_ptr<int> watch = shared;
    auto routine = [](Host* h, std::shared_ptr<int> counter) -> Routine {
        auto third = [counter] { return ++*counter >= 3; };
        co_await WaitUntil{third};
        h->log.push_back("done");
    };
    (void)host->StartRoutine(routine(host, std::move(shared)));
    driver.StepFrames(5);
    EXPECT_EQ(host->log, (std::vector<std::string>{"done"}));
    EXPECT_TRUE(watch.expired()) << "the condition and its captures are released";
}

} // namespace

namespace {

// Two routines waiting for the same frame, in a world of their own: the order they resume in.
std::vector<std::string> SameFrameOrderInANewWorld() {
    World world;
    FrameDriver driver{world, 0.125};
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
    auto named = [](Host* h, std::string name) -> Routine {
        co_await NextFrame{};
        h->log.push_back(std::move(name));
    };
    (void)host->StartRoutine(named(host, "first"));
    (void)host->StartRoutine(named(host, "second"));
    driver.StepFrames(1);
    // The log is returned as a copy, because the host is destroyed together with the world.
    return host->log;
}

// A seeded game replays the same only if a new world does not inherit the scheduler's slot
// order from the worlds before it in the process.
TEST(RoutineWorlds, ANewWorldResumesSameFrameRoutinesInStartOrderWhateverEarlierWorldsRan) {
    const std::vector<std::string> startOrder = {"first", "second"};
    EXPECT_EQ(SameFrameOrderInANewWorld(), startOrder);
    {
        World earlier;
        FrameDriver driver{earlier, 0.125};
        Host* host = GameObject::Create("Host")->AddComponent<Host>();
        std::vector<RoutineHandle> handles;
        // Stopping the second and fourth of five routines leaves gaps between running ones, so the
        // scheduler's slots are freed out of order. A new world that reused them in that order
        // could resume "second" before "first".
        for (int i = 0; i < 5; ++i) handles.push_back(host->StartRoutine(host->Forever()));
        handles[1].Stop();
        handles[3].Stop();
        driver.StepFrames(2);
    } // the others end with the world
    EXPECT_EQ(SameFrameOrderInANewWorld(), startOrder);
}

} // namespace
