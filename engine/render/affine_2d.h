#pragma once
// A 2D affine map (rotation, scale, translation; z ignored). The renderer composes one per
// object down the tree instead of walking the parent chain for every vertex.
#include "engine/core/math_types.h"

namespace engine {

struct Affine2D {
    // | a c tx |
    // | b d ty |
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2D Identity() { return {}; }
    // Translate(position) * Rotate(degrees, counter-clockwise) * Scale(scale).
    static Affine2D FromTrs(Vec2 position, float degrees, Vec2 scale);
    static Affine2D Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2D Scaling(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // this * other: applies `other` first.
    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    float Determinant() const { return a * d - b * c; }
    // Identity when the map is degenerate (a zero scale).
    Affine2D Inverse() const;
};

} // namespace engine
