/*
 * Compares a fixed table of goals with a game's score and highest tile level. Check stores each
 * new unlock before returning it, so a later call skips it.
 */
#include "game/puzzle/achievement_unlocker.h"

#include "game/puzzle/puzzle_prefs.h"

namespace game::Zentile {

const std::vector<Achievement>& AchievementUnlocker::All() {
    static const std::vector<Achievement> all{
        {"SCORE_500", "첫 500점", 500, 0},     {"SCORE_2000", "2000점 돌파", 2000, 0},
        {"SCORE_5000", "5000점 달인", 5000, 0}, {"LEVEL_5", "레벨 5 타일", 0, 5},
        {"LEVEL_8", "레벨 8 타일", 0, 8},       {"LEVEL_12", "레벨 12 타일", 0, 12},
    };
    return all;
}

bool AchievementUnlocker::IsUnlocked(const Achievement& a) { return PuzzlePrefs::GetInt(Key(a), 0) == 1; }

std::vector<Achievement> AchievementUnlocker::Check(int score, int maxLevel) {
    std::vector<Achievement> unlocked;
    for (const Achievement& a : All()) {
        // The > 0 tests keep an unused goal from counting: SCORE_500 has level 0, which a maxLevel
        // of 0 would otherwise reach.
        const bool reached = (a.score > 0 && score >= a.score) || (a.level > 0 && maxLevel >= a.level);
        if (!reached || IsUnlocked(a)) continue;
        PuzzlePrefs::SetInt(Key(a), 1);
        unlocked.push_back(a);
    }
    return unlocked;
}

} // namespace game::Zentile
