/*
 * Rasterises anti-aliased shapes into an RGBA image on the CPU. A shape comes in local
 * coordinates, is mapped by the current _transform, cut to _clip and blended over what is there.
 * Upright boxes, circles and strokes go through FillByDistance, which turns a signed distance into
 * coverage; Polygon fills by scanlines and also takes the boxes and ellipses that are not axis
 * aligned. Layer runs a callback on a second canvas with the same transform, and Inside, Behind,
 * Erase and Keep each merge that result in their own way. Finish moves the image out, so it comes
 * last.
 */
#include "game/art/art_canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "game/art/shape_points.h"

namespace game {

namespace {

using engine::Color;
using engine::PixelImage;
using engine::Rgba8;
using engine::Vec2;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Plain rounding: the shapes blend millions of pixels, and lround is the slow part of that.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(Clamp01(v) * 255.0f + 0.5f); }

// Source-over of `colour` with its alpha scaled by `coverage`.
void BlendInto(Rgba8& dst, Color colour, float coverage) {
    // Coverage acts as extra transparency: a colour with alpha 0.5 on a pixel covered by half
    // blends at 0.25.
    const float sa = Clamp01(colour.a * coverage);
    if (sa <= 0) return;
    // An empty pixel takes the source as it is, so the colour bytes left under zero alpha cannot
    // bleed in. A fully opaque source hides the old pixel, so it needs no mixing either.
    if (dst.a == 0 || sa >= 1) {
        dst = {Byte(colour.r), Byte(colour.g), Byte(colour.b), Byte(sa)};
        return;
    }
    const float da = dst.a / 255.0f;
    const float outA = sa + da * (1 - sa);
    // Pixels hold straight alpha, hence the division by outA. `keep` also carries the 1/255 that
    // brings the stored bytes to the 0..1 range of `colour`. Alpha 0.5 over an opaque pixel gives
    // outA 1, take 0.5 and keep 0.5/255.
    const float keep = da * (1 - sa) / (outA * 255.0f), take = sa / outA;
    dst = {Byte(colour.r * take + dst.r * keep), Byte(colour.g * take + dst.g * keep), Byte(colour.b * take + dst.b * keep), Byte(outA)};
}

float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Signed distance to a box. Outside, it is the length of the overshoot: with half {10, 5}, a point
// {13, 9} from the centre overshoots by {3, 4} and gives 5. Inside, it is the negative distance to
// the nearest side, so the centre gives -5.
float BoxDistance(Vec2 p, Vec2 centre, Vec2 half) {
    const float qx = std::abs(p.x - centre.x) - half.x, qy = std::abs(p.y - centre.y) - half.y;
    return Length({std::max(qx, 0.0f), std::max(qy, 0.0f)}) + std::min(std::max(qx, qy), 0.0f);
}

float RoundedBoxDistance(Vec2 p, const engine::Rect& r, float radius) {
    // A radius above half the shorter side would make the shrunken inner box negative, so it is
    // capped there; the box then ends as a pill or a circle.
    radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) * 0.5f);
    return BoxDistance(p, r.Center(), {r.width * 0.5f - radius, r.height * 0.5f - radius}) - radius;
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a, ap = p - a;
    const float lengthSq = ab.x * ab.x + ab.y * ab.y;
    // The clamp keeps the nearest point between the ends, which gives strokes their round caps. A
    // segment of zero length would divide by zero, so it counts as the point a.
    const float t = lengthSq > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / lengthSq, 0.0f, 1.0f) : 0.0f;
    return Length(ap - ab * t);
}

engine::Rect Grow(const engine::Rect& r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

engine::Rect BoundsOf(std::span<const Vec2> points) {
    Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}, hi{-lo.x, -lo.y};
    for (const Vec2 p : points) lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)}, hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    return points.empty() ? engine::Rect{} : engine::Rect::FromMinMax(lo, hi);
}

// Sorts the corners again, because a mirroring transform swaps minimum and maximum and would leave
// a negative size.
engine::Rect PixelRect(Vec2 a, Vec2 b) { return engine::Rect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}); }

