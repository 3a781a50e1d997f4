#pragma once
// How a reward cool-down reads the wall clock (UTC). It ends at its stored end, but never waits
// longer than its own length from now: a clock set back pulls the end in to now + length (and
// that end is kept), so a rollback cannot stretch a wait. A clock set forward ends it; the next
// use stores its end from that "now", and a later rollback pulls that end in too, so nothing
// is paid again before a whole length has passed.
#include <optional>

#include "engine/core/clock.h"

namespace game {

class Cooldown {
public:
    // The end to keep for `stored` (nothing: available now) at `now`.
    static std::optional<engine::DateTime> Settle(std::optional<engine::DateTime> stored, engine::DateTime now,
                                                  double lengthSeconds);
    // Seconds left until `end`; 0 when it has passed or there is none.
    static double Remaining(std::optional<engine::DateTime> end, engine::DateTime now);
};

} // namespace game
