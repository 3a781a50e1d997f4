/*
 * Rasterises shapes by describing each as a signed distance in pixels, negative inside, which
 * FillByDistance turns into coverage and blends pixel by pixel. Fills pass the distance to the
 * shape itself, while strokes take its absolute value less half the width. Clear and Outline work
 * on the image directly. Outline reads the alpha already there, so it has to run after the shapes
 * it should surround.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace engine {

namespace {

float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Outside, the distance is the length of the positive gaps: a point 3 beyond one side and 4 beyond
// the other is 5 away. Inside, both gaps are negative and the larger one, the nearest side, is the
// result.
float BoxDistance(Vec2 p, Vec2 centre, Vec2 half) {
    const float qx = std::abs(p.x - centre.x) - half.x;
    const float qy = std::abs(p.y - centre.y) - half.y;
    return Length({std::max(qx, 0.0f), std::max(qy, 0.0f)}) + std::min(std::max(qx, qy), 0.0f);
}

float RoundedBoxDistance(Vec2 p, const Rect& r, float radius) {
    // The radius is cut to half the shorter side so the inner box never gets a negative size. The
    // distance to that inner box less the radius rounds the corners.
    radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) * 0.5f);
    const Vec2 half{r.width * 0.5f - radius, r.height * 0.5f - radius};
    return BoxDistance(p, r.Center(), half) - radius;
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a, ap = p - a;
    const float lengthSq = Dot(ab, ab);
    // Clamping t to the segment gives round ends; a segment of no length is treated as the point
    // `a`.
    const float t = lengthSq > 0 ? std::clamp(Dot(ap, ab) / lengthSq, 0.0f, 1.0f) : 0.0f;
    return Length(ap - ab * t);
}

Rect Grow(const Rect& r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

Rect BoundsOf(std::span<const Vec2> points) {
    Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 hi{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (Vec2 p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return points.empty() ? Rect{} : Rect::FromMinMax(lo, hi);
}

// Non-zero winding of the polygon around p.
int Winding(Vec2 p, std::span<const Vec2> poly) {
    int winding = 0;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        const float cross = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
        // Each edge includes its lower y and excludes its higher one, so a vertex shared by two
        // edges is not counted twice and horizontal edges count for nothing.
        if (a.y <= p.y) {
            if (b.y > p.y && cross > 0) ++winding;
        } else if (b.y <= p.y && cross < 0) {
            --winding;
        }
    }
    return winding;
}

} // namespace

template <typename Distance>
void Painter::FillByDistance(const Rect& bounds, const Paint& paint, Distance&& distance) {
    // The extra pixel on each side leaves room for the soft edge. Cutting the range to the image
    // lets shapes hang over its border, but `bounds` must enclose the shape or the rest is not
    // drawn.
    const int x0 = std::max(0, static_cast<int>(std::floor(bounds.x - 1)));
    const int y0 = std::max(0, static_cast<int>(std::floor(bounds.y - 1)));
    const int x1 = std::min(_target.Width(), static_cast<int>(std::ceil(bounds.x + bounds.width + 1)));
    const int y1 = std::min(_target.Height(), static_cast<int>(std::ceil(bounds.y + bounds.height + 1)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Vec2 p{x + 0.5f, y + 0.5f};
            // A pixel whose centre lies on the edge gets 0.5; half a pixel inside gives 1 and half
            // a pixel outside gives 0.
            const float coverage = std::clamp(0.5f - distance(p), 0.0f, 1.0f);
            if (coverage > 0.0f) _target.Blend(x, y, paint.At(p), coverage);
        }
    }
}

void Painter::Clear(Color colour) {
    const Rgba8 value = Rgba8::From(colour);
    for (int y = 0; y < _target.Height(); ++y)
        for (int x = 0; x < _target.Width(); ++x) _target.Set(x, y, value);
}

void Painter::FillRect(const Rect& r, const Paint& paint) {
    FillByDistance(r, paint, [&](Vec2 p) { return BoxDistance(p, r.Center(), r.Size() * 0.5f); });
}

void Painter::FillRoundedRect(const Rect& r, float radius, const Paint& paint) {
    FillByDistance(r, paint, [&](Vec2 p) { return RoundedBoxDistance(p, r, radius); });
}

void Painter::FillCircle(Vec2 centre, float radius, const Paint& paint) {
    FillByDistance({centre.x - radius, centre.y - radius, 2 * radius, 2 * radius}, paint,
                   [&](Vec2 p) { return Length(p - centre) - radius; });
}

void Painter::FillEllipse(Vec2 centre, Vec2 radii, const Paint& paint) {
    if (radii.x <= 0 || radii.y <= 0) return;
    FillByDistance({centre.x - radii.x, centre.y - radii.y, 2 * radii.x, 2 * radii.y}, paint, [&](Vec2 p) {
        const Vec2 q = p - centre;
        const float k0 = Length({q.x / radii.x, q.y / radii.y});
        const float k1 = Length({q.x / (radii.x * radii.x), q.y / (radii.y * radii.y)});
        // An estimate that is exact on the axes: with radii 20 and 10, a point 22 along x has k0
        // 1.1 and k1 0.055, giving 2. At the centre k1 is 0, so the shorter radius stands in.
        return k1 > 0 ? k0 * (k0 - 1.0f) / k1 : -std::min(radii.x, radii.y);
    });
}

void Painter::FillPolygon(std::span<const Vec2> points, const Paint& paint) {
    if (points.size() < 3) return;
    FillByDistance(BoundsOf(points), paint, [&](Vec2 p) {
        float edge = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < points.size(); ++i)
            edge = std::min(edge, SegmentDistance(p, points[i], points[(i + 1) % points.size()]));
        // The nearest edge gives the size of the distance and the winding only its sign. The
        // modulo closes the outline from the last point to the first.
        return Winding(p, points) != 0 ? -edge : edge;
    });
}

void Painter::DrawLine(Vec2 a, Vec2 b, float width, const Paint& paint) {
    const Vec2 ends[] = {a, b};
    DrawPolyline(ends, width, paint);
}

void Painter::DrawPolyline(std::span<const Vec2> points, float width, const Paint& paint) {
    if (points.empty()) return;
    const float half = width * 0.5f;
    FillByDistance(Grow(BoundsOf(points), half), paint, [&](Vec2 p) {
        // Starting from the first point makes a single point a round dot. Taking the minimum over
        // the segments covers a joint once, so a translucent path does not darken there.
        float d = Length(p - points[0]);
        for (std::size_t i = 1; i < points.size(); ++i) d = std::min(d, SegmentDistance(p, points[i - 1], points[i]));
        return d - half;
    });
}

void Painter::StrokeRect(const Rect& r, float width, const Paint& paint) { StrokeRoundedRect(r, 0, width, paint); }

void Painter::StrokeRoundedRect(const Rect& r, float radius, float width, const Paint& paint) {
    // The stroke is centred on the outline: width 4 reaches 2 pixels to each side, within the
    // bounds grown by 4.
    FillByDistance(Grow(r, width), paint, [&](Vec2 p) { return std::abs(RoundedBoxDistance(p, r, radius)) - width * 0.5f; });
}

void Painter::StrokeCircle(Vec2 centre, float radius, float width, const Paint& paint) {
    const float outer = radius + width;
    FillByDistance({centre.x - outer, centre.y - outer, 2 * outer, 2 * outer}, paint,
                   [&](Vec2 p) { return std::abs(Length(p - centre) - radius) - width * 0.5f; });
}

void Painter::Outline(float width, Color colour) {
    const int w = _target.Width(), h = _target.Height();
    // The mask is taken once up front and the ring is written to a copy, so ring pixels never
    // count as shape for their neighbours.
    std::vector<bool> inside(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) inside[static_cast<std::size_t>(y * w + x)] = _target.At(x, y).a > 127;
    // Coverage reaches 0 at a distance of width + 1, so no pixel farther off matters. The search
    // costs (2 * reach + 1) squared steps for each pixel outside the shape.
    const int reach = static_cast<int>(std::ceil(width)) + 1;
    PixelImage result = _target;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (inside[static_cast<std::size_t>(y * w + x)]) continue;
            float nearest = std::numeric_limits<float>::max();
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h || !inside[static_cast<std::size_t>(ny * w + nx)]) continue;
                    nearest = std::min(nearest, std::sqrt(static_cast<float>(dx * dx + dy * dy)));
                }
            }
            // `nearest` is centre to centre; the shape's edge lies half a pixel before it.
            const float coverage = std::clamp(width + 1.0f - nearest, 0.0f, 1.0f);
            // With width 2, a nearest distance of 2 gives full coverage, 2.24 gives about 0.76 and
            // 3 gives none. When no shape pixel was found, `nearest` is still huge and the pixel
            // is left alone.
            if (coverage <= 0.0f) continue;
            // The ring goes behind what is drawn: ring first, the old pixel over it.
            const Rgba8 old = _target.At(x, y);
            result.Set(x, y, Rgba8::From({colour.r, colour.g, colour.b, colour.a * coverage}));
            result.Blend(x, y, old.ToColor());
        }
    }
    _target = std::move(result);
}

} // namespace engine