// Fills the pixels of `bounds` by the coverage of a signed distance (negative inside), the
// anti-aliasing rule of the engine's Painter with a cheaper blend.
template <typename Box, typename Distance>
void FillByDistance(PixelImage& image, const Box& clip, const engine::Rect& bounds, const engine::Paint& paint, Distance&& distance) {
    // The bounds grow by a pixel on each side so that partly covered edge pixels are visited. The
    // upper limits are exclusive, and the clip keeps the row pointer within the image.
    const int x0 = std::max(clip.x0, static_cast<int>(std::floor(bounds.x - 1)));
    const int y0 = std::max(clip.y0, static_cast<int>(std::floor(bounds.y - 1)));
    const int x1 = std::min(clip.x1, static_cast<int>(std::ceil(bounds.x + bounds.width + 1)));
    const int y1 = std::min(clip.y1, static_cast<int>(std::ceil(bounds.y + bounds.height + 1)));
    for (int y = y0; y < y1; ++y) {
        Rgba8* row = image.Data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.Width());
        for (int x = x0; x < x1; ++x) {
            const Vec2 p{x + 0.5f, y + 0.5f};
            // Distances are in pixels and taken at the pixel's centre: an edge through the centre
            // gives 0.5, half a pixel inside gives 1, and half a pixel outside gives 0.
            const float coverage = Clamp01(0.5f - distance(p));
            if (coverage > 0.0f) BlendInto(row[x], paint.At(p), coverage);
        }
    }
}

// Source-over of `src` (straight alpha, scaled by `opacity`) onto `dst`.
Rgba8 Over(Rgba8 dst, Rgba8 src, float opacity = 1.0f) {
    const float sa = src.a / 255.0f * opacity;
    if (sa <= 0) return dst;
    const float da = dst.a / 255.0f;
    const float outA = sa + da * (1 - sa);
    if (outA <= 0) return {};
    // Each colour is weighted by its own alpha and divided by the combined alpha, which returns it
    // to straight form.
    auto channel = [&](std::uint8_t s, std::uint8_t d) { return Byte((s / 255.0f * sa + d / 255.0f * da * (1 - sa)) / outA); };
    return {channel(src.r, dst.r), channel(src.g, dst.g), channel(src.b, dst.b), Byte(outA)};
}

std::vector<Vec2> RoundRectPoints(const engine::Rect& r, float radius) {
    radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) * 0.5f);
    std::vector<Vec2> points;
    // Corner centres are listed in the order the quarter turns sweep from -90 degrees, so each arc
    // ends where the next side begins. Another order would make the outline cross itself.
    const Vec2 corners[] = {{r.x + r.width - radius, r.y + radius},
                            {r.x + r.width - radius, r.y + r.height - radius},
                            {r.x + radius, r.y + r.height - radius},
                            {r.x + radius, r.y + radius}};
    float start = -90;
    for (const Vec2 corner : corners) {
        ShapePoints::Append(points, ShapePoints::Arc(corner, {radius, radius}, start, start + 90, 6));
        start += 90;
    }
    return points;
}

} // namespace

// The clip reads its size from _image, so _image has to be declared before _clip in the class. The
// upper bounds are exclusive.
ArtCanvas::ArtCanvas(int width, int height) : _image(width, height), _clip{0, 0, _image.Width(), _image.Height()} {}

engine::SpriteArt ArtCanvas::Finish(Vec2 pivot, engine::SpriteBorder border, float pixelsPerUnit) {
    return {std::move(_image), pixelsPerUnit, pivot, border};
}

// Lets art be drawn in design units at another pixel size: a 64-unit design on 128 pixels gets a
// scale of 2.
engine::Affine2D ArtCanvas::Fit(float designSize, float pixels) {
    const float s = pixels / designSize;
    return engine::Affine2D::Scaling({s, s});
}

// Calls nest: each one multiplies its transform onto the current one and puts the saved one back
// afterwards, so drawings side by side do not affect each other.
void ArtCanvas::With(const engine::Affine2D& local, const std::function<void()>& draw) {
    const engine::Affine2D saved = _transform;
    _transform = _transform * local;
    draw();
    _transform = saved;
}

// The determinant is the change in area, so its root is one average scale for radii and stroke
// widths. A scale of 2 by 8 gives 4.
float ArtCanvas::Scale() const { return std::sqrt(std::abs(_transform.Determinant())); }

// FillByDistance and Polygon sample paint at pixel positions, so the ends of a gradient must be
// mapped along with the shape. A plain colour has no position and passes unchanged.
engine::Paint ArtCanvas::Place(const engine::Paint& paint) const {
    if (!paint.gradient) return paint;
    return engine::Paint::Linear(_transform.Apply(paint.start), paint.from, _transform.Apply(paint.end), paint.to);
}

std::vector<Vec2> ArtCanvas::Place(std::span<const Vec2> points) const {
    std::vector<Vec2> placed;
    placed.reserve(points.size());
    for (const Vec2 p : points) placed.push_back(_transform.Apply(p));
    return placed;
}

