#include "game/art/art_canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/render/painter.h"
#include "game/art/shape_points.h"

namespace game {

namespace {

using engine::Color;
using engine::PixelImage;
using engine::Rgba8;
using engine::Vec2;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f)); }

// Source-over of `src` (straight alpha, scaled by `opacity`) onto `dst`.
Rgba8 Over(Rgba8 dst, Rgba8 src, float opacity = 1.0f) {
    const float sa = src.a / 255.0f * opacity;
    if (sa <= 0) return dst;
    const float da = dst.a / 255.0f;
    const float outA = sa + da * (1 - sa);
    if (outA <= 0) return {};
    auto channel = [&](std::uint8_t s, std::uint8_t d) { return Byte((s / 255.0f * sa + d / 255.0f * da * (1 - sa)) / outA); };
    return {channel(src.r, dst.r), channel(src.g, dst.g), channel(src.b, dst.b), Byte(outA)};
}

std::vector<Vec2> RoundRectPoints(const engine::Rect& r, float radius) {
    radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) * 0.5f);
    std::vector<Vec2> points;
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

ArtCanvas::ArtCanvas(int width, int height) : _image(width, height) {}

engine::SpriteArt ArtCanvas::Finish(Vec2 pivot, engine::SpriteBorder border, float pixelsPerUnit) {
    return {std::move(_image), pixelsPerUnit, pivot, border};
}

engine::Affine2D ArtCanvas::Fit(float designSize, float pixels) {
    const float s = pixels / designSize;
    return engine::Affine2D::Scaling({s, s});
}

void ArtCanvas::With(const engine::Affine2D& local, const std::function<void()>& draw) {
    const engine::Affine2D saved = _transform;
    _transform = _transform * local;
    draw();
    _transform = saved;
}

float ArtCanvas::Scale() const { return std::sqrt(std::abs(_transform.Determinant())); }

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
        const Vec2 a = _transform.Apply(r.Min()), b = _transform.Apply(r.Max());
        engine::Painter(_image).FillRect(engine::Rect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)},
                                                                  {std::max(a.x, b.x), std::max(a.y, b.y)}),
                                         Place(paint));
        return;
    }
    const Vec2 corners[] = {r.Min(), {r.x + r.width, r.y}, r.Max(), {r.x, r.y + r.height}};
    Polygon(corners, paint);
}

void ArtCanvas::RoundRect(const engine::Rect& r, float radius, const engine::Paint& paint) {
    if (AxisAligned()) {
        const Vec2 a = _transform.Apply(r.Min()), b = _transform.Apply(r.Max());
        engine::Painter(_image).FillRoundedRect(
            engine::Rect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}),
            radius * Scale(), Place(paint));
        return;
    }
    const std::vector<Vec2> points = RoundRectPoints(r, radius);
    Polygon(points, paint);
}

void ArtCanvas::Circle(Vec2 centre, float radius, const engine::Paint& paint) {
    engine::Painter(_image).FillCircle(_transform.Apply(centre), radius * Scale(), Place(paint));
}

void ArtCanvas::Ellipse(Vec2 centre, Vec2 radii, const engine::Paint& paint) {
    if (AxisAligned()) {
        engine::Painter(_image).FillEllipse(_transform.Apply(centre),
                                            {radii.x * std::abs(_transform.a), radii.y * std::abs(_transform.d)}, Place(paint));
        return;
    }
    const ShapePoints::Points points = ShapePoints::Arc(centre, radii, 0, 360, 40);
    Polygon(points, paint);
}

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
    const int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    const int y1 = std::min(Height(), static_cast<int>(std::ceil(maxY)) + 1);
    const int x0 = std::max(0, static_cast<int>(std::floor(minX)));
    const int x1 = std::min(Width(), static_cast<int>(std::ceil(maxX)) + 1);
    if (y0 >= y1 || x0 >= x1) return;
    std::vector<float> coverage(static_cast<std::size_t>(x1 - x0) + 1);
    struct Crossing {
        float x;
        int direction;
    };
    std::vector<Crossing> crossings;
    const auto addSpan = [&](float a, float b) {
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
        for (int s = 0; s < kSubRows; ++s) {
            const float sy = static_cast<float>(y) + (static_cast<float>(s) + 0.5f) / kSubRows;
            crossings.clear();
            for (std::size_t i = 0; i < placed.size(); ++i) {
                const Vec2 a = placed[i], b = placed[(i + 1) % placed.size()];
                if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy))
                    crossings.push_back({a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y), b.y > a.y ? 1 : -1});
            }
            std::sort(crossings.begin(), crossings.end(), [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
            int winding = 0;
            for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
                winding += crossings[i].direction;
                if (winding != 0) addSpan(crossings[i].x, crossings[i + 1].x);
            }
        }
        for (int x = x0; x < x1; ++x) {
            const float c = std::min(1.0f, coverage[static_cast<std::size_t>(x - x0)]);
            if (c > 0.002f) _image.Blend(x, y, placedPaint.At({x + 0.5f, y + 0.5f}), c);
        }
    }
}

