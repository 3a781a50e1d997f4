/*
 * Paints the 96-pixel symbols of the user interface. Find maps a path to a drawer through lookup
 * tables, Draw runs it on an empty canvas and then puts one ink outline round the result, so the
 * symbols do not outline themselves. Small drawing functions that take a place and a size are
 * shared between icons, such as the coin on the bag. The tables are built on first use and stay
 * unchanged, so the pointers Find returns remain valid.
 */
#include "game/art/icon_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <unordered_map>

#include "engine/render/sprite_provider.h"
#include "game/art/art_canvas.h"
#include "game/art/art_color.h"
#include "game/art/art_paths.h"
#include "game/art/shape_points.h"

namespace game::IconArt {

namespace {

using engine::Color;
using engine::Paint;
using engine::Vec2;
using ArtColor::Hex;
using ArtColor::Lit;
using ArtColor::Vertical;
using ArtColor::Shade;
using ArtColor::WithAlpha;
using Points = ShapePoints::Points;

// Most symbols use fixed coordinates for this size; a larger canvas alone would leave them in its
// upper left part.
constexpr int kSize = 96;
constexpr float kOutline = 3;

// ---- Symbols (96 px space)

void Coin(ArtCanvas& c, Vec2 at, float r) {
    // The measures are fractions of r, so the same coin serves at radius 36 as an icon and at 10
    // on the stall. This darker disc lies 0.12 r lower and shows below the face as the coin's
    // thickness, about 4 pixels at radius 36.
    c.Circle(at + Vec2{0, r * 0.12f}, r, Hex(0xB8801E));
    c.RadialCircle(at, r, Hex(0xFFF4A0), Hex(0xF0A820));
    c.RingCircle(at, r * 0.72f, r * 0.1f, Hex(0xD8901E));
    c.Polygon(ShapePoints::Star(at, r * 0.45f, r * 0.2f, 5), Hex(0xFFE27A));
    c.Ellipse(at + Vec2{-r * 0.35f, -r * 0.45f}, {r * 0.25f, r * 0.14f}, WithAlpha(Color::White(), 0.8f));
}

void Gem(ArtCanvas& c, Vec2 at, float r, Color colour) {
    // The stone is 2 r wide and reaches from 0.8 r above `at` to r below it. The facets drawn next
    // meet the outline at -0.35 r, so that height must change in all of them together.
    const Points outline{at + Vec2{-r, -r * 0.35f}, at + Vec2{-r * 0.55f, -r * 0.8f}, at + Vec2{r * 0.55f, -r * 0.8f}, at + Vec2{r, -r * 0.35f}, at + Vec2{0, r}};
    c.Polygon(outline, Lit(colour, at.y - r, at.y + r));
    c.Polygon(Points{at + Vec2{-r, -r * 0.35f}, at + Vec2{r, -r * 0.35f}, at + Vec2{0, r}}, Shade(colour, -0.12f));
    c.Polygon(Points{at + Vec2{-r * 0.45f, -r * 0.35f}, at + Vec2{r * 0.45f, -r * 0.35f}, at + Vec2{0, r * 0.9f}}, Shade(colour, 0.15f));
    c.Polygon(Points{at + Vec2{-r * 0.5f, -r * 0.75f}, at + Vec2{-r * 0.1f, -r * 0.75f}, at + Vec2{-r * 0.35f, -r * 0.4f}}, WithAlpha(Color::White(), 0.85f));
}

void Box(ArtCanvas& c, bool open) {
    const Color wood = Hex(0xC8783A), band = Hex(0xF0C040);
    c.RoundRect({14, 42, 68, 44}, 6, Lit(wood, 42, 86));
    c.Rectangle({42, 42, 12, 44}, Lit(band, 42, 86));
    if (open) {
        // The glow comes before the lid and the sparkles, which therefore stay clear on top of it.
        c.Glow({48, 40}, 40, WithAlpha(Hex(0xFFF0A0), 0.9f));
        const Points lid{{12, 30}, {80, 18}, {84, 30}, {16, 42}};
        c.Polygon(lid, Lit(Shade(wood, 0.1f), 18, 42));
        for (const Vec2 at : {Vec2{30, 20}, Vec2{60, 10}, Vec2{74, 40}}) c.Polygon(ShapePoints::Star(at, 7, 2, 4), Color::White());
    } else {
        // The closed lid ends at 48 and overlaps the chest, whose top is at 42, so no gap shows.
        // The clasp is painted last, across that seam.
        c.RoundRect({10, 28, 76, 20}, 6, Lit(Shade(wood, 0.1f), 28, 48));
        c.Rectangle({42, 28, 12, 20}, Lit(band, 28, 48));
        c.RoundRect({40, 44, 16, 16}, 3, Hex(0xFFE27A));
        c.Circle({48, 51}, 3, Hex(0x6A3A1E));
    }
}

void ExpOrb(ArtCanvas& c, Vec2 at, float r) {
    c.RadialCircle(at, r, Hex(0xC8F0FF), Hex(0x2A7AE0));
    c.Polygon(Points{at + Vec2{0, -r * 0.6f}, at + Vec2{r * 0.5f, 0}, at + Vec2{r * 0.2f, 0}, at + Vec2{r * 0.2f, r * 0.55f},
                     at + Vec2{-r * 0.2f, r * 0.55f}, at + Vec2{-r * 0.2f, 0}, at + Vec2{-r * 0.5f, 0}},
              Color::White());
}

void Bolt(ArtCanvas& c, Vec2 at, float s, Color colour) {
    // The offsets are for a bolt 60 high at s = 1. The gradient below uses the same 30 * s on
    // either side, so its ends fall on the tips.
    const Points bolt{at + Vec2{6, -30} * s, at + Vec2{-14, 4} * s, at + Vec2{-2, 4} * s, at + Vec2{-8, 30} * s,
                      at + Vec2{14, -6} * s, at + Vec2{2, -6} * s};
    c.Polygon(bolt, Lit(colour, at.y - 30 * s, at.y + 30 * s));
}

// A small round badge in the lower right corner (x2, up arrows).
void Badge(ArtCanvas& c, Color colour, const std::function<void(Vec2)>& mark) {
    // The disc covers 54 to 90 in both directions and leaves 6 pixels to the canvas edge, enough
    // for the 3-pixel outline. The mark gets the centre and is drawn afterwards, on top of the
    // disc.
    const Vec2 at{72, 72};
    c.Circle(at, 18, Lit(colour, 54, 90));
    mark(at);
}

void UpArrow(ArtCanvas& c, Vec2 at, float s, Color colour) {
    c.Polygon(Points{at + Vec2{0, -12} * s, at + Vec2{11, 0} * s, at + Vec2{4, 0} * s, at + Vec2{4, 11} * s, at + Vec2{-4, 11} * s,
                     at + Vec2{-4, 0} * s, at + Vec2{-11, 0} * s},
              colour);
}

// The strokes span -12 to 10 around `at`, which fits the badge's radius of 18.
void TwoMark(ArtCanvas& c, Vec2 at) {
    // "x2" drawn with strokes: a small cross and a 2.
    c.Line(at + Vec2{-12, -5}, at + Vec2{-4, 5}, 3, Color::White());
    c.Line(at + Vec2{-4, -5}, at + Vec2{-12, 5}, 3, Color::White());
    c.Polyline(Points{at + Vec2{0, -5}, at + Vec2{4, -9}, at + Vec2{9, -7}, at + Vec2{9, -3}, at + Vec2{0, 8}, at + Vec2{10, 8}}, 3, Color::White());
}

void Lock(ArtCanvas& c) {
    // With y growing downward, 180 to 360 degrees is the upper half of the ellipse. It ends at x =
    // 30 and 66, where the two straight lines continue down to 48; the body starts at 44 and is
    // painted later, so it hides their ends.
    c.Polyline(ShapePoints::Arc({48, 42}, {18, 20}, 180, 360, 14), 9, Lit(Hex(0xA8B0C0), 20, 42));
    c.Line({30, 42}, {30, 48}, 9, Hex(0xA8B0C0));
    c.Line({66, 42}, {66, 48}, 9, Hex(0xA8B0C0));
    c.RoundRect({20, 44, 56, 40}, 8, Lit(Hex(0xF0B830), 44, 84));
    c.Circle({48, 60}, 6, Hex(0x5A3A1E));
    c.Rectangle({45, 62, 6, 12}, Hex(0x5A3A1E));
}

// Sixteen equal sectors alternate between the full radius and 0.78 of it, which makes eight teeth
// and eight gaps. With r = 36 the radii are 36 and about 28.
void Gear(ArtCanvas& c, Vec2 at, float r, Color colour) {
    Points gear;
    for (int i = 0; i < 16; ++i) {
        const float a0 = (static_cast<float>(i) / 16) * 2 * std::numbers::pi_v<float>;
        // Half a sector, 11.25 degrees, stays at one radius; the other half becomes the sloping
        // flank to the next sector's first point.
        const float a1 = a0 + std::numbers::pi_v<float> / 16;
        const float rr = i % 2 == 0 ? r : r * 0.78f;
        gear.push_back(at + Vec2{std::cos(a0), std::sin(a0)} * rr);
        gear.push_back(at + Vec2{std::cos(a1), std::sin(a1)} * rr);
    }
    c.Polygon(gear, Lit(colour, at.y - r, at.y + r));
    // The hub is a darker disc painted on top, not a hole.
    c.Circle(at, r * 0.32f, Shade(colour, -0.45f));
}

void Scroll(ArtCanvas& c) {
    c.RoundRect({22, 16, 52, 64}, 6, Lit(Hex(0xFFF0D0), 16, 80));
    c.RoundRect({16, 10, 64, 12}, 6, Hex(0xD8A860));
    c.RoundRect({16, 74, 64, 12}, 6, Hex(0xD8A860));
    for (const float y : {32.0f, 44.0f, 56.0f}) c.Line({32, y}, {64, y}, 3, Hex(0xB8A080));
    // The tick comes last so that it crosses the text lines and the edge of the sheet.
    c.Polyline(Points{{50, 62}, {58, 70}, {76, 48}}, 7, Hex(0x4AC040));
}

void Envelope(ArtCanvas& c) {
    c.RoundRect({12, 24, 72, 52}, 6, Lit(Hex(0xF4F4FA), 24, 76));
    c.Polyline(Points{{14, 28}, {48, 54}, {82, 28}}, 4, Hex(0xB8B8C8));
    c.Circle({48, 56}, 8, Hex(0xE0403A));
}

void Skull(ArtCanvas& c) {
    // The horns are mirrored about x = 48 and drawn first, so the skull covers their roots.
    for (const float side : {-1.0f, 1.0f})
        c.Polygon(ShapePoints::Curve({48 + side * 14, 28}, {48 + side * 40, 22}, {48 + side * 36, 0}, 8), Hex(0x3A2A2A));
    c.Circle({48, 46}, 28, Lit(Hex(0xF0ECE0), 18, 74));
    c.RoundRect({34, 62, 28, 18}, 5, Hex(0xF0ECE0));
    for (const float x : {37.0f, 59.0f}) c.Ellipse({x, 46}, {8, 9}, Hex(0xC8202A));
    c.Polygon(Points{{48, 54}, {44, 62}, {52, 62}}, Hex(0x3A2A2A));
}

void PuzzlePiece(ArtCanvas& c) {
    const Color colour = Hex(0x5AC0F0);
    c.RoundRect({20, 30, 48, 48}, 8, Lit(colour, 30, 78));
    // The two knobs lie half over the body's top and right edges. Each has a gradient over its own
    // height, here 24 - 11 to 24 + 11.
    c.Circle({44, 24}, 11, Lit(colour, 13, 35));
    c.Circle({74, 54}, 11, Lit(colour, 43, 65));
    for (const Vec2 at : {Vec2{24, 20}, Vec2{78, 26}}) c.Polygon(ShapePoints::Regular(at, 8, 4), Hex(0xFFE04A));
}

void Bag(ArtCanvas& c) {
    c.Polyline(ShapePoints::Arc({48, 34}, {14, 14}, 180, 360, 10), 6, Hex(0x8A5A32));
    c.RoundRect({18, 32, 60, 52}, 12, Lit(Hex(0xE0603A), 32, 84));
    Coin(c, {48, 60}, 14);
}

// The shop tab: a market stall with a striped awning and a coin sign.
void Stall(ArtCanvas& c) {
    c.Rectangle({18, 44, 60, 40}, Lit(Hex(0xC8864A), 44, 84));
    c.Rectangle({30, 56, 36, 28}, Hex(0x6A3A22));
    // Five strips of 14.4 cover 72 pixels, from x = 12 to 84. As the number is odd, the awning
    // begins and ends in the same colour.
    for (int i = 0; i < 5; ++i) {
        const float x = 12 + static_cast<float>(i) * 14.4f;
        c.Polygon(Points{{x, 22}, {x + 14.4f, 22}, {x + 14.4f, 42}, {x + 7.2f, 48}, {x, 42}}, i % 2 == 0 ? Hex(0xE8403A) : Hex(0xF8F4EC));
    }
    c.Rectangle({10, 16, 76, 8}, Hex(0xB8302A));
    Coin(c, {48, 68}, 10);
}

void Gift(ArtCanvas& c) {
    c.RoundRect({16, 40, 64, 42}, 5, Lit(Hex(0x5A8AF0), 40, 82));
    c.RoundRect({12, 30, 72, 16}, 5, Lit(Hex(0x6A9AFF), 30, 46));
    c.Rectangle({42, 30, 12, 52}, Hex(0xFFD24A));
    for (const float side : {-1.0f, 1.0f}) c.Ellipse({48 + side * 12, 24}, {12, 8}, Hex(0xFFD24A));
    c.Circle({48, 27}, 6, Hex(0xF0A820));
}

void Play(ArtCanvas& c) {
    c.RoundRect({12, 22, 72, 52}, 12, Lit(Hex(0xE0403A), 22, 74));
    c.Polygon(Points{{40, 34}, {62, 48}, {40, 62}}, Color::White());
}

void Chevrons(ArtCanvas& c, int count) {
    // For three chevrons the width is 62 and x0 is 17, which puts the left edges at 17, 35 and 53
    // and the last tip at 83. Each is 14 thick on a step of 18, leaving a gap of 4.
    const float width = 18.0f * static_cast<float>(count) + 8;
    const float x0 = 48 - width * 0.5f;
    for (int i = 0; i < count; ++i) {
        const float x = x0 + static_cast<float>(i) * 18;
        c.Polygon(Points{{x, 26}, {x + 14, 26}, {x + 30, 48}, {x + 14, 70}, {x, 70}, {x + 16, 48}}, Lit(Hex(0x5AD04A), 26, 70));
    }
}

void Note(ArtCanvas& c) {
    c.Line({40, 24}, {40, 66}, 6, Hex(0x3A4A8A));
    c.Line({70, 18}, {70, 58}, 6, Hex(0x3A4A8A));
    c.Polygon(Points{{37, 22}, {73, 14}, {73, 28}, {37, 36}}, Hex(0x3A4A8A));
    c.Ellipse({32, 68}, {11, 9}, Hex(0x3A4A8A));
    c.Ellipse({62, 60}, {11, 9}, Hex(0x3A4A8A));
}

// Without sound only the waves are left out; the red stroke of the muted icon is added by its
// table entry.
void Speaker(ArtCanvas& c, bool on) {
    c.Polygon(Points{{18, 38}, {32, 38}, {50, 22}, {50, 74}, {32, 58}, {18, 58}}, Lit(Hex(0x3A4A8A), 22, 74));
    if (on)
        for (const float r : {14.0f, 26.0f}) c.Polyline(ShapePoints::Arc({52, 48}, {r, r}, -50, 50, 8), 5, Hex(0x3A4A8A));
}

// The stroke that marks a symbol as switched off. It must be drawn after the symbol to lie across
// it.
void Slash(ArtCanvas& c) { c.Line({18, 80}, {80, 16}, 8, Hex(0xE0303A)); }

void Cloud(ArtCanvas& c) {
    for (const auto& [at, r] : {std::pair{Vec2{32, 56}, 16.0f}, std::pair{Vec2{50, 44}, 20.0f}, std::pair{Vec2{68, 56}, 16.0f}})
        c.Circle(at, r, Color::White());
    // Fills the space between the outer circles and gives the cloud a flat base at y = 72, level
    // with their lowest points.
    c.Rectangle({32, 56, 36, 16}, Color::White());
    // The band is as wide as the canvas, and Inside limits it to what is already painted. The
    // arrow follows afterwards and so keeps its own colour.
    c.Inside([](ArtCanvas& s) { s.Rectangle({0, 60, 96, 40}, WithAlpha(Hex(0x6AA8F0), 0.35f)); });
    UpArrow(c, {50, 58}, 1, Hex(0x3A8AE0));
}

void Ticket(ArtCanvas& c) {
    const Points ticket{{12, 28}, {84, 28}, {84, 40}, {78, 48}, {84, 56}, {84, 68}, {12, 68}, {12, 56}, {18, 48}, {12, 40}};
    c.Polygon(ticket, Lit(Hex(0xF06AA8), 28, 68));
    // The perforation is five dashes of 3 pixels, beginning at y = 32, 39, 46, 53 and 60.
    for (float y = 32; y < 66; y += 7) c.Line({62, y}, {62, y + 3}, 2, Color::White());
    c.Polygon(ShapePoints::Star({38, 48}, 12, 5, 5), Hex(0xFFE04A));
}

void Info(ArtCanvas& c) {
    c.Circle({48, 48}, 34, Lit(Hex(0x3A9AF0), 14, 82));
    c.Circle({48, 30}, 6, Color::White());
    c.RoundRect({42, 40, 12, 30}, 4, Color::White());
}

void Clock(ArtCanvas& c) {
    c.Circle({48, 50}, 34, Lit(Hex(0xF4F4FA), 16, 84));
    c.RingCircle({48, 50}, 30, 5, Hex(0xE0603A));
    c.Line({48, 50}, {48, 30}, 5, Hex(0x3A3A4A));
    c.Line({48, 50}, {62, 58}, 5, Hex(0x3A3A4A));
    c.Circle({48, 50}, 4, Hex(0xE0603A));
}

void Arrowhead(ArtCanvas& c, bool right) {
    // The sign mirrors the x offsets about 48: pointing right, the tip is at 70 and the back
    // corners at 28; pointing left, they are at 26 and 68.
    const float s = right ? 1.0f : -1.0f;
    c.Polygon(Points{{48 - s * 20, 18}, {48 + s * 22, 48}, {48 - s * 20, 78}, {48 - s * 8, 48}}, Lit(Hex(0xFFC830), 18, 78));
}

void Plus(ArtCanvas& c) {
    c.Circle({48, 48}, 32, Lit(Hex(0x5AC84A), 16, 80));
    c.RoundRect({30, 42, 36, 12}, 4, Color::White());
    c.RoundRect({42, 30, 12, 36}, 4, Color::White());
}

void Bomb(ArtCanvas& c) {
    c.RadialCircle({44, 56}, 28, Hex(0x6A6A7A), Hex(0x1E1E28));
    c.RoundRect({50, 22, 14, 12}, 3, Hex(0x5A5A6A));
    c.Polyline(ShapePoints::Curve({58, 22}, {66, 8}, {78, 14}, 8), 3, Hex(0x8A6A4A));
    c.Polygon(ShapePoints::Star({80, 14}, 10, 4, 6), Hex(0xFFC830));
}

void Swap(ArtCanvas& c) {
    // Each arc covers 140 degrees, one over the top and one below. The heads sit where the angle
    // is largest, so both arrows turn clockwise.
    c.Polyline(ShapePoints::Arc({48, 48}, {26, 26}, 200, 340, 12), 8, Hex(0x3A9AF0));
    c.Polygon(Points{{70, 28}, {84, 40}, {66, 46}}, Hex(0x3A9AF0));
    c.Polyline(ShapePoints::Arc({48, 48}, {26, 26}, 20, 160, 12), 8, Hex(0xF0803A));
    c.Polygon(Points{{26, 68}, {12, 56}, {30, 50}}, Hex(0xF0803A));
}

// Sizes follow s: an edge of 36 at s = 1, and just under 20 at the 0.55 used for the enchant
// corner mark.
void Dice(ArtCanvas& c, Vec2 at, float s) {
    c.RoundRect({at.x - 18 * s, at.y - 18 * s, 36 * s, 36 * s}, 7 * s, Lit(Color::White(), at.y - 18 * s, at.y + 18 * s));
    for (const Vec2 pip : {Vec2{-9, -9}, Vec2{9, 9}, Vec2{0, 0}, Vec2{9, -9}, Vec2{-9, 9}}) c.Circle(at + pip * s, 3.2f * s, Hex(0xE0303A));
}

void CrossedSwords(ArtCanvas& c) {
    // The sword is described upright around the origin and turned by 40 degrees to either side
    // about the icon's centre. The second one drawn lies over the first.
    for (const float side : {-1.0f, 1.0f})
        c.With(engine::Affine2D::FromTrs({48, 48}, side * 40, {1, 1}), [&] {
            c.Polygon(Points{{-5, 22}, {-5, -30}, {0, -38}, {5, -30}, {5, 22}}, Paint::Linear({-5, 0}, Hex(0xF4F8FF), {5, 0}, Hex(0xA8B8D0)));
            c.RoundRect({-14, 20, 28, 6}, 3, Hex(0xF0C040));
            c.RoundRect({-3, 25, 6, 13}, 2, Hex(0x6A3A2A));
        });
}

void Anvil(ArtCanvas& c) {
    c.Polygon(Points{{10, 38}, {80, 38}, {84, 30}, {88, 44}, {66, 52}, {60, 66}, {72, 80}, {24, 80}, {36, 66}, {30, 52}, {14, 48}},
              Lit(Hex(0x6A7080), 30, 80));
    c.Line({54, 34}, {70, 12}, 6, Hex(0x8A5A32));
    c.RoundRect({60, 4, 24, 14}, 3, Hex(0xA8B0C0));
    c.Polygon(ShapePoints::Star({30, 22}, 12, 4, 4), Hex(0xFFE04A));
}

void Hanger(ArtCanvas& c) {
    const Points shirt{{20, 30}, {36, 22}, {48, 30}, {60, 22}, {76, 30}, {86, 46}, {72, 52}, {70, 84}, {26, 84}, {24, 52}, {10, 46}};
    c.Polygon(shirt, Lit(Hex(0xF06AA8), 22, 84));
    c.Polyline(ShapePoints::Arc({48, 20}, {8, 8}, 180, 400, 10), 3, Hex(0x8A8A98));
    c.Polygon(ShapePoints::Star({48, 56}, 10, 4, 5), Hex(0xFFE04A));
}

void Helmet(ArtCanvas& c) {
    // The arc forms the dome from left to right. The points after it go down the right cheek, up
    // and across the face opening, and down the left cheek, back to where the arc began. Their
    // order matters: another one would make the outline cross itself.
    Points helm = ShapePoints::Arc({48, 52}, {30, 32}, 180, 360, 16);
    helm.push_back({78, 72});
    helm.push_back({60, 72});
    helm.push_back({60, 56});
    helm.push_back({36, 56});
    helm.push_back({36, 72});
    helm.push_back({18, 72});
    c.Polygon(helm, Lit(Hex(0xA8B0C0), 20, 72));
    c.Polygon(ShapePoints::Bezier({44, 20}, {50, 0}, {80, 4}, {86, 24}, 10), Hex(0xE0403A));
    c.Rectangle({44, 28, 8, 28}, Shade(Hex(0xA8B0C0), -0.2f));
}

void Star(ArtCanvas& c, bool filled) {
    // Both states use the same shape, so a filled star exactly covers an empty one in a rating
    // row.
    const Points star = ShapePoints::Star({48, 50}, 38, 16, 5);
    c.Polygon(star, filled ? Lit(Hex(0xFFD030), 12, 88) : Paint(Hex(0x8A8A98)));
    if (filled) c.Polygon(ShapePoints::Star({40, 40}, 10, 4, 4), WithAlpha(Color::White(), 0.8f));
}

// ---- Enchant icons: the page's colour and corner mark, the stat's symbol.

void Sword(ArtCanvas& c, Vec2 at, float s) {
    c.Polygon(Points{at + Vec2{-5, 16} * s, at + Vec2{-5, -24} * s, at + Vec2{0, -32} * s, at + Vec2{5, -24} * s, at + Vec2{5, 16} * s},
              Paint::Linear(at + Vec2{-5, 0} * s, Hex(0xF4F8FF), at + Vec2{5, 0} * s, Hex(0xA8B8D0)));
    c.RoundRect({at.x - 13 * s, at.y + 14 * s, 26 * s, 6 * s}, 3 * s, Hex(0xF0C040));
    c.RoundRect({at.x - 3 * s, at.y + 19 * s, 6 * s, 12 * s}, 2 * s, Hex(0x6A3A2A));
}

void Target(ArtCanvas& c, Vec2 at, float r) {
    c.Circle(at, r, Color::White());
    c.RingCircle(at, r * 0.8f, r * 0.16f, Hex(0xE0303A));
    c.Circle(at, r * 0.3f, Hex(0xE0303A));
    // The four ticks run from 0.45 r to 1.15 r and so stick out beyond the disc: at r = 26 from
    // 11.7 to 29.9.
    for (const Vec2 d : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) c.Line(at + d * (r * 0.45f), at + d * (r * 1.15f), r * 0.12f, Hex(0x3A3A4A));
}

// Combines a page colour, the stat's symbol and a corner mark, painted in that order so the mark
// stays on top. The last choice in each chain has no test of its own: of the listed names,
// Mercenary takes the blue and CriChance the target. The Normal page has no mark.
void EnchantIcon(ArtCanvas& c, std::string_view page, std::string_view stat) {
    const Color colour = page == "Normal" ? Hex(0xE86A3A) : page == "Special" ? Hex(0xA050E0) : page == "Random" ? Hex(0x3AB870) : Hex(0x3A8AE0);
    c.RoundRect({6, 6, 84, 84}, 18, Lit(colour, 6, 90));
    c.RoundRect({12, 10, 72, 24}, 12, WithAlpha(Color::White(), 0.25f));
    if (stat == "Attack") {
        Sword(c, {40, 52}, 1.1f);
        UpArrow(c, {68, 36}, 1.1f, Hex(0xFFE04A));
    } else if (stat == "CriAttack") {
        c.Polygon(ShapePoints::Star({48, 48}, 34, 18, 10), Hex(0xFFE04A));
        Sword(c, {48, 50}, 0.9f);
    } else {
        Target(c, {48, 50}, 26);
    }
    if (page == "Special") Gem(c, {76, 76}, 13, Hex(0xE040B0));
    if (page == "Random") Dice(c, {76, 76}, 0.55f);
    // At 0.4 the 96-pixel helmet shrinks to about 38 pixels. Its left edge at 18 lands on 60 + 7.2
    // = 67.2 and its right edge at 78 on 91.2.
    if (page == "Mercenary") c.With(engine::Affine2D::FromTrs({60, 60}, 0, {0.4f, 0.4f}), [&] { Helmet(c); });
}

void ReservedIcon(ArtCanvas& c) {
    c.RoundRect({6, 6, 84, 84}, 18, Lit(Hex(0x8A8A98), 6, 90));
    // At 0.66 the lock's centre line x = 48 lands on 16 + 31.68, close to the middle of the tile.
    c.With(engine::Affine2D::FromTrs({16, 14}, 0, {0.66f, 0.66f}), [&] { Lock(c); });
}

using Drawer = std::function<void(ArtCanvas&)>;

// EnchantDrawers joins each page with each stat to form the paths. A name added here also needs a
// look at the fallbacks in EnchantIcon.
constexpr std::array<std::string_view, 4> kEnchantPages{"Normal", "Special", "Random", "Mercenary"};
constexpr std::array<std::string_view, 3> kEnchantStats{"Attack", "CriAttack", "CriChance"};

// Maps full icon paths to their drawers. The keys are views, so the text behind them must live as
// long as the table, which lasts until the program ends; a string built at run time will not do. A
// new path must also begin with a prefix passed in Register, or the provider will not bring it
// here.
const std::unordered_map<std::string_view, Drawer>& Drawers() {
    using namespace ArtPaths;
    static const std::unordered_map<std::string_view, Drawer> drawers{
        {kIconGold, [](ArtCanvas& c) { Coin(c, {48, 48}, 36); }},
        {kIconGem, [](ArtCanvas& c) { Gem(c, {48, 50}, 36, Hex(0xE040B0)); }},
        {kIconWeaponBox, [](ArtCanvas& c) { Box(c, false); }},
        {kIconWeaponBoxOpen, [](ArtCanvas& c) { Box(c, true); }},
        {kIconExp, [](ArtCanvas& c) { ExpOrb(c, {48, 48}, 36); }},
        {kIconBuffGold, [](ArtCanvas& c) { Coin(c, {42, 42}, 32); Badge(c, Hex(0xE0403A), [&](Vec2 at) { TwoMark(c, at); }); }},
        {kIconBuffExp, [](ArtCanvas& c) { ExpOrb(c, {42, 42}, 32); Badge(c, Hex(0x5AC84A), [&](Vec2 at) { TwoMark(c, at); }); }},
        {kIconBuffSpeed, [](ArtCanvas& c) {
             // The disc is centred at 44 instead of 48 so that the badge in the lower right corner
             // hides less of it; the coin and the orb of the other buffs sit at 42 for the same
             // effect.
             c.Circle({44, 44}, 34, Lit(Hex(0x5A6AE0), 10, 78));
             Bolt(c, {44, 44}, 1, Hex(0xFFE04A));
             Badge(c, Hex(0xF08A2A), [&](Vec2 at) { UpArrow(c, at, 1, Color::White()); });
         }},
        {kIconLock, Lock},
        {kIconStar, [](ArtCanvas& c) { Star(c, true); }},
        {kIconStarEmpty, [](ArtCanvas& c) { Star(c, false); }},
        {kIconCheck, [](ArtCanvas& c) {
             c.Circle({48, 48}, 34, Lit(Hex(0x5AC84A), 14, 82));
             c.Polyline(Points{{28, 50}, {42, 64}, {68, 34}}, 10, Color::White());
         }},
        {kIconNotice, [](ArtCanvas& c) {
             c.Circle({48, 48}, 30, Lit(Hex(0xF0403A), 18, 78));
             c.RoundRect({43, 28, 10, 26}, 4, Color::White());
             c.Circle({48, 64}, 5.5f, Color::White());
         }},
        {kIconSetting, [](ArtCanvas& c) { Gear(c, {48, 48}, 36, Hex(0xA8B0C0)); }},
        {kIconQuest, Scroll},
        {kIconMail, Envelope},
        {kIconBoss, Skull},
        {kIconPuzzle, PuzzlePiece},
        {kIconShop, Bag},
        {kIconGift, Gift},
        {kIconAd, Play},
        {kIconSpeed1, [](ArtCanvas& c) { Chevrons(c, 1); }},
        {kIconSpeed2, [](ArtCanvas& c) { Chevrons(c, 2); }},
        {kIconSpeed3, [](ArtCanvas& c) { Chevrons(c, 3); }},
        {kIconMusicOn, Note},
        {kIconMusicOff, [](ArtCanvas& c) { Note(c); Slash(c); }},
        {kIconSoundOn, [](ArtCanvas& c) { Speaker(c, true); }},
        {kIconSoundOff, [](ArtCanvas& c) { Speaker(c, false); Slash(c); }},
        {kIconCloud, Cloud},
        {kIconCoupon, Ticket},
        {kIconInfo, Info},
        {kIconTrash, [](ArtCanvas& c) {
             // The ribs are drawn after the bin in a darker shade of the same metal, so a change
             // of this colour carries over to bin, lid, handle and ribs.
             const Color metal = Hex(0xA8B0C0);
             c.Polygon(Points{{26, 34}, {70, 34}, {64, 84}, {32, 84}}, Lit(metal, 34, 84));
             c.RoundRect({20, 24, 56, 10}, 4, metal);
             c.RoundRect({40, 16, 16, 9}, 3, Shade(metal, -0.1f));
             for (const float x : {38.0f, 48.0f, 58.0f}) c.Line({x, 42}, {x, 76}, 3, Shade(metal, -0.35f));
         }},
        {kIconArrowLeft, [](ArtCanvas& c) { Arrowhead(c, false); }},
        {kIconArrowRight, [](ArtCanvas& c) { Arrowhead(c, true); }},
        {kIconPlus, Plus},
        {kIconClock, Clock},
        {kIconPuzzleDestroy, Bomb},
        {kIconPuzzleSwap, Swap},
        {kIconPuzzleScramble, [](ArtCanvas& c) { Dice(c, {36, 40}, 1); Dice(c, {62, 62}, 0.9f); }},
    };
    return drawers;
}

// The bottom menu's tab icons, by eMenu member name.
const std::unordered_map<std::string_view, Drawer>& MenuDrawers() {
    // These keys are only the end of a path, unlike those in Drawers; Find strips the prefix
    // before it looks here.
    static const std::unordered_map<std::string_view, Drawer> drawers{
        {"Weapon", CrossedSwords}, {"Enchant", Anvil}, {"MyRoom", Hanger}, {"Mercenary", Helmet}, {"Shop", Stall}};
    return drawers;
}

// The battle scene names its buff icons after the player-info fields.
const std::unordered_map<std::string_view, std::string_view>& BuffAliases() {
    // An alias leads to another path rather than to a drawer, so both names give the same picture
    // even if its drawer is replaced.
    static const std::unordered_map<std::string_view, std::string_view> aliases{
        {"UI/Buff/BuffGold", ArtPaths::kIconBuffGold}, {"UI/Buff/BuffExp", ArtPaths::kIconBuffExp}, {"UI/Buff/BuffSpeed", ArtPaths::kIconBuffSpeed}};
    return aliases;
}

// "Enchant/Icon/{page}{stat}" for the twelve shown kinds, and "Enchant/Icon/Reserved".
const std::unordered_map<std::string, Drawer>& EnchantDrawers() {
    // The keys are owned strings because the paths are put together at run time, and views of them
    // would dangle. The lambda fills the map once, so that the finished table can be const.
    static const std::unordered_map<std::string, Drawer> drawers = [] {
        std::unordered_map<std::string, Drawer> map{{ArtPaths::EnchantIcon("Reserved"), ReservedIcon}};
        // Page and stat are captured by value. They are views of string literals, which outlive
        // the stored drawers, whereas a captured reference to the loop variables would not.
        for (const std::string_view page : kEnchantPages)
            for (const std::string_view stat : kEnchantStats)
                map.emplace(ArtPaths::EnchantIcon(std::string(page) + std::string(stat)), [page, stat](ArtCanvas& c) { EnchantIcon(c, page, stat); });
        return map;
    }();
    return drawers;
}

// Looks for a path's drawer and gives nullptr if no table knows it. "UI/Menu/Icon/Shop" fails in
// the first tables, loses its prefix and is found as "Shop", the market stall.
const Drawer* Find(std::string_view path) {
    if (const auto it = EnchantDrawers().find(std::string(path)); it != EnchantDrawers().end()) return &it->second;
    // The alias has to be replaced before the next lookup, since Drawers holds only the path it
    // leads to.
    if (const auto alias = BuffAliases().find(path); alias != BuffAliases().end()) path = alias->second;
    if (const auto it = Drawers().find(path); it != Drawers().end()) return &it->second;
    constexpr std::string_view kMenuPrefix = "UI/Menu/Icon/";
    if (path.starts_with(kMenuPrefix))
        if (const auto it = MenuDrawers().find(path.substr(kMenuPrefix.size())); it != MenuDrawers().end()) return &it->second;
    return nullptr;
}

} // namespace

std::optional<engine::SpriteArt> Draw(std::string_view path) {
    const Drawer* drawer = Find(path);
    if (!drawer) return std::nullopt;
    ArtCanvas canvas(kSize, kSize);
    (*drawer)(canvas);
    // Runs after the drawer has finished, so overlapping pieces share one outer line instead of
    // each getting its own.
    canvas.Outline(kOutline, ArtColor::kInk);
    return canvas.Finish();
}

// Lists the paths of the three drawer tables, with menu names turned back into full paths. Buff
// aliases are left out, as they repeat pictures already listed.
std::vector<std::string> Paths() {
    std::vector<std::string> paths;
    for (const auto& [path, drawer] : Drawers()) paths.emplace_back(path);
    for (const auto& [menu, drawer] : MenuDrawers()) paths.push_back(ArtPaths::MenuIcon(menu));
    for (const auto& [path, drawer] : EnchantDrawers()) paths.push_back(path);
    // An unordered map has no fixed order, so sorting gives callers the same list each time.
    std::sort(paths.begin(), paths.end());
    return paths;
}

// The four prefixes share one function because Find works on the full path and tells the families
// apart itself.
void Register() {
    engine::SpriteProvider::RegisterPrefix("UI/Icon/", Draw);
    engine::SpriteProvider::RegisterPrefix("UI/Menu/Icon/", Draw);
    engine::SpriteProvider::RegisterPrefix("UI/Buff/", Draw);
    engine::SpriteProvider::RegisterPrefix("Enchant/Icon/", Draw);
}

} // namespace game::IconArt
