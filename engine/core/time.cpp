#include "engine/core/time.h"

#include <algorithm>

namespace engine {
namespace {

struct TimeState {
    double gameTime = 0;
    double unscaledTime = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    long long frames = 0;
    int targetFrameRate = 60;
    int frameRateLimit = 0;
};

TimeState& State() {
    static TimeState state;
    return state;
}

} // namespace

float Time::DeltaTime() { return State().delta; }
float Time::UnscaledDeltaTime() { return State().unscaledDelta; }
double Time::GameTime() { return State().gameTime; }
double Time::UnscaledTime() { return State().unscaledTime; }
float Time::TimeScale() { return State().scale; }
void Time::SetTimeScale(float scale) { State().scale = std::max(0.0f, scale); }
long long Time::FrameCount() { return State().frames; }
int Time::TargetFrameRate() { return State().targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }
int Time::FrameRateLimit() { return State().frameRateLimit; }
void Time::SetFrameRateLimit(int framesPerSecond) { State().frameRateLimit = std::max(0, framesPerSecond); }

int Time::FrameRate() {
    const TimeState& s = State();
    if (s.frameRateLimit <= 0) return s.targetFrameRate;
    if (s.targetFrameRate <= 0) return s.frameRateLimit;
    return std::min(s.targetFrameRate, s.frameRateLimit);
}

void Time::Advance(double unscaledStep) {
    TimeState& s = State();
    s.unscaledDelta = static_cast<float>(unscaledStep);
    s.delta = static_cast<float>(unscaledStep * s.scale);
    s.unscaledTime += unscaledStep;
    s.gameTime += unscaledStep * s.scale;
    ++s.frames;
}

void Time::Reset() { State() = TimeState{}; }

} // namespace engine
