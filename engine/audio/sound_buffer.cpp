/*
 * Scans the samples for the loudest one; an empty buffer gives 0.
 */
#include "engine/audio/sound_buffer.h"

#include <algorithm>
#include <cmath>

namespace engine {

float SoundBuffer::Peak() const {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

} // namespace engine
