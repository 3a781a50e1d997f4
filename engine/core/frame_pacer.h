#pragma once
// Paces a window's frame loop. The game's logic runs in fixed steps that add up to the real
// time that passed, so game time (and all that runs on it: attacks, rewards, timers) is the
// same at any frame rate. Drawing happens at the rate the window's state allows: the frame
// rate while it has the focus, a few frames a second while another window has it, none while
// it is minimised or hidden (the logic then catches up a few times a second). Behind the
// loop, a long stall (a suspend, a debugger) is not made up beyond a bound.
//
//   FramePacer pacer({}, clock.Now());
//   for (;;) {
//       const FramePacer::Frame frame = pacer.Tick(clock.Now(), Time::FrameRate(), visibility);
//       for (int i = 0; i < frame.steps; ++i) world.Step(pacer.LogicStep());
//       if (frame.draw) draw();
//       sleepUntil(pacer.NextDue());
//   }

namespace engine {

enum class Visibility { Focused, Unfocused, Hidden };

class FramePacer {
public:
    struct Settings {
        double logicStep = 1.0 / 60;
        int unfocusedRate = 3;     // frames a second while another window has the focus
        double hiddenWake = 0.5;   // seconds between catch-ups while nothing is drawn
        int maxStepsPerTick = 60;  // what one pass runs at most; the rest waits for the next
        double maxBehind = 2.0;    // seconds of real time the logic may fall behind; more is dropped
        bool lockstep = false;     // one logic step per due pass, whatever the real time (--step)
    };
    struct Frame {
        int steps = 0;     // logic steps to run now
        bool draw = false; // draw and present after them
    };

    FramePacer(Settings settings, double now);

    // One pass of the loop at `now` (seconds), drawing at most `frameRate` frames a second
    // (0: every pass) when focused.
    Frame Tick(double now, int frameRate, Visibility visibility);
    // When the next pass is due (seconds on the same clock), for the loop's wait.
    double NextDue() const { return _nextDue; }
    double LogicStep() const { return _settings.logicStep; }
    // Real time given up after stalls longer than the bound.
    double DroppedSeconds() const { return _dropped; }
    // The frames a second drawn in this state at this frame rate (0 none).
    int DrawRate(int frameRate, Visibility visibility) const;

private:
    int DueSteps(double now, bool due);

    Settings _settings;
    double _last;
    double _behind = 0;   // real time not yet run as logic steps (may be a little below 0)
    double _nextDraw;
    double _nextDue;
    double _nextWake;     // the next catch-up while nothing is drawn
    double _dropped = 0;
};

} // namespace engine
