#pragma once
// Turning an object to a rotation meant in world space; the transform keeps it relative to
// the parent.
#include "engine/core/game_object.h"

namespace game {

inline void SetWorldRotation(engine::GameObject& object, float degrees) {
    const engine::GameObject* parent = object.Parent();
    object.SetLocalRotation(degrees - (parent ? parent->Rotation() : 0.0f));
}

} // namespace game
