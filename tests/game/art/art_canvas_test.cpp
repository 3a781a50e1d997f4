/*
 * Draws shapes on small canvases and reads pixels back to check filling, transforms, outlines,
 * layer operations and stamping. Where a test keeps one canvas it builds on it step by step, so
 * the order of calls decides what the later pixels hold. Areas are compared with a tolerance,
 * because edge pixels can be partly covered.
 */
#include "game/art/art_canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/render/painter.h"
#include "game/art/shape_points.h"

namespace game {
namespace {

using engine::Color;
using engine::Rgba8;
using engine::Vec2;

constexpr Color kRed{1, 0, 0, 1};

// Adds alpha as a fraction of a pixel, so a half-covered edge pixel counts about 0.5 and the sum
// approximates the area of an opaque shape.
float Coverage(const ArtCanvas& canvas) {
    float total = 0;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) total += canvas.Image().At(x, y).a / 255.0f;
    return total;
}

TEST(ArtCanvasTest, PolygonsCoverTheirAreaWithNonZeroWinding) {
    ArtCanvas square(40, 40);
    const ShapePoints::Points box{{10, 10}, {30, 10}, {30, 30}, {10, 30}};
    square.Polygon(box, kRed);
    EXPECT_NEAR(Coverage(square), 400, 2);

    ArtCanvas triangle(40, 40);
    const ShapePoints::Points tri{{4.3f, 35.2f}, {36.1f, 35.2f}, {20.2f, 3.7f}};
    triangle.Polygon(tri, kRed);
    EXPECT_NEAR(Coverage(triangle), 0.5f * 31.8f * 31.5f, 3);

    // A concave L leaves its notch empty; a pentagram fills its centre (winding 2).
    ArtCanvas ell(40, 40);
    const ShapePoints::Points l{{0, 0}, {10, 0}, {10, 30}, {40, 30}, {40, 40}, {0, 40}};
    ell.Polygon(l, kRed);
    EXPECT_EQ(ell.Image().At(25, 10).a, 0);
    EXPECT_EQ(ell.Image().At(5, 10).a, 255);
    ArtCanvas star(40, 40);
    // The points visit every second tip, so the outline circles the centre twice; an even-odd rule
    // would leave that pixel empty.
    const ShapePoints::Points pentagram = {{20, 2}, {30.6f, 34.6f}, {2.9f, 14.4f}, {37.1f, 14.4f}, {9.4f, 34.6f}};
    star.Polygon(pentagram, kRed);
    EXPECT_EQ(star.Image().At(20, 20).a, 255);
}

TEST(ArtCanvasTest, ShapesGoThroughTheTransform) {
    ArtCanvas canvas(50, 50);
    canvas.SetTransform(ArtCanvas::Fit(100, 50)); // 100 design units on 50 pixels
    // The scale is 0.5, so the circle lands at pixel (25, 25) with radius 10, and 12 pixels to the
    // side is already outside.
    canvas.Circle({50, 50}, 20, kRed);
    EXPECT_EQ(canvas.Image().At(25, 25).a, 255);
    EXPECT_EQ(canvas.Image().At(25 + 12, 25).a, 0);
    // The translation is in design units on top of the fit: 40 to 50 becomes pixels 20 to 25,
    // which holds (22, 2).
    canvas.With(engine::Affine2D::Translation({40, 0}), [&] { canvas.Rectangle({0, 0, 10, 10}, kRed); });
    EXPECT_EQ(canvas.Image().At(22, 2).a, 255);
    EXPECT_EQ(canvas.Image().At(2, 2).a, 0) << "the translation ended with With";
}

TEST(ArtCanvasTest, OutlineMatchesThePaintersRingAroundOpaqueShapes) {
    ArtCanvas ours(64, 64);
    ours.Circle({24, 30}, 12, kRed);
    ours.Rectangle({36, 10, 18, 40}, Color{0, 0, 1, 1});
    ours.Glow({50, 54}, 8, Color{0, 1, 0, 0.4f}); // faint: no ring around it
    // A copy taken before the outline, so both methods start from the same pixels.
    engine::PixelImage reference = ours.Image();
    engine::Painter(reference).Outline(3, Color::Black());
    ours.Outline(3, Color::Black());
    int differing = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const Rgba8 a = ours.Image().At(x, y), b = reference.At(x, y);
            if (std::abs(a.r - b.r) > 2 || std::abs(a.g - b.g) > 2 || std::abs(a.b - b.b) > 2 || std::abs(a.a - b.a) > 2) ++differing;
        }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(ours.Image().At(24, 30), (Rgba8{255, 0, 0, 255})) << "the inside keeps its colour";
    // The circle ends at y 42 and the ring is 3 wide, so 43 lies in it and 47 is past it.
    EXPECT_EQ(ours.Image().At(24, 30 + 13), (Rgba8{0, 0, 0, 255})) << "a dark ring just outside";
    EXPECT_EQ(ours.Image().At(24, 30 + 17).a, 0) << "nothing beyond the ring";
    EXPECT_EQ(ours.Image().At(50, 54).g, 255) << "the faint glow keeps no ring";
}

