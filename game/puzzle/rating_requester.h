#pragma once
// Asks for a store rating once the player has played enough games over enough days, and again
// only after a pause of days and games. Its bookkeeping lives in the puzzle's preferences.
#include "engine/core/clock.h"

namespace game::Zentile {

class RatingRequester {
public:
    static constexpr const char* kInstallKey = "VOLKA_INSTALL_TIMESTAMP";
    static constexpr const char* kGamesKey = "VOLKA_GAMES_PLAYED";
    static constexpr const char* kLastRequestKey = "VOLKA_LAST_REQUEST_TIME";
    static constexpr const char* kLastRequestGamesKey = "VOLKA_LAST_REQUEST_GAMES_PLAYED";

    int gamesBeforeFirstRequest = 5;
    int daysBeforeFirstRequest = 2;
    int gamesBetweenRequests = 10;
    int daysBetweenRequests = 5;

    // Counts a finished game (the install time is taken on the first); true when the rating
    // question is due now, which is then recorded as asked. Without a store page (`canAsk`
    // false) nothing is asked or recorded.
    bool OnGameOver(bool canAsk);

private:
    static double DaysSince(const char* key);
};

} // namespace game::Zentile
