/*
 * Transforms the centre and scales the radius separately; the scale's sign is dropped, so radius
 * 0.5 under scale (-2, 1) becomes 1.
 */
#include "engine/physics2d/circle_collider_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace engine {

Shape2D CircleCollider2D::WorldShape() const {
    const Vec3 scale = gameObject()->LossyScale();
    const Vec2 center = gameObject()->TransformPoint({Offset().x, Offset().y, 0}).XY();
    return Circle2D{center, _radius * std::max(std::fabs(scale.x), std::fabs(scale.y))};
}

} // namespace engine
