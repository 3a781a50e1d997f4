#pragma once
// A polyline drawn as one strip of quads (chain lines, aiming guides, beams). Points are in
// world space by default or in the object's local space; the width and the colour run from the
// start values to the end values along the line's length. Corners are mitred, and a mitre longer
// than kMiterLimit half-widths is cut to that length so a sharp turn never spikes.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math_types.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    static constexpr float kMiterLimit = 2.0f;

    void SetPositions(std::vector<Vec3> points) { _points = std::move(points); }
    // Sets point `index`, growing the line when it is past the end.
    void SetPosition(std::size_t index, Vec3 point);
    const std::vector<Vec3>& Positions() const { return _points; }
    std::size_t PositionCount() const { return _points.size(); }
    void ClearPositions() { _points.clear(); }

    bool UseWorldSpace() const { return _useWorldSpace; }
    void SetUseWorldSpace(bool world) { _useWorldSpace = world; }
    // Widths in the points' units (world or local).
    void SetWidth(float start, float end) {
        _startWidth = start;
        _endWidth = end;
    }
    float StartWidth() const { return _startWidth; }
    float EndWidth() const { return _endWidth; }
    void SetColors(Color start, Color end) {
        _startColor = start;
        _endColor = end;
    }
    Color StartColor() const { return _startColor; }
    Color EndColor() const { return _endColor; }
    // Stretched along the line (u from 0 to 1) and across it (v); empty path: solid colour.
    void SetSprite(std::string_view path);
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }

    void Draw(DrawList& list, const Affine2D& localToTarget) const override;

private:
    std::vector<Vec3> _points;
    bool _useWorldSpace = true;
    float _startWidth = 0.1f, _endWidth = 0.1f;
    Color _startColor = Color::White(), _endColor = Color::White();
    SpritePtr _sprite;
};

} // namespace engine
