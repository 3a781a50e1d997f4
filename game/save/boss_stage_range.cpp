/*
 * Forces a stored boss stage into the range 0 to kMax and logs a warning when that changes it; -3
 * becomes 0, for example.
 */
#include "game/save/boss_stage_range.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"

namespace game {

int BossStageRange::Clamp(int stored) {
    const int clamped = std::clamp(stored, 0, kMax);
    if (clamped != stored)
        engine::Log::Warning("saved boss stage " + std::to_string(stored) + " is outside 0 to " + std::to_string(kMax) + "; using " +
                             std::to_string(clamped));
    return clamped;
}

} // namespace game