void ArtCanvas::Rectangle(const engine::Rect& r, const engine::Paint& paint) {
    if (AxisAligned()) {
        const engine::Rect box = PixelRect(_transform.Apply(r.Min()), _transform.Apply(r.Max()));
        FillByDistance(_image, _clip, box, Place(paint), [&](Vec2 p) { return BoxDistance(p, box.Center(), box.Size() * 0.5f); });
        return;
    }
    // Corners and paint go on unmapped, because Polygon applies the transform itself; mapping them
    // here would apply it twice.
    const Vec2 corners[] = {r.Min(), {r.x + r.width, r.y}, r.Max(), {r.x, r.y + r.height}};
    Polygon(corners, paint);
}

void ArtCanvas::RoundRect(const engine::Rect& r, float radius, const engine::Paint& paint) {
    if (AxisAligned()) {
        const engine::Rect box = PixelRect(_transform.Apply(r.Min()), _transform.Apply(r.Max()));
        // One averaged radius serves both axes, so under an uneven scale the corners stay circular
        // instead of stretching with the box.
        const float placedRadius = radius * Scale();
        FillByDistance(_image, _clip, box, Place(paint), [&](Vec2 p) { return RoundedBoxDistance(p, box, placedRadius); });
        return;
    }
    const std::vector<Vec2> points = RoundRectPoints(r, radius);
    Polygon(points, paint);
}

// The outline stays a true circle under any transform, because the radius has the single value
// from Scale(). An uneven scale moves the centre but does not turn the shape into an ellipse.
void ArtCanvas::Circle(Vec2 centre, float radius, const engine::Paint& paint) {
    const Vec2 c = _transform.Apply(centre);
    const float r = radius * Scale();
    FillByDistance(_image, _clip, {c.x - r, c.y - r, 2 * r, 2 * r}, Place(paint), [&](Vec2 p) { return Length(p - c) - r; });
}

void ArtCanvas::Ellipse(Vec2 centre, Vec2 radii, const engine::Paint& paint) {
    if (AxisAligned()) {
        const Vec2 c = _transform.Apply(centre), r{radii.x * std::abs(_transform.a), radii.y * std::abs(_transform.d)};
        // The distance below divides by both radii, so a flattened ellipse draws nothing.
        if (r.x <= 0 || r.y <= 0) return;
        FillByDistance(_image, _clip, {c.x - r.x, c.y - r.y, 2 * r.x, 2 * r.y}, Place(paint), [&](Vec2 p) {
            const Vec2 q = p - c;
            // An estimate of the distance: k0 is 1 on the outline, and k0 / k1 turns the excess
            // into pixels. With radii {20, 10} and a point {22, 0} from the centre, k0 is 1.1 and
            // k1 is 0.055, which gives 1.1 * 0.1 / 0.055 = 2. At the centre k1 is 0, so the
            // smaller radius stands in as the depth.
            const float k0 = Length({q.x / r.x, q.y / r.y}), k1 = Length({q.x / (r.x * r.x), q.y / (r.y * r.y)});
            return k1 > 0 ? k0 * (k0 - 1.0f) / k1 : -std::min(r.x, r.y);
        });
        return;
    }
    const ShapePoints::Points points = ShapePoints::Arc(centre, radii, 0, 360, 40);
    Polygon(points, paint);
}

