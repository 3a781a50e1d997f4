#pragma once
// The way into the boss scene and every way back. The game speed the player chose is the time
// scale when the fight is entered; each return to "Main" (win, loss, give-up) puts it back, so
// a give-up, which stops the game while it asks, never leaves "Main" standing still.
#include <optional>

namespace game {

class BossTrip {
public:
    static constexpr const char* kSceneName = "MainBoss";

    // Remembers the time scale the player is playing at (call as the fight is paid for).
    static void Enter();
    // Restores the remembered time scale (the speed preference's when the fight was not
    // entered through Enter) and loads "Main" at the end of the frame.
    static void ReturnToMain();
    // The time scale of the speed preference "Speedx2": 1 gives "GameSpeedValue", 2
    // "GameSpeedx3Value", anything else (0, absent, unknown) normal speed 1: an unknown value
    // must not leave a stopped game stopped.
    static float PreferredTimeScale();
    // Forgets the remembered time scale (tests, a new session).
    static void Reset() { _enteredTimeScale.reset(); }

private:
    static inline std::optional<float> _enteredTimeScale;
};

} // namespace game
