#pragma once
// The named sounds: recipes registered by the game, each in a category, rendered on first use
// and kept. Asking for an unknown name logs it once and gives nothing.
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/audio/sound_buffer.h"
#include "engine/audio/sound_recipe.h"

namespace engine {

class SoundLibrary {
public:
    struct Entry {
        SoundRecipe recipe;
        std::string category;
        SoundPtr rendered;
    };

    // Replaces an earlier sound of the same name.
    void Register(std::string name, SoundRecipe recipe, std::string category);
    bool Has(std::string_view name) const { return _entries.contains(name); }
    // The entry with its buffer rendered at `sampleRate`, or null (logged once per name).
    const Entry* Find(std::string_view name, int sampleRate);

private:
    std::map<std::string, Entry, std::less<>> _entries;
    std::set<std::string, std::less<>> _reportedMissing;
};

} // namespace engine
