#pragma once
// World-space collision shapes and the overlap tests between them. A box becomes a convex
// quad (its four transformed corners), so rotation and non-uniform scale up the tree are exact.
#include <array>
#include <variant>

#include "engine/core/math_types.h"

namespace engine {

struct Quad2D {
    std::array<Vec2, 4> corners; // in winding order
};

struct Circle2D {
    Vec2 center;
    float radius = 0;
};

using Shape2D = std::variant<Quad2D, Circle2D>;

bool Contains(const Shape2D& shape, Vec2 point);
// Touching counts as overlapping.
bool Overlaps(const Shape2D& a, const Shape2D& b);

} // namespace engine
