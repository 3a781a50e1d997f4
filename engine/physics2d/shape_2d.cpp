/*
 * Decides whether shapes contain a point or overlap each other, choosing the test by the kinds the
 * two variants hold. Shapes that merely touch count as overlapping, and points on a border as
 * inside. The quad tests rely on convex quads whose corners go round the outline.
 */
#include "engine/physics2d/shape_2d.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

bool QuadContains(const Quad2D& quad, Vec2 p) {
    // Inside when the point is on the same side of every edge, whichever the winding.
    bool anyPositive = false, anyNegative = false;
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec2 a = quad.corners[i], b = quad.corners[(i + 1) % 4];
        // The sign tells the side of the edge. For the unit square and the point (2, 0.5), the
        // bottom and right edges give opposite signs, so the point is outside.
        const float side = Cross(b - a, p - a);
        anyPositive |= side > 0;
        anyNegative |= side < 0;
    }
    // A point on an edge's line gives 0 and sets neither flag, which is why borders count as
    // inside.
    return !(anyPositive && anyNegative);
}

float SquaredDistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float lengthSquared = Dot(ab, ab);
    // Clamping keeps the nearest point on the segment: from (0, 0) to (4, 0) with p at (6, 3), t
    // is 1.5, becomes 1, and the squared distance is 13. A segment of no length is measured from
    // a.
    const float t = lengthSquared > 0 ? std::clamp(Dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    const Vec2 d = p - (a + ab * t);
    return Dot(d, d);
}

bool QuadOverlapsCircle(const Quad2D& quad, const Circle2D& circle) {
    // A small circle deep inside the quad is far from every edge, so the edge test alone would
    // miss it.
    if (QuadContains(quad, circle.center)) return true;
    const float r2 = circle.radius * circle.radius;
    for (std::size_t i = 0; i < 4; ++i)
        if (SquaredDistanceToSegment(circle.center, quad.corners[i], quad.corners[(i + 1) % 4]) <= r2) return true;
    return false;
}

// Separating axes: the edge normals of both quads.
bool QuadsOverlap(const Quad2D& a, const Quad2D& b) {
    // Both quads must supply axes; a gap beside a tilted quad may show only along that quad's own
    // normals.
    for (const Quad2D* q : {&a, &b}) {
        for (std::size_t i = 0; i < 4; ++i) {
            const Vec2 edge = q->corners[(i + 1) % 4] - q->corners[i];
            // The axis needs no unit length, because both quads are projected on the same one and
            // only the order of the results matters.
            const Vec2 axis{-edge.y, edge.x};
            float minA = std::numeric_limits<float>::max(), maxA = std::numeric_limits<float>::lowest();
            float minB = minA, maxB = maxA;
            for (Vec2 c : a.corners) {
                minA = std::min(minA, Dot(c, axis));
                maxA = std::max(maxA, Dot(c, axis));
            }
            for (Vec2 c : b.corners) {
                minB = std::min(minB, Dot(c, axis));
                maxB = std::max(maxB, Dot(c, axis));
            }
            // One gap proves the quads apart, as with ranges 0 to 1 and 1.5 to 2. Equal ends are
            // no gap, so touching quads go on to the next axis.
            if (maxA < minB || maxB < minA) return false;
        }
    }
    return true;
}

bool CirclesOverlap(const Circle2D& a, const Circle2D& b) {
    const Vec2 d = a.center - b.center;
    const float r = a.radius + b.radius;
    return Dot(d, d) <= r * r;
}

} // namespace

bool Contains(const Shape2D& shape, Vec2 point) {
    if (const auto* quad = std::get_if<Quad2D>(&shape)) return QuadContains(*quad, point);
    const auto& circle = std::get<Circle2D>(shape);
    const Vec2 d = point - circle.center;
    return Dot(d, d) <= circle.radius * circle.radius;
}

bool Overlaps(const Shape2D& a, const Shape2D& b) {
    const auto* quadA = std::get_if<Quad2D>(&a);
    const auto* quadB = std::get_if<Quad2D>(&b);
    if (quadA && quadB) return QuadsOverlap(*quadA, *quadB);
    if (quadA) return QuadOverlapsCircle(*quadA, std::get<Circle2D>(b));
    // Overlap is symmetric, so the arguments are swapped to put the quad first.
    if (quadB) return QuadOverlapsCircle(*quadB, std::get<Circle2D>(a));
    return CirclesOverlap(std::get<Circle2D>(a), std::get<Circle2D>(b));
}

} // namespace engine
