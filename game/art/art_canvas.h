#pragma once
// The drawing surface of the art generators: the engine Painter's shapes placed through a
// transform (so one drawing serves a 96 px icon and a 512 px portrait), plus what cartoon art
// needs on top: radial fills, soft glows, a fast dark outline and layers that shade inside a
// silhouette, go behind it or cut it away.
//
//   ArtCanvas canvas(96, 96);
//   canvas.SetTransform(ArtCanvas::Fit(100, 96));   // design units 0..100 on 96 pixels
//   canvas.Circle({50, 50}, 30, ArtColor::Hex(0xFFCC33));
//   canvas.Inside([](ArtCanvas& shade) { shade.Circle({62, 62}, 30, dark); });
//   canvas.Outline(3, ArtColor::kInk);
#include <functional>
#include <span>

#include "engine/core/math_types.h"
#include "engine/render/affine_2d.h"
#include "engine/render/paint.h"
#include "engine/render/pixel_image.h"
#include "engine/render/rect.h"
#include "engine/render/sprite.h"

namespace game {

class ArtCanvas {
public:
    ArtCanvas(int width, int height);

    int Width() const { return _image.Width(); }
    int Height() const { return _image.Height(); }
    const engine::PixelImage& Image() const { return _image; }
    engine::PixelImage& Image() { return _image; }
    // The finished sprite; the canvas is left empty.
    engine::SpriteArt Finish(engine::Vec2 pivot = {0.5f, 0.5f}, engine::SpriteBorder border = {},
                             float pixelsPerUnit = 100);

    // Design units to pixels. Fit(designSize, pixels): a square design space on a square image.
    static engine::Affine2D Fit(float designSize, float pixels);
    const engine::Affine2D& Transform() const { return _transform; }
    void SetTransform(const engine::Affine2D& transform) { _transform = transform; }
    // Runs `draw` with `local` applied before the current transform, then restores it.
    void With(const engine::Affine2D& local, const std::function<void()>& draw);

    // ---- Shapes (design units; paints' gradient points are design units too)
    void Rectangle(const engine::Rect& r, const engine::Paint& paint);
    void RoundRect(const engine::Rect& r, float radius, const engine::Paint& paint);
    void Circle(engine::Vec2 centre, float radius, const engine::Paint& paint);
    void Ellipse(engine::Vec2 centre, engine::Vec2 radii, const engine::Paint& paint);
    void Polygon(std::span<const engine::Vec2> points, const engine::Paint& paint);
    void Line(engine::Vec2 a, engine::Vec2 b, float width, const engine::Paint& paint);
    void Polyline(std::span<const engine::Vec2> points, float width, const engine::Paint& paint);
    void RingCircle(engine::Vec2 centre, float radius, float width, const engine::Paint& paint);
    void RingRoundRect(const engine::Rect& r, float radius, float width, const engine::Paint& paint);
    // A disc shaded from `inner` at the centre to `outer` at the rim.
    void RadialCircle(engine::Vec2 centre, float radius, engine::Color inner, engine::Color outer);
    // A soft light: `colour` at the centre fading to nothing at `radius`.
    void Glow(engine::Vec2 centre, float radius, engine::Color colour);

    // ---- Whole-image steps (pixels)
    // Rows y0 .. y1 (pixels) filled with a vertical gradient, blended over.
    void GradientRows(int y0, int y1, engine::Color top, engine::Color bottom);
    // A ring `pixels` wide around everything opaque (alpha above half), behind it.
    void Outline(float pixels, engine::Color colour);
    // Draws `draw` on a fresh layer (same size and transform) and lays it over this canvas
    // only where this canvas is painted: shading and highlights inside a silhouette.
    void Inside(const std::function<void(ArtCanvas&)>& draw);
    // The layer goes behind what is drawn (auras, back parts).
    void Behind(const std::function<void(ArtCanvas&)>& draw);
    // What the layer covers is cut out of this canvas.
    void Erase(const std::function<void(ArtCanvas&)>& mask);
    // Only what the layer covers is kept.
    void Keep(const std::function<void(ArtCanvas&)>& mask);
    // The smallest pixel rectangle holding every pixel with any alpha (empty when blank).
    engine::Rect OpaqueBounds() const;
    // Another image scaled into `destination` (pixels), blended over with `opacity`.
    void Stamp(const engine::PixelImage& source, const engine::Rect& destination, float opacity = 1.0f);
    // The part `from` (pixels) of `source` scaled by `scale` and centred on `centre`.
    void StampPart(const engine::PixelImage& source, const engine::Rect& from, engine::Vec2 centre, float scale);

private:
    // Pixels that drawing may touch: the whole image, or for a layer that only matters where
    // its target is painted, the painted part.
    struct PixelBox {
        int x0, y0, x1, y1;
    };

    float Scale() const;
    bool AxisAligned() const { return _transform.b == 0 && _transform.c == 0; }
    engine::Paint Place(const engine::Paint& paint) const;
    std::vector<engine::Vec2> Place(std::span<const engine::Vec2> points) const;
    enum class LayerClip { Whole, Painted };
    ArtCanvas Layer(const std::function<void(ArtCanvas&)>& draw, LayerClip clip) const;

    engine::PixelImage _image;
    engine::Affine2D _transform;
    PixelBox _clip;
};

} // namespace game
