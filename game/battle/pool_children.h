#pragma once
// Pools are pre-placed children of a node, switched on and off: the first inactive child is
// the free one.
#include "engine/core/game_object.h"

namespace game {

// The first inactive child of `pool`, or null when every child is busy (or there is no pool).
inline engine::GameObject* FirstInactiveChild(const engine::GameObject* pool) {
    if (!pool) return nullptr;
    for (std::size_t i = 0; i < pool->ChildCount(); ++i)
        if (!pool->Child(i)->ActiveSelf()) return pool->Child(i);
    return nullptr;
}

} // namespace game