// Takes local points and closes the outline itself, joining the last point to the first. Fewer
// than three points enclose no area and draw nothing.
void ArtCanvas::Polygon(std::span<const Vec2> points, const engine::Paint& paint) {
    if (points.size() < 3) return;
    const std::vector<Vec2> placed = Place(points);
    const engine::Paint placedPaint = Place(paint);
    // Scanline fill with sub-rows (non-zero winding): cost grows with rows times edges, not
    // with area times edges as a distance fill would, which matters for long curved outlines.
    constexpr int kSubRows = 8;
    float minY = std::numeric_limits<float>::max(), maxY = std::numeric_limits<float>::lowest();
    float minX = minY, maxX = maxY;
    for (const Vec2 p : placed) {
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    }
    const int y0 = std::max(_clip.y0, static_cast<int>(std::floor(minY)));
    const int y1 = std::min(_clip.y1, static_cast<int>(std::ceil(maxY)) + 1);
    const int x0 = std::max(_clip.x0, static_cast<int>(std::floor(minX)));
    const int x1 = std::min(_clip.x1, static_cast<int>(std::ceil(maxX)) + 1);
    if (y0 >= y1 || x0 >= x1) return;
    // One row of accumulated coverage, indexed from x0 and cleared for each pixel row.
    std::vector<float> coverage(static_cast<std::size_t>(x1 - x0) + 1);
    struct Crossing {
        float x;
        int direction;
    };
    std::vector<Crossing> crossings;
    // Adds the stretch from a to b on one sub-row, sharing it among the pixels by overlap. From
    // 2.25 to 4.5, pixel 2 gets 0.75/8, pixel 3 gets 1/8 and pixel 4 gets 0.5/8.
    const auto addSpan = [&](float a, float b) {
        // Both ends are held to the visible columns so that the cell indices stay within the
        // buffer. A span wholly to one side collapses to zero length and is dropped.
        a = std::clamp(a, static_cast<float>(x0), static_cast<float>(x1));
        b = std::clamp(b, static_cast<float>(x0), static_cast<float>(x1));
        if (b <= a) return;
        constexpr float weight = 1.0f / kSubRows;
        const int ia = static_cast<int>(std::floor(a)), ib = static_cast<int>(std::floor(b));
        auto cell = [&](int x) -> float& { return coverage[static_cast<std::size_t>(x - x0)]; };
        if (ia == ib) {
            cell(ia) += (b - a) * weight;
            return;
        }
        cell(ia) += (static_cast<float>(ia + 1) - a) * weight;
        for (int x = ia + 1; x < ib; ++x) cell(x) += weight;
        if (ib < x1) cell(ib) += (b - static_cast<float>(ib)) * weight;
    };
    for (int y = y0; y < y1; ++y) {
        std::fill(coverage.begin(), coverage.end(), 0.0f);
        Rgba8* row = _image.Data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(Width());
        for (int s = 0; s < kSubRows; ++s) {
            // Samples run through the middle of each sub-row: y + 1/16, y + 3/16 and so on up to y
            // + 15/16.
            const float sy = static_cast<float>(y) + (static_cast<float>(s) + 0.5f) / kSubRows;
            crossings.clear();
            for (std::size_t i = 0; i < placed.size(); ++i) {
                const Vec2 a = placed[i], b = placed[(i + 1) % placed.size()];
                // One end counts and the other does not, so a vertex shared by two edges is not
                // counted twice on a line passing through it. Horizontal edges never match, which
                // also keeps the division by b.y - a.y away from zero.
                if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy))
                    crossings.push_back({a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y), b.y > a.y ? 1 : -1});
            }
            std::sort(crossings.begin(), crossings.end(), [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
            // Edges going up in y add 1 and edges going down subtract 1; the stretch to the next
            // crossing is filled while the sum is not zero. Overlapping loops in the same
            // direction therefore stay solid, where an even-odd count would leave a hole.
            int winding = 0;
            for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
                winding += crossings[i].direction;
                if (winding != 0) addSpan(crossings[i].x, crossings[i + 1].x);
            }
        }
        for (int x = x0; x < x1; ++x) {
            const float c = std::min(1.0f, coverage[static_cast<std::size_t>(x - x0)]);
            if (c > 0.002f) BlendInto(row[x], placedPaint.At({x + 0.5f, y + 0.5f}), c);
        }
    }
}

void ArtCanvas::Line(Vec2 a, Vec2 b, float width, const engine::Paint& paint) {
    const Vec2 ends[] = {a, b};
    Polyline(ends, width, paint);
}

// The distance to the nearest segment, less half the width, gives round caps and joints. All
// segments form one shape and blend once, so translucent paint does not darken where they meet. A
// single point draws a round dot.
void ArtCanvas::Polyline(std::span<const Vec2> points, float width, const engine::Paint& paint) {
    if (points.empty()) return;
    const std::vector<Vec2> placed = Place(points);
    const float half = width * Scale() * 0.5f;
    FillByDistance(_image, _clip, Grow(BoundsOf(placed), half), Place(paint), [&](Vec2 p) {
        float d = Length(p - placed[0]);
        for (std::size_t i = 1; i < placed.size(); ++i) d = std::min(d, SegmentDistance(p, placed[i - 1], placed[i]));
        return d - half;
    });
}

void ArtCanvas::RingCircle(Vec2 centre, float radius, float width, const engine::Paint& paint) {
    const Vec2 c = _transform.Apply(centre);
    // The stroke is centred on the radius: radius 20 and width 4 cover 18 to 22. `outer` reaches a
    // full width beyond the radius, more than the half that is needed.
    const float r = radius * Scale(), w = width * Scale(), outer = r + w;
    FillByDistance(_image, _clip, {c.x - outer, c.y - outer, 2 * outer, 2 * outer}, Place(paint),
                   [&](Vec2 p) { return std::abs(Length(p - c) - r) - w * 0.5f; });
}

