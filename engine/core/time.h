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
    // The rate a scene asks for.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    // The player's limit on it (0: none).
    static int FrameRateLimit();
    static void SetFrameRateLimit(int framesPerSecond);
    // What a window draws: the target within the limit.
    static int FrameRate();

    // Frame driver only.
    static void Advance(double unscaledStep);
    static void Reset();
};

} // namespace engine
