// The window loop's pacing with an injected clock: logic steps add up to the real time at
// every frame rate and window state, drawing follows the state, stalls are bounded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/frame_pacer.h"

using engine::FramePacer;
using engine::Visibility;

namespace {

constexpr double kStep = 1.0 / 60;

struct Tally {
    long long steps = 0;
    long long draws = 0;
    long long passes = 0;
    int mostSteps = 0;
    long long drawnStill = 0; // frames drawn without a logic step before them
};

// The loop as the executable runs it: a pass, then a wait until the next one is due, woken
// `late` seconds after it; `eventsBetween` extra passes (input) in every wait. It ends with the
// first due pass after `seconds`, at `now`.
Tally Loop(FramePacer& pacer, double& now, double seconds, int frameRate, Visibility visibility, double late = 0,
         int eventsBetween = 0) {
    Tally run;
    const double end = now + seconds;
    for (;;) {
        const FramePacer::Frame frame = pacer.Tick(now, frameRate, visibility);
        run.steps += frame.steps;
        run.draws += frame.draw ? 1 : 0;
        run.mostSteps = std::max(run.mostSteps, frame.steps);
        run.drawnStill += frame.draw && frame.steps == 0 && run.passes > 0 ? 1 : 0;
        ++run.passes;
        if (now >= end) return run;
        const double due = std::max(now, pacer.NextDue());
        for (int i = 1; i <= eventsBetween; ++i) {
            const FramePacer::Frame woken = pacer.Tick(now + (due - now) * i / (eventsBetween + 1), frameRate, visibility);
            run.steps += woken.steps;
            run.draws += woken.draw ? 1 : 0;
            run.drawnStill += woken.draw && woken.steps == 0 ? 1 : 0;
        }
        now = due + late;
    }
}

TEST(FramePacerTest, LogicKeepsRealTimeAndDrawingFollowsTheWindow) {
    struct Case {
        const char* name;
        int frameRate;
        Visibility visibility;
        double late;
        int eventsBetween;
        long long draws; // in 60 s
    };
    const Case cases[] = {
        {"focused at 60", 60, Visibility::Focused, 0, 0, 3600},
        {"focused at 60, woken 1 ms late", 60, Visibility::Focused, 0.001, 0, 3600},
        {"focused at 60, with input between frames", 60, Visibility::Focused, 0.0004, 3, 3600},
        {"focused at 30", 30, Visibility::Focused, 0.001, 0, 1800},
        {"unfocused", 60, Visibility::Unfocused, 0.001, 0, 180},
        {"unfocused at a rate below its own", 2, Visibility::Unfocused, 0.001, 0, 120},
        {"minimised", 60, Visibility::Hidden, 0.001, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double start = 100;
        double now = start;
        FramePacer pacer({}, now);
        const Tally run = Loop(pacer, now, 60, c.frameRate, c.visibility, c.late, c.eventsBetween);
        EXPECT_NEAR(static_cast<double>(run.steps) * kStep, now - start, kStep) << "the logic keeps up with real time";
        EXPECT_NEAR(static_cast<double>(run.draws), static_cast<double>(c.draws), static_cast<double>(c.draws) * 0.03 + 1);
        EXPECT_EQ(run.drawnStill, 0) << "no frame shows the same moment twice";
        EXPECT_DOUBLE_EQ(pacer.DroppedSeconds(), 0);
    }
}

TEST(FramePacerTest, MinimisedItWakesOnlyAFewTimesASecond) {
    double now = 0;
    FramePacer pacer({}, now);
    const Tally run = Loop(pacer, now, 60, 60, Visibility::Hidden);
    EXPECT_LE(run.passes, 60 * 3);
    EXPECT_EQ(run.draws, 0);
    EXPECT_GE(run.mostSteps, 20) << "each wake runs the logic of the time slept";
}

TEST(FramePacerTest, ChangesOfStateTakeEffectAtOnce) {
    double now = 0;
    FramePacer pacer({}, now);
    Loop(pacer, now, 2, 60, Visibility::Unfocused);
    // The focus comes back just after a drawn frame: the next frame is one 60th away, not a 3rd.
    pacer.Tick(now, 60, Visibility::Focused);
    EXPECT_LE(pacer.NextDue() - now, kStep + 1e-9);
    Loop(pacer, now, 2, 60, Visibility::Hidden);
    EXPECT_TRUE(pacer.Tick(now, 60, Visibility::Focused).draw) << "shown again: drawn at once";
}

TEST(FramePacerTest, AStallIsCaughtUpInBoundedStepsAndBeyondTheBoundDropped) {
    struct Case {
        double stall;
        double dropped;
    };
    for (const Case c : {Case{1.5, 0}, Case{30, 28}}) {
        SCOPED_TRACE(c.stall);
        double now = 0;
        FramePacer pacer({}, now);
        const Tally before = Loop(pacer, now, 1, 60, Visibility::Focused);
        now += c.stall; // the process did not run
        const Tally after = Loop(pacer, now, 3, 60, Visibility::Focused);
        EXPECT_LE(after.mostSteps, FramePacer::Settings{}.maxStepsPerTick);
        const double total = static_cast<double>(before.steps + after.steps) * kStep;
        EXPECT_NEAR(total + pacer.DroppedSeconds(), now, 2 * kStep);
        EXPECT_NEAR(pacer.DroppedSeconds(), c.dropped, 2 * kStep);
    }
}

TEST(FramePacerTest, LockstepRunsOneStepPerDuePass) {
    FramePacer::Settings settings;
    settings.lockstep = true;
    settings.logicStep = 0.05;
    double now = 0;
    FramePacer pacer(settings, now);
    const Tally focused = Loop(pacer, now, 10, 60, Visibility::Focused, 0.003, 2);
    EXPECT_EQ(focused.steps, focused.draws) << "one step a drawn frame, whatever time passed";
    EXPECT_NEAR(static_cast<double>(focused.draws), 600, 20);
}

} // namespace