void ArtCanvas::RingRoundRect(const engine::Rect& r, float radius, float width, const engine::Paint& paint) {
    if (AxisAligned()) {
        const engine::Rect box = PixelRect(_transform.Apply(r.Min()), _transform.Apply(r.Max()));
        const float placedRadius = radius * Scale(), w = width * Scale();
        // The absolute value turns the filled shape's distance into the distance from its outline,
        // so the band lies half inside and half outside the box.
        FillByDistance(_image, _clip, Grow(box, w), Place(paint), [&](Vec2 p) { return std::abs(RoundedBoxDistance(p, box, placedRadius)) - w * 0.5f; });
        return;
    }
    std::vector<Vec2> points = RoundRectPoints(r, radius);
    // Polyline does not close its path, so the first point is repeated to draw the last side.
    points.push_back(points.front());
    Polyline(points, width, paint);
}

void ArtCanvas::RadialCircle(Vec2 centre, float radius, Color inner, Color outer) {
    const Vec2 c = _transform.Apply(centre);
    const float r = radius * Scale();
    // The blend factor below divides by r.
    if (r <= 0) return;
    const int x0 = std::max(_clip.x0, static_cast<int>(c.x - r - 1)), x1 = std::min(_clip.x1, static_cast<int>(c.x + r + 2));
    const int y0 = std::max(_clip.y0, static_cast<int>(c.y - r - 1)), y1 = std::min(_clip.y1, static_cast<int>(c.y + r + 2));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float d = (Vec2{x + 0.5f, y + 0.5f} - c).Length();
            // The same half-pixel edge as in FillByDistance: full coverage up to r - 0.5 and none
            // from r + 0.5. The colour reaches `outer` at r, and the clamp holds it there across
            // the soft edge.
            const float coverage = Clamp01(r + 0.5f - d);
            if (coverage > 0) BlendInto(_image.Data()[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width()) + static_cast<std::size_t>(x)],
                                        engine::Lerp(inner, outer, Clamp01(d / r)), coverage);
        }
    }
}

void ArtCanvas::Glow(Vec2 centre, float radius, Color colour) {
    const Vec2 c = _transform.Apply(centre);
    const float r = radius * Scale();
    if (r <= 0) return;
    const int x0 = std::max(_clip.x0, static_cast<int>(c.x - r)), x1 = std::min(_clip.x1, static_cast<int>(c.x + r + 1));
    const int y0 = std::max(_clip.y0, static_cast<int>(c.y - r)), y1 = std::min(_clip.y1, static_cast<int>(c.y + r + 1));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Falls from 1 at the centre to 0 at the radius and is squared for a soft tail:
            // halfway out, the colour's alpha is scaled by 0.25. It fades to nothing at the rim,
            // so no edge coverage is needed.
            const float t = 1 - (Vec2{x + 0.5f, y + 0.5f} - c).Length() / r;
            if (t > 0) BlendInto(_image.Data()[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width()) + static_cast<std::size_t>(x)], colour, t * t);
        }
    }
}

// Works on whole image rows; neither the transform nor the clip applies. The range is cut to the
// image before the blend is worked out, so `top` falls on the first row actually drawn.
void ArtCanvas::GradientRows(int y0, int y1, Color top, Color bottom) {
    y0 = std::max(0, y0);
    y1 = std::min(Height(), y1);
    for (int y = y0; y < y1; ++y) {
        // Dividing by the row count less one lets the last row reach `bottom` exactly: four rows
        // get 0, 1/3, 2/3 and 1. A single row would divide by zero and takes `top`.
        const float t = y1 - y0 > 1 ? static_cast<float>(y - y0) / static_cast<float>(y1 - y0 - 1) : 0.0f;
        const Rgba8 row = Rgba8::From(engine::Lerp(top, bottom, t));
        Rgba8* pixels = _image.Data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(Width());
        for (int x = 0; x < Width(); ++x) pixels[x] = Over(pixels[x], row);
    }
}