TEST(ArtCanvasTest, LayersShadeInsideGoBehindAndCut) {
    ArtCanvas canvas(20, 20);
    canvas.Rectangle({0, 0, 10, 20}, Color{1, 0, 0, 0.5f});
    // The layer fills the whole canvas, but only the half-transparent left part takes it, with
    // alpha 0.5 * 255 rounded to 128.
    canvas.Inside([](ArtCanvas& layer) { layer.Rectangle({0, 0, 20, 20}, Color{0, 0, 1, 1}); });
    EXPECT_EQ(canvas.Image().At(5, 5), (Rgba8{0, 0, 255, 128})) << "recoloured, its alpha kept";
    EXPECT_EQ(canvas.Image().At(15, 5).a, 0) << "nothing outside the silhouette";

    canvas.Behind([](ArtCanvas& layer) { layer.Rectangle({0, 0, 20, 20}, Color{0, 1, 0, 1}); });
    EXPECT_EQ(canvas.Image().At(15, 5), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(canvas.Image().At(5, 5).a, 255);
    EXPECT_GT(canvas.Image().At(5, 5).b, 100) << "the front stays in front";

    // The two masks work in opposite ways: Erase clears where the mask is painted, Keep clears
    // where it is not. Pixel (15, 15) survives both.
    canvas.Erase([](ArtCanvas& mask) { mask.Rectangle({0, 0, 20, 10}, Color::White()); });
    EXPECT_EQ(canvas.Image().At(15, 5).a, 0);
    EXPECT_EQ(canvas.Image().At(15, 15).a, 255);
    canvas.Keep([](ArtCanvas& mask) { mask.Rectangle({10, 0, 10, 20}, Color::White()); });
    EXPECT_EQ(canvas.Image().At(5, 15).a, 0);
    EXPECT_EQ(canvas.Image().At(15, 15).a, 255);
}

TEST(ArtCanvasTest, StampAveragesWithoutDarkFringesAndBoundsFindThePicture) {
    engine::PixelImage checker(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) checker.Set(x, y, (x + y) % 2 == 0 ? Rgba8{255, 255, 255, 255} : Rgba8{0, 0, 0, 255});
    ArtCanvas half(2, 2);
    half.Stamp(checker, {0, 0, 2, 2});
    // Each target pixel averages a 2 x 2 block of two white and two black pixels, 127.5.
    EXPECT_NEAR(half.Image().At(0, 0).r, 128, 1);
    EXPECT_EQ(half.Image().At(1, 1).a, 255);

    // Transparent neighbours must not pull the colour towards black.
    engine::PixelImage edge(2, 1);
    edge.Set(0, 0, {255, 0, 0, 255});
    ArtCanvas one(1, 1);
    // One red and one unset pixel average to half alpha; weighting colour by alpha keeps red at
    // 255, where a plain mean would halve it.
    one.Stamp(edge, {0, 0, 1, 1});
    EXPECT_EQ(one.Image().At(0, 0), (Rgba8{255, 0, 0, 128}));

    ArtCanvas canvas(30, 30);
    EXPECT_TRUE(canvas.OpaqueBounds().IsEmpty());
    canvas.Rectangle({5, 7, 10, 3}, kRed);
    EXPECT_EQ(canvas.OpaqueBounds(), (engine::Rect{5, 7, 10, 3}));
}

} // namespace
} // namespace game
