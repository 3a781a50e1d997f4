#pragma once
// Plays the real game by itself, as a player of the chosen policy would, through the same
// handlers the game's taps reach (PlayerHands), and keeps the report of the run. The frame
// loop calls Tick after every frame. The casual player's night away is a jump of the wall
// clock with the game closed (no frames), after which "Main" starts again and its return
// popup offers the gold of the absence.
#include <cstdint>
#include <filesystem>

#include "engine/core/status.h"
#include "game/autoplay/autoplay_policy.h"
#include "game/autoplay/autoplay_report.h"
#include "game/autoplay/player_hands.h"

namespace game {

class Autoplayer {
public:
    // The frame step of an autoplay run unless another is asked for: coarse enough for the
    // speed, fine enough that stage and gold follow the 1/60 s game closely (the tests compare).
    static constexpr double kStep = 0.05;
    // Seconds between two of the player's moves (a tap, a drag).
    static constexpr double kThinkSeconds = 0.25;
    // While saving up for a purchase, the choice is made again this often (or once the
    // purse holds its price).
    static constexpr double kSavingRecheckSeconds = 5;
    // After a boss won on its clock failed, the retry waits for this much more damage.
    static constexpr double kRetryGain = 1.05;

    explicit Autoplayer(AutoplayPolicy policy) : _policy(policy) {}

    engine::Status OpenReport(const std::filesystem::path& folder) { return _report.Open(folder); }
    // After a frame of `step` real seconds: plays, records; returns the seconds spent away
    // (a night), which passed without frames.
    double Tick(double step);
    // Writes the pacing figures.
    engine::Status Finish() { return _report.Finish(_seconds); }

    double Seconds() const { return _seconds; }
    const AutoplayReport& Report() const { return _report; }

private:
    bool IsPlaying() const;
    void Think();
    bool RetryBoss();
    bool FightBossScene();
    bool Spend();
    bool BuyBoxes();
    bool Buy(const struct PurchaseOption& option);
    double SleepThroughNight();

    AutoplayPolicy _policy;
    PlayerHands _hands;
    AutoplayReport _report;
    double _seconds = 0;
    double _nextThink = 0;
    bool _expectingYes = false;
    double _dpsAtBossTry = 0;
    double _dpsAtBossFight = 0;
    int _bossFought = -1; // the boss stage of the last fight asked for
    std::int64_t _savingFor = 0; // the gold price of the purchase saved up for
    double _recheckAt = 0;
};

} // namespace game
