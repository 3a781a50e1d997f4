#pragma once
// Which clock a motion follows: game time (time scale applies, 0 holds it) or real time (keeps
// running while the game is paused, e.g. a popup shown at time scale 0).
#include "engine/core/time.h"

namespace engine {

enum class TimeMode { Game, Unscaled };

inline double ClockNow(TimeMode mode) {
    return mode == TimeMode::Game ? Time::GameTime() : Time::UnscaledTime();
}

} // namespace engine