void ArtCanvas::Outline(float pixels, Color colour) {
    const int w = Width(), h = Height();
    const engine::Rect painted = OpaqueBounds();
    if (painted.IsEmpty() || pixels <= 0) return;
    // Only the painted part, grown by the ring, can change.
    const int reach = static_cast<int>(std::ceil(pixels)) + 1;
    const int bx0 = std::max(0, static_cast<int>(painted.x) - reach), by0 = std::max(0, static_cast<int>(painted.y) - reach);
    const int bx1 = std::min(w, static_cast<int>(painted.x + painted.width) + reach);
    const int by1 = std::min(h, static_cast<int>(painted.y + painted.height) + reach);
    const int bw = bx1 - bx0;
    // Maps image coordinates to the working window, which is smaller than the image when little is
    // painted.
    const auto index = [&](int x, int y) { return static_cast<std::size_t>(y - by0) * static_cast<std::size_t>(bw) + static_cast<std::size_t>(x - bx0); };
    // Marks pixels above half alpha as the silhouette. Fainter edge pixels count as outside, so
    // the ring also runs beneath them.
    std::vector<std::uint8_t> inside(static_cast<std::size_t>(bw) * static_cast<std::size_t>(by1 - by0));
    for (int y = by0; y < by1; ++y)
        for (int x = bx0; x < bx1; ++x) inside[index(x, y)] = _image.At(x, y).a > 127 ? 1 : 0;

    // Distance to the nearest opaque pixel, stamped from the silhouette's edge pixels only.
    std::vector<float> nearest(inside.size(), std::numeric_limits<float>::max());
    // Distances for each offset, stored in the same order as the stamping loops below, so k can
    // step through them without taking a root per pixel.
    std::vector<float> disc;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) disc.push_back(std::sqrt(static_cast<float>(dx * dx + dy * dy)));
    for (int y = by0; y < by1; ++y) {
        for (int x = bx0; x < bx1; ++x) {
            if (!inside[index(x, y)]) continue;
            // The window's border is tested first, which keeps the four neighbour lookups in
            // range. Inner pixels can be left out, since a silhouette pixel on the edge is always
            // at least as near to the outside.
            const bool edge = x == bx0 || y == by0 || x == bx1 - 1 || y == by1 - 1 || !inside[index(x - 1, y)] ||
                              !inside[index(x + 1, y)] || !inside[index(x, y - 1)] || !inside[index(x, y + 1)];
            if (!edge) continue;
            std::size_t k = 0;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx, ++k) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < bx0 || ny < by0 || nx >= bx1 || ny >= by1) continue;
                    float& n = nearest[index(nx, ny)];
                    n = std::min(n, disc[k]);
                }
            }
        }
    }
    for (int y = by0; y < by1; ++y) {
        Rgba8* row = _image.Data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        for (int x = bx0; x < bx1; ++x) {
            const std::size_t i = index(x, y);
            if (inside[i]) continue;
            // Centre to centre: the shape's edge lies half a pixel before the nearest centre.
            const float coverage = Clamp01(pixels + 1.0f - nearest[i]);
            // For a ring of 2 pixels, a pixel at distance 2 gets 1, one at 2.24 gets 0.76 and one
            // at 3 gets nothing. Pixels that no stamp reached still hold the largest float and are
            // skipped here.
            if (coverage <= 0) continue;
            const Rgba8 ring = Rgba8::From({colour.r, colour.g, colour.b, colour.a * coverage});
            // The existing pixel goes on top of the ring, so the shape's soft edge blends into the
            // outline colour instead of being covered.
            row[x] = Over(ring, row[x]);
        }
    }
}

// The new canvas has the same size and transform, so the callback draws in the coordinates its
// caller uses, and pixels match one to one when merged.
ArtCanvas ArtCanvas::Layer(const std::function<void(ArtCanvas&)>& draw, LayerClip clip) const {
    ArtCanvas layer(Width(), Height());
    layer.SetTransform(_transform);
    if (clip == LayerClip::Painted) {
        const engine::Rect painted = OpaqueBounds();
        layer._clip = {static_cast<int>(painted.x), static_cast<int>(painted.y), static_cast<int>(painted.x + painted.width),
                       static_cast<int>(painted.y + painted.height)};
        // With nothing painted the clip is empty, so the callback is not run at all.
        if (painted.IsEmpty()) return layer;
    }
    draw(layer);
    return layer;
}

