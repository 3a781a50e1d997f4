#pragma once
// Local achievements of the puzzle: reaching a score or a tile level in one game unlocks one,
// once, kept in the puzzle's preferences.
#include <string>
#include <vector>

namespace game::Zentile {

struct Achievement {
    std::string id;
    std::string title;
    int score = 0; // reached when the game's score is at least this (0: not a score goal)
    int level = 0; // or when a tile of this level was made (0: not a level goal)
};

class AchievementUnlocker {
public:
    static const std::vector<Achievement>& All();
    static std::string Key(const Achievement& a) { return "ZENTILE_ACHIEVEMENT_" + a.id; }

    static bool IsUnlocked(const Achievement& a);
    // Unlocks what the game has reached; the newly unlocked ones.
    static std::vector<Achievement> Check(int score, int maxLevel);
};

} // namespace game::Zentile
