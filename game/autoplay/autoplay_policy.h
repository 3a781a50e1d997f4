#pragma once
// How the autoplayer plays: `idle` takes only what pops up, `casual` acts for a minute every
// half hour and sleeps eight hours a night, `active` acts whenever something pays.
#include <optional>
#include <string_view>

namespace game {

enum class AutoplayPolicy { Idle, Casual, Active };

std::optional<AutoplayPolicy> ParseAutoplayPolicy(std::string_view name);

} // namespace game
