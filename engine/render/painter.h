#pragma once
// A small drawing toolkit for sprite generators: anti-aliased shapes in image pixels (origin
// top-left, y down), filled with a colour or a gradient, blended over what is there.
//
//   PixelImage img(64, 64);
//   Painter p(img);
//   p.FillRoundedRect({4, 4, 56, 56}, 10, Paint::Linear({0, 4}, gold, {0, 60}, brown));
//   p.FillCircle({32, 32}, 12, Color::White());
//   p.Outline(2, Color::Black());
#include <span>

#include "engine/core/math_types.h"
#include "engine/render/paint.h"
#include "engine/render/pixel_image.h"
#include "engine/render/rect.h"

namespace engine {

class Painter {
public:
    explicit Painter(PixelImage& target) : _target(target) {}
    PixelImage& Target() { return _target; }

    // Overwrites every pixel (no blending).
    void Clear(Color colour);
    void FillRect(const Rect& r, const Paint& paint);
    void FillRoundedRect(const Rect& r, float radius, const Paint& paint);
    void FillCircle(Vec2 centre, float radius, const Paint& paint);
    void FillEllipse(Vec2 centre, Vec2 radii, const Paint& paint);
    // Any simple or self-intersecting polygon (non-zero winding).
    void FillPolygon(std::span<const Vec2> points, const Paint& paint);
    // A thick segment with round ends.
    void DrawLine(Vec2 a, Vec2 b, float width, const Paint& paint);
    // A thick open path through the points, round joints.
    void DrawPolyline(std::span<const Vec2> points, float width, const Paint& paint);
    void StrokeRect(const Rect& r, float width, const Paint& paint);
    void StrokeRoundedRect(const Rect& r, float radius, float width, const Paint& paint);
    void StrokeCircle(Vec2 centre, float radius, float width, const Paint& paint);
    // Draws a ring of `width` pixels around everything already drawn (alpha above half),
    // behind it: the usual dark edge of cartoon art.
    void Outline(float width, Color colour);

private:
    // Fills the pixels of `bounds` by the coverage of a signed distance (negative inside).
    template <typename Distance>
    void FillByDistance(const Rect& bounds, const Paint& paint, Distance&& distance);

    PixelImage& _target;
};

} // namespace engine
