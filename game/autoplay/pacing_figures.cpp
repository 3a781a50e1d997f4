/*
 * Folds a run's snapshots, one Observe call each, into first-reached times, longest stretches and
 * a list of walls. Observe compares the new snapshot with the remembered stage, best values and
 * start times, then updates them, so the order of its steps matters and snapshots must come in
 * time order. The two longest-wait getters add the stretch still running at the last snapshot, and
 * Text prints the figures one to a line.
 */
#include "game/autoplay/pacing_figures.h"

#include <algorithm>
#include <cstdio>

namespace game {
namespace {

constexpr int kBossEvery = 10;
constexpr int kStage100 = 100;
constexpr int kStage500 = 500;
constexpr int kWeapon65 = 65;

std::string Figure(const char* name, const std::optional<double>& seconds) {
    char line[96];
    if (seconds)
        std::snprintf(line, sizeof line, "%s %.0f\n", name, *seconds);
    else
        std::snprintf(line, sizeof line, "%s none\n", name);
    return line;
}

} // namespace

// Keeps the first time only: once the figure holds a value, later calls leave it alone, even if
// the player drops below the mark and reaches it again.
void PacingFigures::Reach(std::optional<double>& figure, bool reached, double seconds) {
    if (reached && !figure) figure = seconds;
}

void PacingFigures::Observe(const ProgressSnapshot& now) {
    Reach(_firstBoss, now.stage >= kFirstBossStage, now.seconds);
    Reach(_firstMercenary, now.mercenaryLevels > 0, now.seconds);
    Reach(_stage100, now.stage >= kStage100, now.seconds);
    Reach(_stage500, now.stage >= kStage500, now.seconds);
    Reach(_weapon65, now.weaponLevel >= kWeapon65, now.seconds);
    // A stay ends when the stage changes: it lasted until this snapshot.
    _longestWait = std::max(_longestWait, now.seconds - _stageSince);
    if (now.stage != _stage) {
        _stage = now.stage;
        _stageSince = now.seconds;
    }
    // Tested before the figure is set further down, so the snapshot that completes the content
    // still closes its own last stretch.
    if (!_wholeContent) {
        _longestWithoutGain = std::max(_longestWithoutGain, now.seconds - _gainSince);
        // Compared with the best levels so far, which are raised only below; raising them first
        // would hide every gain.
        if (now.weaponLevel > _weaponLevel || now.mercenaryLevels > _mercenaryLevels) _gainSince = now.seconds;
    }
    _weaponLevel = std::max(_weaponLevel, now.weaponLevel);
    _mercenaryLevels = std::max(_mercenaryLevels, now.mercenaryLevels);
    Reach(_wholeContent, now.wholeContent, now.seconds);
    _lastSeconds = now.seconds;

    // Uses the best stage before this snapshot: with a best of 50, a player at 49 is parked, while
    // one with a best of 51 is not.
    const bool parked = now.stage < _bestStage && _bestStage % kBossEvery == 0;
    _bestStage = std::max(_bestStage, now.stage);
    // The clock restarts while not parked or when damage beats its best. Parked at 49 since second
    // 1000 with no gain, stage 50 becomes a wall at the first snapshot after second 2800, and it
    // is listed once.
    if (!parked || now.dps > _bestDps) _stuckSince = now.seconds;
    _bestDps = std::max(_bestDps, now.dps);
    if (parked && now.seconds - _stuckSince > kWallSeconds &&
        std::find(_walls.begin(), _walls.end(), _bestStage) == _walls.end())
        _walls.push_back(_bestStage);
}

double PacingFigures::LongestWaitAtOneStageSeconds() const { return std::max(_longestWait, _lastSeconds - _stageSince); }

// After completion the running stretch no longer counts, as there is nothing left to gain.
double PacingFigures::LongestWaitForWeaponOrMercenarySeconds() const {
    return _wholeContent ? _longestWithoutGain : std::max(_longestWithoutGain, _lastSeconds - _gainSince);
}

std::string PacingFigures::Text() const {
    std::string text = Figure("first_boss_seconds", _firstBoss) + Figure("first_mercenary_seconds", _firstMercenary) +
                       Figure("stage_100_seconds", _stage100) + Figure("stage_500_seconds", _stage500) +
                       Figure("weapon_65_seconds", _weapon65) +
                       Figure("whole_content_seconds", _wholeContent) +
                       Figure("longest_wait_at_one_stage_seconds", LongestWaitAtOneStageSeconds()) +
                       Figure("longest_wait_for_weapon_or_mercenary_seconds", LongestWaitForWeaponOrMercenarySeconds());
    text += "walls " + std::to_string(_walls.size()) + "\n";
    for (std::size_t n = 0; n < _walls.size(); ++n)
        text += "wall_" + std::to_string(n + 1) + "_stage " + std::to_string(_walls[n]) + "\n";
    return text;
}

} // namespace game
