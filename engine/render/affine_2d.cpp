/*
 * Builds a map from position, angle and scale, and inverts one through its determinant.
 */
#include "engine/render/affine_2d.h"

#include <cmath>
#include <numbers>

namespace engine {

Affine2D Affine2D::FromTrs(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0.0f) return {scale.x, 0, 0, scale.y, position.x, position.y};
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
}

Affine2D Affine2D::Inverse() const {
    const float det = Determinant();
    if (det == 0.0f) return Identity();
    const float inv = 1.0f / det;
    const float ia = d * inv, ib = -b * inv, ic = -c * inv, id = a * inv;
    // The translation is undone after the inverse linear part: scale 2 with tx 6 gives scale 0.5
    // with tx -3, taking 10 back to 2.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

} // namespace engine
