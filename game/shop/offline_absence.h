#pragma once
// The offline-gold arithmetic on the wall clock (UTC). The last-seen time only moves forward:
// after the clock is set back it stays where it was, so the next forward step pays only time
// that was not paid before. An absence of zero or less pays nothing.
#include <cstdint>
#include <optional>

#include "engine/core/clock.h"

namespace game {

class OfflineAbsence {
public:
    static constexpr double kMinMinutes = 3.0;

    // Minutes (a real number) from `lastSeen` to `now`; negative after a rollback.
    static double AwayMinutes(engine::DateTime lastSeen, engine::DateTime now);
    // The minutes paid for `awayMinutes`: none below 3, else the whole part within 1 .. maxMinutes.
    static int PaidMinutes(double awayMinutes, int maxMinutes);
    // Gold for the paid minutes at `stage`; 64-bit, so a late stage cannot wrap it negative.
    static std::int64_t Gold(int paidMinutes, int standardPerMinute, int perStagePerMinute, int stage);
    // The last-seen time to keep at `now`, given the one kept so far.
    static engine::DateTime NextLastSeen(std::optional<engine::DateTime> kept, engine::DateTime now);
};

} // namespace game
