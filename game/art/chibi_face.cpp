/*
 * Builds the head and its five faces from ellipses, arcs and short lines in head space. The head
 * has to be drawn before the features, because the features are painted straight over the skin.
 * Eyes, brows, mouth and cheeks take their height from the eye and mouth constants, so changing
 * one of those moves the matching parts in the expressions that use them. Nothing is kept between
 * calls.
 */
#include "game/art/chibi_face.h"

#include <array>

#include "game/art/art_color.h"
#include "game/art/shape_points.h"

namespace game::ChibiFace {

namespace {

using engine::Color;
using engine::Paint;
using engine::Vec2;
using ArtColor::Hex;
using ArtColor::Shade;
using ArtColor::WithAlpha;
using Points = ShapePoints::Points;

constexpr float kEyeY = 30;
constexpr float kEyeX = 40;
constexpr float kMouthY = 66;

const Color kIris = Hex(0x5A3A2A);
const Color kLine = Hex(0x3A2420);

void OpenEye(ArtCanvas& c, Vec2 at, float squash) {
    c.Ellipse(at, {13, 18 * squash}, Paint::Linear(at + Vec2{0, -18}, Hex(0x2A1A18), at + Vec2{0, 18}, kIris));
    c.Ellipse(at + Vec2{0, 6 * squash}, {8, 9 * squash}, WithAlpha(Hex(0xC08A5A), 0.8f));
    c.Circle(at + Vec2{-4.5f, -7 * squash}, 5, Color::White());
    c.Circle(at + Vec2{5, 7 * squash}, 2.2f, WithAlpha(Color::White(), 0.8f));
    // Upper lash line.
    c.Polyline(ShapePoints::Arc(at, {15, 19 * squash}, 200, 340, 8), 4, kLine);
}

// A closed eye curve: happy (bulging up) or gentle (bulging down).
void ClosedEye(ArtCanvas& c, Vec2 at, bool happy) {
    // With y pointing down, 200 to 340 degrees passes over the top and 20 to 160 under the bottom.
    // Shifting the centre by 6 keeps the curve close to `at`: a happy eye runs from about 2.6
    // below it at the ends to 4 above it in the middle.
    c.Polyline(ShapePoints::Arc(at + Vec2{0, happy ? 6.0f : -6.0f}, {13, 10}, happy ? 200.0f : 20.0f, happy ? 340.0f : 160.0f, 8), 4.5f, kLine);
}

void Brow(ArtCanvas& c, Vec2 inner, Vec2 outer) { c.Line(inner, outer, 4, Shade(kLine, 0.15f)); }

void Blush(ArtCanvas& c, float turn, float strength) {
    for (const float side : {-1.0f, 1.0f}) c.Ellipse({side * 58 + turn, kMouthY - 14}, {15, 8}, WithAlpha(Hex(0xFF7A8A), strength));
}

} // namespace

// The match is exact and case-sensitive; an unknown name gives nullopt, so the caller decides on a
// fallback.
std::optional<Expression> FromName(std::string_view name) {
    constexpr std::array<std::pair<std::string_view, Expression>, 5> names{
        {{"base", Expression::Base}, {"angry", Expression::Angry}, {"sad", Expression::Sad}, {"shy", Expression::Shy}, {"smile", Expression::Smile}}};
    for (const auto& [text, expression] : names)
        if (text == name) return expression;
    return std::nullopt;
}

Color Skin() { return Hex(0xFFE2CC); }

void DrawHead(ArtCanvas& c, Color skin) {
    // The ears go first so that the head covers their inner part, leaving about 13 units showing
    // on each side.
    for (const float side : {-1.0f, 1.0f}) c.Ellipse({side * 96, 22}, {14, 20}, Shade(skin, -0.06f));
    c.Ellipse({0, 0}, {kHeadRadiusX, kHeadRadiusY}, Paint::Linear({0, -60}, Shade(skin, 0.12f), {0, 94}, Shade(skin, -0.06f)));
    // Chin: a chibi face is rounder at the bottom.
    c.Ellipse({0, 40}, {86, 56}, Shade(skin, -0.02f));
}

void DrawFeatures(ArtCanvas& c, Expression expression, float turn) {
    const Vec2 left{-kEyeX + turn, kEyeY}, right{kEyeX + turn, kEyeY};
    // The mouth shifts slightly further than the eyes: a turn of 10 moves the eyes by 10 and the
    // mouth by 11.
    const float mouthX = turn * 1.1f;
    switch (expression) {
    case Expression::Base:
        OpenEye(c, left, 1), OpenEye(c, right, 1);
        Brow(c, left + Vec2{8, -30}, left + Vec2{-10, -28});
        Brow(c, right + Vec2{-8, -30}, right + Vec2{10, -28});
        c.Polyline(ShapePoints::Arc({mouthX, kMouthY - 6}, {9, 6}, 30, 150, 8), 3.5f, kLine);
        Blush(c, turn, 0.35f);
        break;
    case Expression::Angry:
        OpenEye(c, left, 0.8f), OpenEye(c, right, 0.8f);
        // Inner ends lower than the outer ones make the scowl; Sad slopes its brows the other way.
        Brow(c, left + Vec2{10, -16}, left + Vec2{-12, -30});
        Brow(c, right + Vec2{-10, -16}, right + Vec2{12, -30});
        c.Ellipse({mouthX, kMouthY + 2}, {10, 7}, Hex(0x8A2A2A));
        c.Polyline(ShapePoints::Arc({mouthX, kMouthY + 8}, {12, 8}, 200, 340, 8), 3.5f, kLine);
        // The cross-shaped anger mark on the forehead.
        for (const float a : {0.0f, 90.0f, 180.0f, 270.0f})
            c.Polyline(ShapePoints::Arc({62 + turn, -40}, {9, 9}, a + 20, a + 70, 4), 4, Hex(0xE0303A));
        break;
    case Expression::Sad:
        OpenEye(c, left, 0.85f), OpenEye(c, right, 0.85f);
        Brow(c, left + Vec2{10, -32}, left + Vec2{-10, -22});
        Brow(c, right + Vec2{-10, -32}, right + Vec2{10, -22});
        c.Polyline(ShapePoints::Arc({mouthX, kMouthY + 6}, {10, 6}, 210, 330, 8), 3.5f, kLine);
        {
            // Only the right eye sheds a tear, and it follows `turn` because it is placed from
            // that eye.
            const Points tear{{right.x + 10, right.y + 12}, {right.x + 16, right.y + 28}, {right.x + 10, right.y + 34}, {right.x + 4, right.y + 28}};
            c.Polygon(tear, WithAlpha(Hex(0x7AC8FF), 0.9f));
        }
        break;
    case Expression::Shy:
        ClosedEye(c, left, false), ClosedEye(c, right, false);
        Brow(c, left + Vec2{10, -28}, left + Vec2{-10, -24});
        Brow(c, right + Vec2{-10, -28}, right + Vec2{10, -24});
        c.Polyline(Points{{mouthX - 9, kMouthY}, {mouthX - 4, kMouthY - 3}, {mouthX, kMouthY}, {mouthX + 4, kMouthY - 3}, {mouthX + 9, kMouthY}}, 3, kLine);
        Blush(c, turn, 0.7f);
        for (const float side : {-1.0f, 1.0f})
            for (int i = 0; i < 3; ++i) {
                // Three strokes per cheek start at -8, -1 and +6 from the blush centre, each
                // leaning 4 units left as it falls.
                const float x = side * 58 + turn - 8 + static_cast<float>(i) * 7;
                c.Line({x, kMouthY - 20}, {x - 4, kMouthY - 9}, 2, WithAlpha(Hex(0xE04A5A), 0.8f));
            }
        break;
    case Expression::Smile:
        ClosedEye(c, left, true), ClosedEye(c, right, true);
        Brow(c, left + Vec2{8, -32}, left + Vec2{-10, -30});
        Brow(c, right + Vec2{-8, -32}, right + Vec2{10, -30});
        {
            Points mouth = ShapePoints::Arc({mouthX, kMouthY - 8}, {15, 16}, 0, 180, 10);
            c.Polygon(mouth, Hex(0x8A2A2A));
            c.Ellipse({mouthX, kMouthY + 3}, {8, 4}, Hex(0xFF8A8A));
            // The outline is drawn after the tongue so that it stays on top. The arc leaves the
            // upper edge open, which the straight line then closes.
            c.Polyline(ShapePoints::Arc({mouthX, kMouthY - 8}, {15, 16}, 0, 180, 10), 3, kLine);
            c.Line({mouthX - 15, kMouthY - 8}, {mouthX + 15, kMouthY - 8}, 3, kLine);
        }
        Blush(c, turn, 0.45f);
        break;
    }
}

} // namespace game::ChibiFace