void ArtCanvas::Line(Vec2 a, Vec2 b, float width, const engine::Paint& paint) {
    engine::Painter(_image).DrawLine(_transform.Apply(a), _transform.Apply(b), width * Scale(), Place(paint));
}

void ArtCanvas::Polyline(std::span<const Vec2> points, float width, const engine::Paint& paint) {
    const std::vector<Vec2> placed = Place(points);
    engine::Painter(_image).DrawPolyline(placed, width * Scale(), Place(paint));
}

void ArtCanvas::RingCircle(Vec2 centre, float radius, float width, const engine::Paint& paint) {
    engine::Painter(_image).StrokeCircle(_transform.Apply(centre), radius * Scale(), width * Scale(), Place(paint));
}

void ArtCanvas::RingRoundRect(const engine::Rect& r, float radius, float width, const engine::Paint& paint) {
    if (AxisAligned()) {
        const Vec2 a = _transform.Apply(r.Min()), b = _transform.Apply(r.Max());
        engine::Painter(_image).StrokeRoundedRect(
            engine::Rect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}),
            radius * Scale(), width * Scale(), Place(paint));
        return;
    }
    std::vector<Vec2> points = RoundRectPoints(r, radius);
    points.push_back(points.front());
    Polyline(points, width, paint);
}

void ArtCanvas::RadialCircle(Vec2 centre, float radius, Color inner, Color outer) {
    const Vec2 c = _transform.Apply(centre);
    const float r = radius * Scale();
    if (r <= 0) return;
    const int x0 = std::max(0, static_cast<int>(c.x - r - 1)), x1 = std::min(Width(), static_cast<int>(c.x + r + 2));
    const int y0 = std::max(0, static_cast<int>(c.y - r - 1)), y1 = std::min(Height(), static_cast<int>(c.y + r + 2));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float d = (Vec2{x + 0.5f, y + 0.5f} - c).Length();
            const float coverage = Clamp01(r + 0.5f - d);
            if (coverage > 0) _image.Blend(x, y, engine::Lerp(inner, outer, Clamp01(d / r)), coverage);
        }
    }
}

void ArtCanvas::Glow(Vec2 centre, float radius, Color colour) {
    const Vec2 c = _transform.Apply(centre);
    const float r = radius * Scale();
    if (r <= 0) return;
    const int x0 = std::max(0, static_cast<int>(c.x - r)), x1 = std::min(Width(), static_cast<int>(c.x + r + 1));
    const int y0 = std::max(0, static_cast<int>(c.y - r)), y1 = std::min(Height(), static_cast<int>(c.y + r + 1));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float t = 1 - (Vec2{x + 0.5f, y + 0.5f} - c).Length() / r;
            if (t > 0) _image.Blend(x, y, colour, t * t);
        }
    }
}

void ArtCanvas::GradientRows(int y0, int y1, Color top, Color bottom) {
    y0 = std::max(0, y0);
    y1 = std::min(Height(), y1);
    for (int y = y0; y < y1; ++y) {
        const float t = y1 - y0 > 1 ? static_cast<float>(y - y0) / static_cast<float>(y1 - y0 - 1) : 0.0f;
        const Rgba8 row = Rgba8::From(engine::Lerp(top, bottom, t));
        Rgba8* pixels = _image.Data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(Width());
        for (int x = 0; x < Width(); ++x) pixels[x] = Over(pixels[x], row);
    }
}

void ArtCanvas::Outline(float pixels, Color colour) {
    const int w = Width(), h = Height();
    if (w == 0 || h == 0 || pixels <= 0) return;
    const auto index = [w](int x, int y) { return static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x); };
    std::vector<std::uint8_t> inside(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) inside[index(x, y)] = _image.At(x, y).a > 127 ? 1 : 0;

    // Distance to the nearest opaque pixel, stamped from the silhouette's edge pixels only.
    const int reach = static_cast<int>(std::ceil(pixels)) + 1;
    std::vector<float> nearest(inside.size(), std::numeric_limits<float>::max());
    std::vector<float> disc;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) disc.push_back(std::sqrt(static_cast<float>(dx * dx + dy * dy)));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!inside[index(x, y)]) continue;
            const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1 || !inside[index(x - 1, y)] ||
                              !inside[index(x + 1, y)] || !inside[index(x, y - 1)] || !inside[index(x, y + 1)];
            if (!edge) continue;
            std::size_t k = 0;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx, ++k) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    float& n = nearest[index(nx, ny)];
                    n = std::min(n, disc[k]);
                }
            }
        }
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::size_t i = index(x, y);
            if (inside[i]) continue;
            // Centre to centre: the shape's edge lies half a pixel before the nearest centre.
            const float coverage = Clamp01(pixels + 1.0f - nearest[i]);
            if (coverage <= 0) continue;
            const Rgba8 ring = Rgba8::From({colour.r, colour.g, colour.b, colour.a * coverage});
            _image.Data()[i] = Over(ring, _image.Data()[i]);
        }
    }
}

