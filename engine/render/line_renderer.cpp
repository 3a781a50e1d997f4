/*
 * Turns a list of points into a ribbon of triangles in target pixels. Draw first maps the points
 * and drops repeats while it sums the length so far, then emits two vertices a point, pushed apart
 * along the mitre, and joins each pair to the one before. The dropping has to come first, because
 * the directions and the total length rely on neighbours that differ.
 */
#include "engine/render/line_renderer.h"

#include <cmath>
#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/render/sprite_provider.h"

namespace engine {

namespace {

Vec2 Normalised(Vec2 v) {
    const float length = v.Length();
    return length > 0 ? v * (1 / length) : Vec2{};
}

Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }

} // namespace

void LineRenderer::SetPosition(std::size_t index, Vec3 point) {
    // New slots are filled with `point` as well: on a line of 2, setting index 4 makes points 2, 3
    // and 4 equal, and Draw skips the repeats until they are set.
    if (index >= _points.size()) _points.resize(index + 1, point);
    _points[index] = point;
}

void LineRenderer::SetSprite(std::string_view path) { _sprite = path.empty() ? nullptr : SpriteProvider::Load(path); }

void LineRenderer::Draw(DrawList& list, const Affine2D& localToTarget) const {
    if (_points.size() < 2 || (_startColor.a <= 0 && _endColor.a <= 0)) return;
    // Points and widths in target pixels. A width in world units ignores the object's scale.
    float unitsToPixels = std::sqrt(std::fabs(localToTarget.Determinant()));
    if (_useWorldSpace) {
        // The object's scale is divided out as the geometric mean of its two axes: scales 2 and 8
        // give 4. A zero scale gives width 0 rather than a division by zero.
        const Vec3 scale = gameObject()->LossyScale();
        const float objectScale = std::sqrt(std::fabs(scale.x * scale.y));
        unitsToPixels = objectScale > 0 ? unitsToPixels / objectScale : 0;
    }
    std::vector<Vec2> at;
    std::vector<float> along; // length from the start, in pixels
    at.reserve(_points.size());
    along.reserve(_points.size());
    for (const Vec3& p : _points) {
        const Vec3 local = _useWorldSpace ? gameObject()->InverseTransformPoint(p) : p;
        const Vec2 target = localToTarget.Apply(local.XY());
        if (!at.empty() && (target - at.back()).Length() < 1e-4f) continue; // a repeated point has no direction
        along.push_back(at.empty() ? 0 : along.back() + (target - at.back()).Length());
        at.push_back(target);
    }
    if (at.size() < 2) return;
    const float total = along.back();

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    vertices.reserve(at.size() * 2);
    indices.reserve((at.size() - 1) * 6);
    for (std::size_t i = 0; i < at.size(); ++i) {
        const Vec2 in = i > 0 ? Normalised(at[i] - at[i - 1]) : Normalised(at[1] - at[0]);
        const Vec2 out = i + 1 < at.size() ? Normalised(at[i + 1] - at[i]) : in;
        Vec2 side = Perpendicular(in);
        float reach = 1;
        const Vec2 bisector = Normalised(in + out);
        // An exact reversal has no bisector and keeps the plain perpendicular with reach 1.
        if (bisector.Length() > 0) {
            // The mitre keeps both edges parallel to their segments: its length is 1/cos(half turn).
            side = Perpendicular(bisector);
            const float cosHalf = Dot(side, Perpendicular(in));
            // A 90 degree turn has cosHalf 0.71 and reach 1.41; from 120 degrees on, cosHalf is at
            // most 0.5 and the reach stays at 2.
            reach = cosHalf > 1 / kMiterLimit ? 1 / cosHalf : kMiterLimit;
        }
        const float t = total > 0 ? along[i] / total : 0;
        const float half = Lerp(_startWidth, _endWidth, t) * 0.5f * unitsToPixels * reach;
        const Color colour = Lerp(_startColor, _endColor, t);
        vertices.push_back({at[i] + side * half, colour, {t, 0}});
        vertices.push_back({at[i] - side * half, colour, {t, 1}});
        if (i > 0) {
            // Point i owns vertices 2i and 2i + 1, so i = 1 gives the triangles 0, 1, 3 and 0, 3,
            // 2.
            const auto base = static_cast<std::uint32_t>(2 * (i - 1));
            indices.insert(indices.end(), {base, base + 1, base + 3, base, base + 3, base + 2});
        }
    }
    list.AddMesh({_sprite, std::nullopt}, vertices, indices);
}

} // namespace engine
