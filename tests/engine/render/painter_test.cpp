/*
 * Paints shapes into small pixel images held in memory and compares single pixels with values
 * worked out by hand. Each Painter draws into the image it was built on, so the checks read that
 * image and not the painter. Expected values count from pixel centres: pixel 10 is sampled at
 * 10.5.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/painter.h"

using namespace engine;

namespace {

const Color kRed{1, 0, 0, 1};

TEST(Painter, ShapesFillInsideWithSoftEdgesAndLeaveTheRest) {
    PixelImage image(40, 40);
    Painter painter(image);
    painter.FillCircle({20, 20}, 9.5f, kRed);
    EXPECT_EQ(image.At(20, 20), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(image.At(2, 2).a, 0) << "outside";
    const std::uint8_t edge = image.At(29, 20).a; // its centre lies on the rim: half covered
    EXPECT_GT(edge, 60);
    EXPECT_LT(edge, 200);

    // Non-zero winding: a star's pentagon centre is filled.
    PixelImage star(40, 40);
    Painter starPainter(star);
    // The tips are listed every second one, so the edges cross and wind twice around the pentagon;
    // an even-odd rule would leave it empty.
    const std::vector<Vec2> points{{20, 2}, {31, 36}, {2, 14}, {38, 14}, {9, 36}};
    starPainter.FillPolygon(points, kRed);
    EXPECT_EQ(star.At(20, 20).a, 255);
    EXPECT_EQ(star.At(20, 8).a, 255) << "a point";
    EXPECT_EQ(star.At(3, 30).a, 0) << "between two points";
}

TEST(Painter, GradientsRunBetweenTheirPointsAndOutlinesGoBehind) {
    PixelImage image(20, 20);
    Painter painter(image);
    painter.FillRect({0, 0, 20, 20}, Paint::Linear({0, 0}, Color::Black(), {0, 20}, Color::White()));
    EXPECT_LT(image.At(10, 0).r, 20);
    EXPECT_GT(image.At(10, 19).r, 235);
    // Row 10 has its centre at 10.5 of 20, and 0.525 * 255 is about 134.
    EXPECT_NEAR(image.At(10, 10).r, 134, 3);

    PixelImage icon(20, 20);
    Painter iconPainter(icon);
    iconPainter.FillRect({5, 5, 10, 10}, kRed);
    iconPainter.Outline(2, Color::Black());
    EXPECT_EQ(icon.At(10, 10), (Rgba8{255, 0, 0, 255})) << "the shape stays on top";
    // The square starts at x 5, so a ring of 2 covers columns 4 and 3.
    EXPECT_EQ(icon.At(4, 10), (Rgba8{0, 0, 0, 255})) << "one pixel out: the ring";
    EXPECT_EQ(icon.At(3, 10).a, 255) << "two pixels out: still the ring";
    EXPECT_EQ(icon.At(0, 10).a, 0) << "beyond the ring";
}

TEST(Painter, BlendingIsSourceOverWithStraightAlpha) {
    PixelImage image(1, 1);
    image.Blend(0, 0, {0, 0, 1, 1});
    image.Blend(0, 0, {1, 0, 0, 0.5f});
    const Rgba8 p = image.At(0, 0);
    EXPECT_EQ(p.a, 255);
    EXPECT_NEAR(p.r, 128, 1);
    EXPECT_NEAR(p.b, 128, 1);
    image.Blend(5, 5, kRed); // outside: nothing, no crash
    PixelImage clear(1, 1);
    // Premultiplied storage would give a green of 128 here.
    clear.Blend(0, 0, {0, 1, 0, 0.5f});
    EXPECT_EQ(clear.At(0, 0), (Rgba8{0, 255, 0, 128})) << "over transparency the colour stays pure";
}

} // namespace
