#pragma once
// Scene data helpers for frame-sequence art on the battlefield: animator states whose pose
// shows frame n of a sprite family ("Effect/{name}/{n}") on the object's SpriteRenderer, and
// the poses that switch a figure between two sprites.
#include <string>
#include <string_view>

#include "engine/anim/animation_state.h"

namespace engine {
class GameObject;
}

namespace game {

class EffectFrames {
public:
    // A state of `seconds` that steps through the family's frames once (or looping).
    enum class Repeat { Once, Loop };
    // The frames of a family of ArtPaths::kEffects (1 for an unknown one).
    static int FrameCount(std::string_view family);
    static engine::AnimationState State(std::string stateName, std::string_view family, int frames, float seconds,
                                        Repeat repeat);
    // The object's SpriteRenderer shows `path` (set only when it changes).
    static void Show(engine::GameObject& object, const std::string& path);
    // A world object with a SpriteRenderer and an animator playing the family once on every
    // enable; `sortingOrder` places it over the figures.
    static engine::GameObject* Create(const std::string& name, engine::GameObject* parent, std::string_view family,
                                      float seconds, int sortingOrder);
};

} // namespace game
