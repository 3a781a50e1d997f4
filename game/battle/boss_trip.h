#pragma once
// The way back from the boss scene. Every return to "Main" (win, loss, give-up) and the
// give-up's "no" put back the game speed the player chose with the speed control, so a
// give-up, which stops the game while it asks, never leaves the game standing still.
namespace game {

class BossTrip {
public:
    static constexpr const char* kSceneName = "MainBoss";

    // Restores the chosen speed and loads "Main" at the end of the frame.
    static void ReturnToMain();
    // The time scale of the chosen speed (the preference "Speedx2" as the speed control reads
    // it); an unknown stored value gives normal speed 1, never the stop of a give-up.
    static float ChosenTimeScale();
};

} // namespace game