ArtCanvas ArtCanvas::Layer(const std::function<void(ArtCanvas&)>& draw) const {
    ArtCanvas layer(Width(), Height());
    layer.SetTransform(_transform);
    draw(layer);
    return layer;
}

void ArtCanvas::Inside(const std::function<void(ArtCanvas&)>& draw) {
    const ArtCanvas layer = Layer(draw);
    Rgba8* dst = _image.Data();
    const Rgba8* src = layer._image.Data();
    const std::size_t count = static_cast<std::size_t>(Width()) * static_cast<std::size_t>(Height());
    for (std::size_t i = 0; i < count; ++i) {
        if (src[i].a == 0 || dst[i].a == 0) continue;
        const std::uint8_t alpha = dst[i].a;
        Rgba8 mixed = Over({dst[i].r, dst[i].g, dst[i].b, 255}, src[i]);
        mixed.a = alpha;
        dst[i] = mixed;
    }
}

void ArtCanvas::Behind(const std::function<void(ArtCanvas&)>& draw) {
    const ArtCanvas layer = Layer(draw);
    Rgba8* dst = _image.Data();
    const Rgba8* src = layer._image.Data();
    const std::size_t count = static_cast<std::size_t>(Width()) * static_cast<std::size_t>(Height());
    for (std::size_t i = 0; i < count; ++i)
        if (src[i].a != 0) dst[i] = Over(src[i], dst[i]);
}

void ArtCanvas::Erase(const std::function<void(ArtCanvas&)>& mask) {
    const ArtCanvas layer = Layer(mask);
    Rgba8* dst = _image.Data();
    const Rgba8* src = layer._image.Data();
    const std::size_t count = static_cast<std::size_t>(Width()) * static_cast<std::size_t>(Height());
    for (std::size_t i = 0; i < count; ++i)
        if (src[i].a != 0) dst[i].a = static_cast<std::uint8_t>(dst[i].a * (255 - src[i].a) / 255);
}

void ArtCanvas::Keep(const std::function<void(ArtCanvas&)>& mask) {
    const ArtCanvas layer = Layer(mask);
    Rgba8* dst = _image.Data();
    const Rgba8* src = layer._image.Data();
    const std::size_t count = static_cast<std::size_t>(Width()) * static_cast<std::size_t>(Height());
    for (std::size_t i = 0; i < count; ++i) dst[i].a = static_cast<std::uint8_t>(dst[i].a * src[i].a / 255);
}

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
    const Vec2 fromCentre = from.Center() * scale;
    Stamp(source, {centre.x - fromCentre.x, centre.y - fromCentre.y, w, h});
}

void ArtCanvas::Stamp(const PixelImage& source, const engine::Rect& destination, float opacity) {
    if (source.IsEmpty() || destination.IsEmpty()) return;
    const int x0 = std::max(0, static_cast<int>(std::floor(destination.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(destination.y)));
    const int x1 = std::min(Width(), static_cast<int>(std::ceil(destination.x + destination.width)));
    const int y1 = std::min(Height(), static_cast<int>(std::ceil(destination.y + destination.height)));
    const float sx = static_cast<float>(source.Width()) / destination.width;
    const float sy = static_cast<float>(source.Height()) / destination.height;
    // Box filter over the source pixels under each destination pixel (premultiplied).
    for (int y = y0; y < y1; ++y) {
        const float v0 = (static_cast<float>(y) - destination.y) * sy, v1 = v0 + sy;
        for (int x = x0; x < x1; ++x) {
            const float u0 = (static_cast<float>(x) - destination.x) * sx, u1 = u0 + sx;
            float r = 0, g = 0, b = 0, a = 0, weight = 0;
            for (int v = std::max(0, static_cast<int>(v0)); v < std::min(source.Height(), static_cast<int>(std::ceil(v1))); ++v) {
                const float wy = std::min(v1, v + 1.0f) - std::max(v0, static_cast<float>(v));
                for (int u = std::max(0, static_cast<int>(u0)); u < std::min(source.Width(), static_cast<int>(std::ceil(u1))); ++u) {
                    const float wgt = wy * (std::min(u1, u + 1.0f) - std::max(u0, static_cast<float>(u)));
                    if (wgt <= 0) continue;
                    const Rgba8 p = source.At(u, v);
                    const float pa = p.a / 255.0f * wgt;
                    r += p.r * pa, g += p.g * pa, b += p.b * pa, a += pa, weight += wgt;
                }
            }
            if (a <= 0 || weight <= 0) continue;
            const Rgba8 texel{Byte(r / a / 255.0f), Byte(g / a / 255.0f), Byte(b / a / 255.0f), Byte(a / weight)};
            Rgba8& d = _image.Data()[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width()) + static_cast<std::size_t>(x)];
            d = Over(d, texel, opacity);
        }
    }
}

} // namespace game
