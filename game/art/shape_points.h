#pragma once
// Point lists for polygons and polylines: curves, arcs, stars and mirrored outlines.
#include <vector>

#include "engine/core/math_types.h"

namespace game::ShapePoints {

using Points = std::vector<engine::Vec2>;

// Cubic Bezier from p0 to p3, `steps` segments (steps + 1 points, both ends included).
Points Bezier(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3, int steps = 12);
// Quadratic Bezier from p0 to p2 through control p1.
Points Curve(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, int steps = 10);
// Arc of an ellipse, angles in degrees (0 = +x, 90 = +y, i.e. down in image space).
Points Arc(engine::Vec2 centre, engine::Vec2 radii, float fromDegrees, float toDegrees, int steps = 16);
// Star with `points` tips; the first tip points at `rotationDegrees` (-90 = up).
Points Star(engine::Vec2 centre, float outer, float inner, int points, float rotationDegrees = -90);
// Regular polygon with `sides` corners, first corner at `rotationDegrees`.
Points Regular(engine::Vec2 centre, float radius, int sides, float rotationDegrees = -90);
// Appends `tail` to `head`.
void Append(Points& head, const Points& tail);
// A left-right symmetric outline: `half` runs down one side (x >= axis); the mirror image runs
// back up the other side.
Points Mirrored(const Points& half, float axisX);

} // namespace game::ShapePoints