void ArtCanvas::Inside(const std::function<void(ArtCanvas&)>& draw) {
    const ArtCanvas layer = Layer(draw, LayerClip::Painted);
    const PixelBox box = layer._clip;
    for (int y = box.y0; y < box.y1; ++y) {
        Rgba8* dst = _image.Data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(Width());
        const Rgba8* src = layer._image.Data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(Width());
        for (int x = box.x0; x < box.x1; ++x) {
            if (src[x].a == 0 || dst[x].a == 0) continue;
            const std::uint8_t alpha = dst[x].a;
            // The pixel is mixed as if it were opaque, then gets its old alpha back, so the
            // silhouette never changes. A source of alpha 128 on a pixel of alpha 100 mixes the
            // colours about half and half and leaves alpha at 100.
            Rgba8 mixed = Over({dst[x].r, dst[x].g, dst[x].b, 255}, src[x]);
            mixed.a = alpha;
            dst[x] = mixed;
        }
    }
}

void ArtCanvas::Behind(const std::function<void(ArtCanvas&)>& draw) {
    // Uses the whole canvas, because what lies behind may show beyond the painted area.
    const ArtCanvas layer = Layer(draw, LayerClip::Whole);
    Rgba8* dst = _image.Data();
    const Rgba8* src = layer._image.Data();
    const std::size_t count = static_cast<std::size_t>(Width()) * static_cast<std::size_t>(Height());
    for (std::size_t i = 0; i < count; ++i)
        if (src[i].a != 0) dst[i] = Over(src[i], dst[i]);
}

// The mask's alpha alone matters, not its colour. Alpha 200 under a mask of 128 becomes 200 * 127
// / 255 = 99, and the colour bytes stay.
void ArtCanvas::Erase(const std::function<void(ArtCanvas&)>& mask) {
    const ArtCanvas layer = Layer(mask, LayerClip::Painted);
    Rgba8* dst = _image.Data();
    const Rgba8* src = layer._image.Data();
    const std::size_t count = static_cast<std::size_t>(Width()) * static_cast<std::size_t>(Height());
    for (std::size_t i = 0; i < count; ++i)
        if (src[i].a != 0) dst[i].a = static_cast<std::uint8_t>(dst[i].a * (255 - src[i].a) / 255);
}

void ArtCanvas::Keep(const std::function<void(ArtCanvas&)>& mask) {
    const ArtCanvas layer = Layer(mask, LayerClip::Painted);
    Rgba8* dst = _image.Data();
    const Rgba8* src = layer._image.Data();
    const std::size_t count = static_cast<std::size_t>(Width()) * static_cast<std::size_t>(Height());
    // Unlike Erase, this must not skip empty mask pixels, as those are the ones to clear. Pixels
    // outside the mask's clip were already transparent, so limiting the mask to the painted part
    // loses nothing.
    for (std::size_t i = 0; i < count; ++i) dst[i].a = static_cast<std::uint8_t>(dst[i].a * src[i].a / 255);
}

// Counts any alpha above zero, however faint. The maxima are inclusive, hence the + 1: a lone
// pixel at 5, 3 gives {5, 3, 1, 1}. A blank image leaves x1 at -1 and returns an empty rectangle.
engine::Rect ArtCanvas::OpaqueBounds() const {
    int x0 = Width(), y0 = Height(), x1 = -1, y1 = -1;
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width(); ++x)
            if (_image.At(x, y).a != 0) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    if (x1 < 0) return {};
    return {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0 + 1), static_cast<float>(y1 - y0 + 1)};
}

void ArtCanvas::StampPart(const PixelImage& source, const engine::Rect& from, Vec2 centre, float scale) {
    if (from.IsEmpty()) return;
    // Stamp the whole source so that `from` lands centred on `centre`.
    const float w = static_cast<float>(source.Width()) * scale, h = static_cast<float>(source.Height()) * scale;
    // `from` sets the position and does not crop. With its centre at 20, a scale of 2 and a target
    // centre of 100, the source's left edge lands at 100 - 40 = 60.
    const Vec2 fromCentre = from.Center() * scale;
    Stamp(source, {centre.x - fromCentre.x, centre.y - fromCentre.y, w, h});
}

namespace {

// The source pixels under each destination pixel along one axis, with how much of each.
struct AxisTaps {
    struct Tap {
        int source;
        float weight;
    };
    std::vector<std::size_t> first; // taps of destination i: first[i] .. first[i + 1]
    std::vector<Tap> taps;

