#pragma once
// Frame time, game time (scaled by the time scale; 0 stops it) and unscaled time. The world's
// frame driver advances these once per frame.

namespace engine {

class Time {
public:
    // Game seconds of the current frame (unscaled step x time scale).
    static float DeltaTime();
    static float UnscaledDeltaTime();
    // Game seconds since start (sum of the scaled steps).
    static double GameTime();
    static double UnscaledTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static long long FrameCount();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // Frame driver only.
    static void Advance(double unscaledStep);
    static void Reset();
};

} // namespace engine
