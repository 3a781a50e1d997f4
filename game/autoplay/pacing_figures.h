#pragma once
// The pacing figures of an autoplay run, measured from its snapshots: when the first boss
// stage, the first mercenary, stages 100 and 500 and weapon 65 were reached, the longest
// stay at one stage, and the walls. A wall is a boss that keeps the player parked below it
// (the stage before the best one reached, a boss stage) for more than `kWallSeconds` without
// any gain of damage in between: the policy cannot beat it and nothing it buys helps.
// For runs of many days: when the whole content was owned, and the longest stretch before it
// that brought no new weapon level and no mercenary level.
#include <optional>
#include <string>
#include <vector>

#include "game/autoplay/progress_snapshot.h"

namespace game {

class PacingFigures {
public:
    static constexpr int kFirstBossStage = 10;
    static constexpr double kWallSeconds = 30 * 60;

    void Observe(const ProgressSnapshot& now);

    std::optional<double> FirstBossSeconds() const { return _firstBoss; }
    std::optional<double> FirstMercenarySeconds() const { return _firstMercenary; }
    std::optional<double> Stage100Seconds() const { return _stage100; }
    std::optional<double> Stage500Seconds() const { return _stage500; }
    std::optional<double> Weapon65Seconds() const { return _weapon65; }
    std::optional<double> WholeContentSeconds() const { return _wholeContent; }
    double LongestWaitAtOneStageSeconds() const;
    double LongestWaitForWeaponOrMercenarySeconds() const;
    const std::vector<int>& WallStages() const { return _walls; }

    // "name value" lines; a figure not reached prints "none".
    std::string Text() const;

private:
    static void Reach(std::optional<double>& figure, bool reached, double seconds);

    std::optional<double> _firstBoss;
    std::optional<double> _firstMercenary;
    std::optional<double> _stage100;
    std::optional<double> _stage500;
    std::optional<double> _weapon65;
    std::optional<double> _wholeContent;
    double _longestWait = 0;
    int _weaponLevel = 0;
    int _mercenaryLevels = 0;
    double _gainSince = 0; // of the last new weapon level or mercenary level
    double _longestWithoutGain = 0;
    int _stage = -1;
    double _stageSince = 0;
    double _lastSeconds = 0;
    int _bestStage = 0;
    double _bestDps = 0;
    double _stuckSince = 0; // parked below the best stage, no damage gained since
    std::vector<int> _walls;
};

} // namespace game
