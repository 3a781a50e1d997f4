#pragma once
// Factories of the common tweens. Each returns a tween that is already playing (in game time,
// eased OutQuad unless changed) and bound to its target, so it stops when the target dies.
//
//   Tweens::Jump(icon, landing, 1.0f, 2, 0.6f)->SetDelay(0.15f).OnComplete([=] { ... });
#include <functional>

#include "engine/core/math_types.h"
#include "engine/tween/tween.h"

namespace engine {

class GameObject;

enum class Space { Local, World };

class Tweens {
public:
    static TweenPtr Move(GameObject* object, Vec3 to, float duration, Space space = Space::World);
    // Moves to `to` in `jumps` hops; each hop rises `height` above the straight line at its
    // middle and lands back on it.
    static TweenPtr Jump(GameObject* object, Vec3 to, float height, int jumps, float duration,
                         Space space = Space::World);
    static TweenPtr Scale(GameObject* object, Vec3 to, float duration);
    // Local rotation about z, in degrees (no wrapping: 0 to 360 turns once).
    static TweenPtr Rotate(GameObject* object, float toDegrees, float duration);
    // Shakes the local position around where it started and ends there; linear.
    static TweenPtr Shake(GameObject* object, float duration, float strength, int vibrato = 10);
    // Swings the local scale by up to `punch` and back to where it started; linear.
    static TweenPtr PunchScale(GameObject* object, Vec3 punch, float duration, int vibrato = 1);

    // A value read through `get` when the tween begins and written through `set` (an image's
    // fill amount, a renderer's colour, ...); `target` owns the value and may be null.
    static TweenPtr Value(std::function<float()> get, std::function<void(float)> set, float to,
                          float duration, const Object* target);
    static TweenPtr Colour(std::function<Color()> get, std::function<void(Color)> set, Color to,
                           float duration, const Object* target);
    // From `from` to `to`, handing each value to `onValue`.
    static TweenPtr Float(float from, float to, float duration, std::function<void(float)> onValue,
                          const Object* target = nullptr);
    // Nothing but time: completes after `seconds` (listeners do the work).
    static TweenPtr Delay(float seconds, const Object* target = nullptr);
};

} // namespace engine