    // `step` is the number of source pixels per destination pixel. With origin 10 and step 2,
    // destination 11 covers source 2 to 4, so pixels 2 and 3 weigh 1 each. With step 0.5 it covers
    // 0.5 to 1, so pixel 0 alone weighs 0.5.
    AxisTaps(int d0, int d1, float origin, float step, int sourceSize) {
        for (int d = d0; d < d1; ++d) {
            first.push_back(taps.size());
            const float s0 = (static_cast<float>(d) - origin) * step, s1 = s0 + step;
            for (int s = std::max(0, static_cast<int>(std::floor(s0))); s < std::min(sourceSize, static_cast<int>(std::ceil(s1))); ++s) {
                const float weight = std::min(s1, s + 1.0f) - std::max(s0, static_cast<float>(s));
                if (weight > 0) taps.push_back({s, weight});
            }
        }
        // The closing entry gives the last destination pixel an end, so first[i + 1] is valid for
        // it too.
        first.push_back(taps.size());
    }
};

} // namespace

// The destination is in image pixels: the transform and the clip do not apply, and the source is
// stretched to fill the rectangle.
void ArtCanvas::Stamp(const PixelImage& source, const engine::Rect& destination, float opacity) {
    if (source.IsEmpty() || !source.HasPixels() || destination.IsEmpty()) return;
    // Only where the source shows anything: stamped sources are mostly transparent work canvases.
    int sx0 = source.Width(), sy0 = source.Height(), sx1 = -1, sy1 = -1;
    for (int y = 0; y < source.Height(); ++y) {
        const Rgba8* row = source.Data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(source.Width());
        for (int x = 0; x < source.Width(); ++x)
            if (row[x].a != 0) sx0 = std::min(sx0, x), sx1 = std::max(sx1, x), sy0 = std::min(sy0, y), sy1 = y;
    }
    if (sx1 < 0) return;
    const float toDestX = destination.width / static_cast<float>(source.Width());
    const float toDestY = destination.height / static_cast<float>(source.Height());
    // The visible part of the source is mapped to the destination and rounded outwards, so pixels
    // it covers in part are kept.
    const int x0 = std::max(0, static_cast<int>(std::floor(destination.x + static_cast<float>(sx0) * toDestX)));
    const int y0 = std::max(0, static_cast<int>(std::floor(destination.y + static_cast<float>(sy0) * toDestY)));
    const int x1 = std::min(Width(), static_cast<int>(std::ceil(destination.x + static_cast<float>(sx1 + 1) * toDestX)));
    const int y1 = std::min(Height(), static_cast<int>(std::ceil(destination.y + static_cast<float>(sy1 + 1) * toDestY)));
    if (x0 >= x1 || y0 >= y1) return;
    // Box filter over the source pixels under each destination pixel (premultiplied), with the
    // taps of both axes worked out once.
    const AxisTaps columns(x0, x1, destination.x, static_cast<float>(source.Width()) / destination.width, source.Width());
    const AxisTaps rows(y0, y1, destination.y, static_cast<float>(source.Height()) / destination.height, source.Height());
    const Rgba8* pixels = source.Data();
    const auto sourceWidth = static_cast<std::size_t>(source.Width());
    for (int y = y0; y < y1; ++y) {
        const std::size_t ry = static_cast<std::size_t>(y - y0);
        Rgba8* row = _image.Data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(Width());
        for (int x = x0; x < x1; ++x) {
            const std::size_t cx = static_cast<std::size_t>(x - x0);
            float r = 0, g = 0, b = 0, a = 0, weight = 0;
            for (std::size_t j = rows.first[ry]; j < rows.first[ry + 1]; ++j) {
                const AxisTaps::Tap ty = rows.taps[j];
                const Rgba8* sourceRow = pixels + static_cast<std::size_t>(ty.source) * sourceWidth;
                for (std::size_t i = columns.first[cx]; i < columns.first[cx + 1]; ++i) {
                    const AxisTaps::Tap tx = columns.taps[i];
                    const float wgt = ty.weight * tx.weight;
                    // Counted before transparent pixels are skipped, so they thin the alpha
                    // without tinting the colour. One opaque red and one clear pixel of equal
                    // weight give alpha 0.5 and still full red.
                    weight += wgt;
                    const Rgba8 p = sourceRow[tx.source];
                    if (p.a == 0) continue;
                    const float pa = p.a / 255.0f * wgt;
                    r += p.r * pa, g += p.g * pa, b += p.b * pa, a += pa;
                }
            }
            if (a <= 0 || weight <= 0) continue;
            // The sums hold byte colours times alpha, so dividing by a removes the alpha and by
            // 255 returns to 0..1. Alpha is averaged over the weight found, which keeps pixels at
            // the source's border from fading.
            const Rgba8 texel{Byte(r / a / 255.0f), Byte(g / a / 255.0f), Byte(b / a / 255.0f), Byte(a / weight)};
            row[x] = Over(row[x], texel, opacity);
        }
    }
}

} // namespace game
