/*
 * Builds point lists by sampling formulas at even parameter steps. Open curves include both ends,
 * while stars and regular polygons leave the first corner unrepeated and rely on the shape being
 * closed when drawn. The functions keep no state, so their results can be joined or mirrored
 * freely.
 */
#include "game/art/shape_points.h"

#include <cmath>
#include <numbers>

namespace game::ShapePoints {

namespace {
constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;
}

Points Bezier(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3, int steps) {
    Points points;
    points.reserve(static_cast<std::size_t>(steps) + 1);
    for (int i = 0; i <= steps; ++i) {
        // `steps` must be at least 1, as 0 would divide zero by zero. t runs from 0 to exactly 1,
        // so both end points are hit without rounding drift.
        const float t = static_cast<float>(i) / static_cast<float>(steps), u = 1 - t;
        points.push_back(p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t));
    }
    return points;
}

Points Curve(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, int steps) {
    Points points;
    points.reserve(static_cast<std::size_t>(steps) + 1);
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps), u = 1 - t;
        points.push_back(p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t));
    }
    return points;
}

Points Arc(engine::Vec2 centre, engine::Vec2 radii, float fromDegrees, float toDegrees, int steps) {
    Points points;
    points.reserve(static_cast<std::size_t>(steps) + 1);
    for (int i = 0; i <= steps; ++i) {
        const float a = (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / static_cast<float>(steps)) * kRadians;
        points.push_back({centre.x + radii.x * std::cos(a), centre.y + radii.y * std::sin(a)});
    }
    return points;
}

Points Star(engine::Vec2 centre, float outer, float inner, int points, float rotationDegrees) {
    Points star;
    star.reserve(static_cast<std::size_t>(points) * 2);
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate at half the tip spacing: 4 tips give 8 points, 45 degrees
        // apart, with even ones on the outer radius.
        const float a = (rotationDegrees + 180.0f * static_cast<float>(i) / static_cast<float>(points)) * kRadians;
        const float r = i % 2 == 0 ? outer : inner;
        star.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    return star;
}

Points Regular(engine::Vec2 centre, float radius, int sides, float rotationDegrees) {
    Points polygon;
    polygon.reserve(static_cast<std::size_t>(sides));
    for (int i = 0; i < sides; ++i) {
        const float a = (rotationDegrees + 360.0f * static_cast<float>(i) / static_cast<float>(sides)) * kRadians;
        polygon.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    return polygon;
}

// `tail` must be another vector than `head`, because insert may not take its range from the vector
// it grows.
void Append(Points& head, const Points& tail) { head.insert(head.end(), tail.begin(), tail.end()); }

Points Mirrored(const Points& half, float axisX) {
    Points whole = half;
    // Walks backwards so the outline continues from where `half` ended. With the axis at 3, x = 10
    // becomes 2 * 3 - 10 = -4. A point on the axis appears twice.
    for (auto it = half.rbegin(); it != half.rend(); ++it) whole.push_back({2 * axisX - it->x, it->y});
    return whole;
}

} // namespace game::ShapePoints
