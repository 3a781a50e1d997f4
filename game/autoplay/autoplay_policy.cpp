/*
 * Maps a policy name to its enum value by exact, case-sensitive match; an unknown name gives
 * nullopt.
 */
#include "game/autoplay/autoplay_policy.h"

namespace game {

std::optional<AutoplayPolicy> ParseAutoplayPolicy(std::string_view name) {
    if (name == "idle") return AutoplayPolicy::Idle;
    if (name == "casual") return AutoplayPolicy::Casual;
    if (name == "active") return AutoplayPolicy::Active;
    return std::nullopt;
}

} // namespace game
