/*
 * Transforms the box's four corners one by one, so rotation and uneven scale carry over into the
 * quad.
 */
#include "engine/physics2d/box_collider_2d.h"

#include "engine/core/game_object.h"

namespace engine {

Shape2D BoxCollider2D::WorldShape() const {
    const Vec2 c = Offset();
    const Vec2 h = _size * 0.5f;
    // The corners go round the outline; the quad tests treat neighbours as edges.
    const Vec2 local[4] = {{c.x - h.x, c.y - h.y}, {c.x + h.x, c.y - h.y}, {c.x + h.x, c.y + h.y}, {c.x - h.x, c.y + h.y}};
    Quad2D quad;
    for (std::size_t i = 0; i < 4; ++i) quad.corners[i] = gameObject()->TransformPoint({local[i].x, local[i].y, 0}).XY();
    return quad;
}

} // namespace engine
