/*
 * Looks up clips and skins by exact name with a linear search; the first match wins.
 */
#include "engine/anim/skeleton_data.h"

#include <algorithm>

namespace engine {

// The result points into `animations`, so changing that vector can invalidate it.
const SkeletonClip* SkeletonData::FindAnimation(std::string_view animation) const {
    for (const SkeletonClip& clip : animations)
        if (clip.name == animation) return &clip;
    return nullptr;
}

bool SkeletonData::HasSkin(std::string_view skin) const {
    return std::find(skins.begin(), skins.end(), skin) != skins.end();
}

} // namespace engine
