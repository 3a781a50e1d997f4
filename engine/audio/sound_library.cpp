/*
 * Stores recipes by name and renders them on demand, so a sound costs synthesis time at its first
 * Find and not at registration.
 */
#include "engine/audio/sound_library.h"

#include <memory>

#include "engine/audio/synth.h"
#include "engine/core/log.h"

namespace engine {

void SoundLibrary::Register(std::string name, SoundRecipe recipe, std::string category) {
    // The null buffer makes the next Find render the new recipe.
    _entries.insert_or_assign(std::move(name), Entry{std::move(recipe), std::move(category), nullptr});
}

const SoundLibrary::Entry* SoundLibrary::Find(std::string_view name, int sampleRate) {
    auto it = _entries.find(name);
    if (it == _entries.end()) {
        if (_reportedMissing.emplace(name).second) Log::Warning("no sound named '" + std::string(name) + "'");
        return nullptr;
    }
    Entry& e = it->second;
    // A change of rate makes a new buffer and leaves the old one unmodified, so voices that share
    // it can finish.
    if (!e.rendered || e.rendered->sampleRate != sampleRate)
        e.rendered = std::make_shared<SoundBuffer>(Synth::Render(it->first, e.recipe, sampleRate));
    return &e;
}

} // namespace engine
