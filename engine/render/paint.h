#pragma once
// What a Painter fills a shape with: one colour, or a linear gradient between two points.
#include "engine/core/math_types.h"

namespace engine {

struct Paint {
    Color from;
    Color to;
    Vec2 start;   // image pixels; the gradient runs from `start` (colour `from`) to `end` (`to`)
    Vec2 end;
    bool gradient = false;

    Paint(Color solid) : from(solid), to(solid) {} // NOLINT: a colour is a paint
    static Paint Linear(Vec2 start, Color from, Vec2 end, Color to) {
        Paint p(from);
        p.to = to;
        p.start = start;
        p.end = end;
        p.gradient = true;
        return p;
    }
    Color At(Vec2 p) const;
};

} // namespace engine
