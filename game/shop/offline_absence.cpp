/*
 * Turns a time away into paid minutes and gold, and keeps the last-seen time from going back.
 */
#include "game/shop/offline_absence.h"

#include <algorithm>
#include <cmath>

namespace game {

double OfflineAbsence::AwayMinutes(engine::DateTime lastSeen, engine::DateTime now) {
    return now.SecondsSince(lastSeen) / 60.0;
}

int OfflineAbsence::PaidMinutes(double awayMinutes, int maxMinutes) {
    // Written as a negation so that NaN pays nothing too.
    if (!(awayMinutes >= kMinMinutes)) return 0;
    // Capped before the cast, so a huge absence still fits an int: 7.9 minutes pay 7, or 5 when
    // maxMinutes is 5.
    const double whole = std::floor(std::min(awayMinutes, static_cast<double>(maxMinutes)));
    return std::max(1, static_cast<int>(whole));
}

std::int64_t OfflineAbsence::Gold(int paidMinutes, int standardPerMinute, int perStagePerMinute, int stage) {
    const std::int64_t perMinute =
        static_cast<std::int64_t>(standardPerMinute) + static_cast<std::int64_t>(stage) * perStagePerMinute;
    return static_cast<std::int64_t>(paidMinutes) * perMinute;
}

engine::DateTime OfflineAbsence::NextLastSeen(std::optional<engine::DateTime> kept, engine::DateTime now) {
    return kept ? std::max(*kept, now) : now;
}

} // namespace game
