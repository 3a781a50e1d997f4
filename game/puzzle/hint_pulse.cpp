/*
 * Computes the hint's scale factor from the settings and the idle time alone, with no state kept
 * between calls.
 */
#include "game/puzzle/hint_pulse.h"

#include <cmath>

namespace game::Zentile {

float HintPulse::ScaleAt(const GridSettings& settings, float secondsSinceIdle) {
    const float wait = static_cast<float>(settings.waitingTimeSecondToHint);
    if (secondsSinceIdle < wait) return 1;
    // Must be above zero because it divides below; GridSettings::Validate replaces zero or less
    // with 0.5.
    const float unit = settings.delayTimeDoAnim;
    const float pulse = 9 * unit;
    // With a 0.1 s unit and numberTimesDoAnim at 2, a round lasts 3 * 0.9 + 0.8 = 3.5 s.
    const float round = static_cast<float>(settings.numberTimesDoAnim + 1) * pulse + 8 * unit;
    const float inRound = std::fmod(secondsSinceIdle - wait, round);
    const float pulses = static_cast<float>(settings.numberTimesDoAnim + 1) * pulse;
    if (inRound >= pulses) return 1;
    const float t = std::fmod(inRound, pulse) / unit;
    float shrink = 0; // 0 at rest, 1 fully shrunk
    if (t < 2) shrink = t / 2;
    else if (t < 6) shrink = 1;
    else if (t < 8) shrink = (8 - t) / 2;
    return 1 + (kShrunk - 1) * shrink;
}

} // namespace game::Zentile
