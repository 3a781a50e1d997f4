#pragma once
// The best scores of finished games, kept in the puzzle's own preferences (one list per mode),
// highest first; stands in for an online leaderboard.
#include <string>
#include <vector>

namespace game::Zentile {

class LocalLeaderboard {
public:
    static constexpr std::size_t kSize = 5;

    explicit LocalLeaderboard(std::string key) : _key(std::move(key)) {}

    std::vector<int> Scores() const;
    // Enters a finished game's score; its place (0 = best), or -1 when it did not make the list.
    int Report(int score);

private:
    std::string _key;
};

} // namespace game::Zentile
