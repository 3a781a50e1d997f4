#pragma once
// The hint's rhythm as a function of the time since it started: after the idle wait, rounds of
// pulses (shrink over 2 units, hold 4, grow over 2, rest 1; numberTimesDoAnim + 1 pulses) with
// 8 units of rest between rounds. The value is the factor on the tile's scale, 1 at rest and
// 1/1.5 when shrunk.
#include "game/puzzle/grid_settings.h"

namespace game::Zentile {

class HintPulse {
public:
    static constexpr float kShrunk = 1 / 1.5f;

    static float ScaleAt(const GridSettings& settings, float secondsSinceIdle);
};

} // namespace game::Zentile
