#pragma once
// One live particle, in its system's simulation space. The renderer draws a square of `size`
// in `color` at the particle's position.
#include "engine/core/math_types.h"

namespace engine {

struct Particle {
    Vec3 position;
    Vec3 velocity;
    Color color;
    float size = 0;
    float age = 0;      // seconds lived
    float lifetime = 1; // seconds it lives
};

} // namespace engine
