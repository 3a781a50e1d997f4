#pragma once
// Renders sound recipes into sample buffers.
#include <string>

#include "engine/audio/sound_buffer.h"
#include "engine/audio/sound_recipe.h"

namespace engine {

class Synth {
public:
    // As long as the last tone's end; samples summed and clipped to -1..1.
    static SoundBuffer Render(std::string name, const SoundRecipe& recipe, int sampleRate);
};

} // namespace engine
