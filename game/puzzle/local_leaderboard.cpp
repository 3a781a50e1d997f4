/*
 * Keeps a short ranked score list as comma-separated text in the preferences, parsing it afresh on
 * each call and rewriting it only when a new score earns a place.
 */
#include "game/puzzle/local_leaderboard.h"

#include <algorithm>
#include <charconv>
#include <functional>

#include "game/puzzle/puzzle_prefs.h"

namespace game::Zentile {

std::vector<int> LocalLeaderboard::Scores() const {
    // Stored as "s1,s2,..."; anything unreadable is skipped.
    const std::string text = PuzzlePrefs::GetString(_key);
    std::vector<int> scores;
    const char* at = text.data();
    const char* end = text.data() + text.size();
    while (at < end && scores.size() < kSize) {
        int value = 0;
        const auto [next, error] = std::from_chars(at, end, value);
        if (error == std::errc() && value > 0) scores.push_back(value);
        // Searching on from where parsing stopped means a bad entry costs only itself: "50,x,30"
        // gives 50 and 30.
        at = std::find(next, end, ',');
        if (at < end) ++at;
    }
    std::sort(scores.begin(), scores.end(), std::greater<>());
    return scores;
}

int LocalLeaderboard::Report(int score) {
    if (score <= 0) return -1;
    std::vector<int> scores = Scores();
    // Under descending order upper_bound lands after equal scores, so an earlier result keeps its
    // rank: 30 entered into 50, 30, 10 gets index 2.
    const auto place = std::upper_bound(scores.begin(), scores.end(), score, std::greater<>());
    const int index = static_cast<int>(place - scores.begin());
    if (index >= static_cast<int>(kSize)) return -1;
    scores.insert(place, score);
    scores.resize(std::min(scores.size(), kSize));
    std::string text;
    for (const int s : scores) text += (text.empty() ? "" : ",") + std::to_string(s);
    PuzzlePrefs::SetString(_key, text);
    return index;
}

} // namespace game::Zentile
