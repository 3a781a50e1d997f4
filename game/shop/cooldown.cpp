/*
 * Caps a stored end at now plus the wait, then measures what is left of it.
 */
#include "game/shop/cooldown.h"

#include <algorithm>

namespace game {

std::optional<engine::DateTime> Cooldown::Settle(std::optional<engine::DateTime> stored, engine::DateTime now,
                                                 double lengthSeconds) {
    if (!stored) return std::nullopt;
    // A negative length counts as 0. With 3600 s, an end two hours ahead becomes one hour ahead.
    const engine::DateTime latest = now.AddSeconds(std::max(0.0, lengthSeconds));
    return std::min(*stored, latest);
}

double Cooldown::Remaining(std::optional<engine::DateTime> end, engine::DateTime now) {
    return end ? std::max(0.0, end->SecondsSince(now)) : 0.0;
}

} // namespace game
