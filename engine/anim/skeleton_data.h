#pragma once
// What a skeletal model offers: its named animations (length and frame count) and skins. The
// art of each frame comes from the sprite provider under SkeletonAnimation::SpritePath.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct SkeletonClip {
    SkeletonClip(std::string clipName, float seconds, int frameCount)
        : name(std::move(clipName)), duration(seconds), frames(frameCount) {}

    std::string name;
    float duration = 1;
    int frames = 1;
};

struct SkeletonData {
    SkeletonData(std::string dataName, std::vector<SkeletonClip> clips, std::vector<std::string> skinNames)
        : name(std::move(dataName)), animations(std::move(clips)), skins(std::move(skinNames)) {}

    std::string name;
    std::vector<SkeletonClip> animations;
    std::vector<std::string> skins; // the first is the default skin

    const SkeletonClip* FindAnimation(std::string_view animation) const;
    bool HasSkin(std::string_view skin) const;
};

} // namespace engine
