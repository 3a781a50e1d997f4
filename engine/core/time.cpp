/*
 * Keeps one process-wide set of frame times and derives the scaled values from the unscaled step.
 * The times stand still between calls to Time::Advance, so a new time scale shows in them from the
 * next call on.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace engine {
namespace {

struct TimeState {
    // Doubles, because a float sum loses small steps as it grows: at 262144 seconds neighbouring
    // floats are 1/32 s apart, more than a 60 Hz step.
    double gameTime = 0;
    double unscaledTime = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    long long frames = 0;
    int targetFrameRate = 60;
    int frameRateLimit = 0;
};

TimeState& Timing() {
    static TimeState state;
    return state;
}

} // namespace

float Time::DeltaTime() { return Timing().delta; }
float Time::UnscaledDeltaTime() { return Timing().unscaledDelta; }
double Time::GameTime() { return Timing().gameTime; }
double Time::UnscaledTime() { return Timing().unscaledTime; }
float Time::TimeScale() { return Timing().scale; }
void Time::SetTimeScale(float scale) { Timing().scale = std::max(0.0f, scale); }
long long Time::FrameCount() { return Timing().frames; }
int Time::TargetFrameRate() { return Timing().targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { Timing().targetFrameRate = framesPerSecond; }
int Time::FrameRateLimit() { return Timing().frameRateLimit; }
void Time::SetFrameRateLimit(int framesPerSecond) { Timing().frameRateLimit = std::max(0, framesPerSecond); }

int Time::FrameRate() {
    const TimeState& s = Timing();
    // A rate of 0 or less sets no bound, so the other one counts: target 60 with limit 30 gives
    // 30, with limit 0 it gives 60.
    if (s.frameRateLimit <= 0) return s.targetFrameRate;
    if (s.targetFrameRate <= 0) return s.frameRateLimit;
    return std::min(s.targetFrameRate, s.frameRateLimit);
}

void Time::Advance(double unscaledStep) {
    TimeState& s = Timing();
    s.unscaledDelta = static_cast<float>(unscaledStep);
    // A step of 0.02 at scale 0.5 adds 0.01 to game time and 0.02 to unscaled time.
    s.delta = static_cast<float>(unscaledStep * s.scale);
    s.unscaledTime += unscaledStep;
    s.gameTime += unscaledStep * s.scale;
    ++s.frames;
}

void Time::Reset() { Timing() = TimeState{}; }

} // namespace engine
