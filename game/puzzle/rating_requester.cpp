/*
 * Decides at the end of a game whether the rating question is due. OnGameOver counts the game,
 * compares the count and the days passed with the limits, and records a request it approves;
 * DaysSince turns a stored timestamp into an age. Timestamps are kept as text, in whole seconds.
 */
#include "game/puzzle/rating_requester.h"

#include <charconv>
#include <string>

#include "game/puzzle/puzzle_prefs.h"

namespace game::Zentile {

namespace {

std::string Now() { return std::to_string(engine::Clock::Now().Microseconds() / 1000000); }

} // namespace

double RatingRequester::DaysSince(const char* key) {
    const std::string text = PuzzlePrefs::GetString(key);
    long long seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // Empty, partly numeric or out-of-range text counts as 0 days, which holds the question back
    // under the default limits.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return 0;
    return (static_cast<double>(engine::Clock::Now().Microseconds()) / 1e6 - static_cast<double>(seconds)) / 86400.0;
}

bool RatingRequester::OnGameOver(bool canAsk) {
    bool ask = false;
    PuzzlePrefs::Batch("rating bookkeeping", [&] {
        if (!PuzzlePrefs::HasKey(kInstallKey)) PuzzlePrefs::SetString(kInstallKey, Now());
        const int games = PuzzlePrefs::GetInt(kGamesKey, 0) + 1;
        PuzzlePrefs::SetInt(kGamesKey, games);
        if (!canAsk) return;
        if (PuzzlePrefs::HasKey(kLastRequestKey)) {
            // Asked at game 7, the next request needs game 17 or later (17 - 7 >= 10) and at least
            // 5 days.
            ask = games - PuzzlePrefs::GetInt(kLastRequestGamesKey, 0) >= gamesBetweenRequests &&
                  DaysSince(kLastRequestKey) >= daysBetweenRequests;
        } else {
            ask = games >= gamesBeforeFirstRequest && DaysSince(kInstallKey) >= daysBeforeFirstRequest;
        }
        if (!ask) return;
        PuzzlePrefs::SetString(kLastRequestKey, Now());
        PuzzlePrefs::SetInt(kLastRequestGamesKey, games);
    });
    return ask;
}

} // namespace game::Zentile
