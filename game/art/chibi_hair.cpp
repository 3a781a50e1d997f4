/*
 * Draws each hair style as two separate layers of filled polygons, so that the head and face can
 * be painted between them. A style number selects a base colour and one case in Back and one in
 * Front; the cases combine a few outline builders (Mass behind the head, Cap with a Fringe over
 * the forehead, Lock for loose strands). After its case each layer gets the common shine, and the
 * rainbow style gets its stripes on top of that. The public functions clamp the style number
 * before it is used as an index.
 */
#include "game/art/chibi_hair.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/art/art_color.h"
#include "game/art/shape_points.h"

namespace game::ChibiHair {

namespace {

using engine::Color;
using engine::Paint;
using engine::Vec2;
using ArtColor::Hex;
using ArtColor::Shade;
using ArtColor::WithAlpha;
using Points = ShapePoints::Points;

// The order is the public style number and also the index into kColours, so a new style needs the
// same position in both, and kStyleCount has to grow with them. The enum is unscoped so that a
// plain int can be switched on.
enum Style {
    kBasic, kNeatShort, kWindswept, kSpiky, kPonytail, kKnightBob, kBandana, kGoldenWaves,
    kFlame, kSlickBack, kGalaxyBraid, kTwinTails, kCommander, kPrince, kRainbow, kLegend,
};

constexpr std::array<std::uint32_t, kStyleCount> kColours{0x8A5A3A, 0x2E2A36, 0xB08A6A, 0xFFB02E, 0xA0522D, 0xC8A050,
                                                          0x4A3428, 0xF4C448, 0xE8402A, 0x3A4258, 0x3E2E84, 0xDCCCF4,
                                                          0x2A5058, 0xF8E08A, 0xFF8AC8, 0xFFF2CC};

// ---- Shapes

// The hairline across the forehead, right to left: `count` locks whose tips hang to `tipY`
// (longer towards the sides) between roots at `rootY`; `sweep` leans the tips sideways.
Points Fringe(int count, float rootY, float tipY, float sweep, float sideY, float sharp = 1) {
    // The points run from right to left because Cap joins them to an arc that ends on the right.
    // With `count` 5 the tips lie at x 73.6, 36.8, 0, -36.8 and -73.6 before the sweep, with a
    // root between each pair.
    Points points{{108, sideY}};
    for (int i = 0; i < count; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        const float xTip = 92 - 184 * t;
        // The square of the distance from the middle makes the hairline curve down at the temples.
        // For a tip at 73.6 it is 0.64, so the tip hangs about 14 units lower than one at the
        // centre.
        const float side = std::pow(std::abs(xTip) / 92, 2.0f);
        const float tip = tipY + 22 * side;
        if (sharp < 1) {
            // Rounded locks: a few points round each tip.
            const float half = 92.0f / static_cast<float>(count);
            // `half` is half a lock's width. The factors fall from 0.8 to -0.8 to keep the
            // right-to-left order, and the k * k term lifts the outer points: at `sharp` 0.6 they
            // sit about 2.6 units above the middle one. A smaller `sharp` rounds the lock more.
            for (const float k : {0.8f, 0.4f, 0.0f, -0.4f, -0.8f})
                points.push_back({xTip - sweep + k * half, tip - (1 - sharp) * 10 * k * k});
        } else {
            points.push_back({xTip - sweep, tip});
        }
        // Roots exist only between neighbouring locks, so the last lock runs straight to the left
        // side point.
        if (i + 1 < count) {
            const float xRoot = 92 - 184 * static_cast<float>(i + 1) / static_cast<float>(count);
            points.push_back({xRoot, rootY + 14 * std::pow(std::abs(xRoot) / 92, 2.0f)});
        }
    }
    points.push_back({-108, sideY});
    return points;
}

// The crown of the head from the left side over the top to the right side at `sideY`, then
// the given hairline back from right to left.
Points Cap(const Points& hairline, float sideY, float radius = 110) {
    // Turns `sideY` into the angle at which the arc reaches that height, with 57.29578 converting
    // radians to degrees. For `sideY` 46 and radius 110 this is asin(46 / 106), about 25.7
    // degrees, so the arc runs from 154.3 to 385.7. The clamp keeps asin within its domain and
    // stops the arc about 64 degrees below the horizontal.
    const float d = std::asin(std::clamp(sideY / (radius - 4), -0.9f, 0.9f)) * 57.29578f;
    Points cap = ShapePoints::Arc({0, -2}, {radius, radius - 4}, 180 - d, 360 + d, 28);
    // The hairline must run right to left, or the polygon would cross itself. Callers pass the
    // same `sideY` here as to Fringe so that the two ends meet at nearly the same height.
    ShapePoints::Append(cap, hairline);
    return cap;
}

// Hair behind the head down to `bottom`, `halfWidth` wide there; `waves` ripples the sides.
Points Mass(float bottom, float halfWidth, int waves = 0, float waveDepth = 8) {
    Points mass = ShapePoints::Arc({0, -4}, {114, 110}, 180, 360, 24);
    const int steps = 10;
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        const float y = -4 + (bottom + 4) * t;
        // With a whole number of waves the sine is back at about zero at the bottom, so the hair
        // still ends at `halfWidth`.
        const float wave = waves > 0 ? std::sin(t * static_cast<float>(waves) * 3.14159f) * waveDepth : 0;
        mass.push_back({114 + (halfWidth - 114) * t + wave, y});
    }
    // The left side repeats the right one with x negated and is walked upwards, which keeps the
    // outline in one direction. The bottom edge is the straight step between the two loops.
    for (int i = steps; i >= 1; --i) {
        const float t = static_cast<float>(i) / steps;
        const float y = -4 + (bottom + 4) * t;
        const float wave = waves > 0 ? std::sin(t * static_cast<float>(waves) * 3.14159f) * waveDepth : 0;
        mass.push_back({-(114 + (halfWidth - 114) * t + wave), y});
    }
    return mass;
}

// A tapering lock from `root` along a curve to `tip`, `width` wide at the root.
Points Lock(Vec2 root, Vec2 control, Vec2 tip, float width) {
    const Points spine = ShapePoints::Curve(root, control, tip, 12);
    Points left, right;
    for (std::size_t i = 0; i < spine.size(); ++i) {
        // The direction at a point is taken from its two neighbours; at either end the point
        // itself stands in for the missing neighbour.
        const Vec2 a = spine[i == 0 ? 0 : i - 1], b = spine[std::min(i + 1, spine.size() - 1)];
        Vec2 normal{-(b.y - a.y), b.x - a.x};
        // The lower limit avoids a division by zero where neighbouring spine points coincide.
        const float length = std::max(0.001f, normal.Length());
        normal = normal * (1.0f / length);
        // The half width shrinks linearly but does not quite reach zero, because the divisor is
        // the number of points and not the last index. The tip therefore ends in a very short edge
        // instead of a point.
        const float w = width * 0.5f * (1 - static_cast<float>(i) / static_cast<float>(spine.size()));
        left.push_back(spine[i] + normal * w);
        right.push_back(spine[i] - normal * w);
    }
    // One side runs from root to tip, so the other has to come back from tip to root to close the
    // shape without a twist.
    std::reverse(right.begin(), right.end());
    ShapePoints::Append(left, right);
    return left;
}

// `top` and `bottom` are heights in head space, not relative to the shape, so pieces given the
// same pair share one continuous gradient.
Paint HairPaint(Color colour, float top, float bottom) {
    return Paint::Linear({0, top}, Shade(colour, 0.12f), {0, bottom}, Shade(colour, -0.18f));
}

// Shading inside the hair: darker low down, a light ring across the crown.
void Shine(ArtCanvas& c, Color colour, float ringY = -62) {
    // The shadow rectangle is 600 units wide, far more than the hair, and depends on Inside to
    // keep it to what is already painted. That is why this has to follow the shapes it shades. The
    // ring's arc is centred 70 below `ringY` with a vertical radius of 70, so its highest point
    // lies at `ringY`.
    c.Inside([&](ArtCanvas& s) {
        s.Polyline(ShapePoints::Arc({0, ringY + 70}, {80, 70}, 215, 325, 14), 10, WithAlpha(Shade(colour, 0.6f), 0.45f));
        s.Rectangle({-300, 40, 600, 400}, WithAlpha(Shade(colour, -0.6f), 0.18f));
    });
}

void Band(ArtCanvas& c, float y, float thickness, Color colour) {
    // `y` is not the upper edge: the arc's centre is at y + 60 with a height of 100, so the band
    // peaks at y - 40 and falls to about y + 34 at its ends. The lower arc is traced backwards so
    // that the two edges form one closed strip.
    Points band = ShapePoints::Arc({0, y + 60}, {112, 100}, 195, 345, 20);
    Points lower = ShapePoints::Arc({0, y + 60 + thickness}, {112, 100}, 345, 195, 20);
    ShapePoints::Append(band, lower);
    c.Polygon(band, Paint::Linear({0, y - 40}, Shade(colour, 0.2f), {0, y + thickness}, Shade(colour, -0.15f)));
}

void StarSpeckles(ArtCanvas& c, std::initializer_list<Vec2> at, Color colour) {
    c.Inside([&](ArtCanvas& s) {
        for (const Vec2 p : at) s.Polygon(ShapePoints::Star(p, 7, 2.5f, 4), colour);
    });
}

// ---- Back layers

void Back(ArtCanvas& c, int style) {
    // There is no range check here; DrawBack has already clamped the style.
    const Color hair = Hex(kColours[static_cast<std::size_t>(style)]);
    switch (style) {
    case kBasic: c.Polygon(Mass(60, 104), HairPaint(hair, -110, 60)); break;
    case kNeatShort: c.Polygon(Mass(36, 100), HairPaint(hair, -110, 40)); break;
    case kWindswept: {
        c.Polygon(Mass(96, 110, 2, 6), HairPaint(hair, -110, 96));
        // Three locks blow out to the right, rooted at y 20, 48 and 76, each tip 36 units above
        // its root.
        for (int i = 0; i < 3; ++i) {
            const float y = 20 + static_cast<float>(i) * 28;
            c.Polygon(Lock({96, y}, {140, y - 10}, {168, y - 36}, 26), hair);
        }
        break;
    }
    case kSpiky: {
        Points spikes;
        constexpr int kSpikes = 7;
        // Eight tips fan out over 204 degrees, from just below the left horizontal to just below
        // the right one, with a valley at radius 118 between each pair. The sine makes the middle
        // spikes longest: number 3 reaches about 268 units and peaks near y -279, which is what
        // TopReach has to cover for this style.
        for (int i = 0; i <= kSpikes; ++i) {
            const float a = (168 + 204 * static_cast<float>(i) / kSpikes) * 3.14159f / 180;
            const float reach = (i == 0 || i == kSpikes) ? 130.0f : 190.0f + 80.0f * std::sin(static_cast<float>(i) / kSpikes * 3.14159f);
            spikes.push_back({std::cos(a) * reach, std::sin(a) * reach - 20});
            if (i < kSpikes) {
                const float b = (168 + 204 * (static_cast<float>(i) + 0.5f) / kSpikes) * 3.14159f / 180;
                spikes.push_back({std::cos(b) * 118, std::sin(b) * 118 - 20});
            }
        }
        spikes.push_back({104, 50});
        spikes.push_back({-104, 50});
        c.Polygon(spikes, HairPaint(hair, -280, 40));
        break;
    }
    case kPonytail: {
        c.Polygon(Mass(50, 104), HairPaint(hair, -110, 50));
        c.Polygon(Lock({50, -96}, {170, -90}, {130, 170}, 70), HairPaint(hair, -100, 170));
        c.Polygon(Lock({70, -100}, {150, -120}, {170, -40}, 30), hair);
        break;
    }
    case kKnightBob: {
        Points bob = Mass(92, 118);
        c.Polygon(bob, HairPaint(hair, -110, 92));
        break;
    }
    case kBandana: {
        c.Polygon(Mass(54, 106, 3, 5), HairPaint(hair, -110, 54));
        // Front uses the same red for the cloth; change both together, or the loose ends will no
        // longer match the scarf.
        const Color cloth = Hex(0xD8343A);
        c.Polygon(Lock({96, -30}, {150, -20}, {176, 40}, 30), cloth);
        c.Polygon(Lock({96, -36}, {160, -60}, {190, -10}, 26), Shade(cloth, -0.1f));
        break;
    }
    case kGoldenWaves: c.Polygon(Mass(210, 150, 4, 12), HairPaint(hair, -110, 210)); break;
    case kFlame: {
        c.Polygon(Mass(56, 108), HairPaint(hair, -110, 56));
        const Paint fire = Paint::Linear({0, -200}, Hex(0xFFE04A), {0, -40}, hair);
        for (int i = 0; i < 7; ++i) {
            const float t = static_cast<float>(i) / 6 - 0.5f; // -0.5 .. 0.5
            const Vec2 root{t * 170, -70 + std::abs(t) * 60};
            // The tips spread wider than their roots and are pushed 20 units right or left in
            // turn, which breaks up the regular fan. The middle lock rises from (0, -70) to (-20,
            // -170).
            const Vec2 tip{t * 300 + (i % 2 == 0 ? 20.0f : -20.0f), -170 + std::abs(t) * 150};
            c.Polygon(Lock(root, {root.x + t * 40 - 30, (root.y + tip.y) * 0.5f}, tip, 70), fire);
        }
        break;
    }
    case kSlickBack: c.Polygon(Mass(46, 102), HairPaint(hair, -110, 46)); break;
    case kGalaxyBraid: c.Polygon(Mass(70, 108), HairPaint(hair, -110, 70)); break;
    case kTwinTails: {
        c.Polygon(Mass(40, 104), HairPaint(hair, -110, 40));
        for (const float side : {-1.0f, 1.0f})
            c.Polygon(Lock({side * 80, -72}, {side * 190, -40}, {side * 140, 210}, 80), HairPaint(hair, -80, 210));
        break;
    }
    case kCommander: c.Polygon(Mass(30, 98), HairPaint(hair, -110, 30)); break;
    case kPrince: {
        Points mass = Mass(120, 128);
        c.Polygon(mass, HairPaint(hair, -110, 120));
        for (const float side : {-1.0f, 1.0f}) c.Polygon(Lock({side * 120, 96}, {side * 150, 120}, {side * 160, 96}, 30), hair);
        break;
    }
    case kRainbow: {
        c.Polygon(Mass(100, 120), HairPaint(hair, -110, 100));
        // Seven curls, 40 units apart and 52 across, overlap into a scalloped lower edge.
        for (int i = 0; i < 7; ++i) {
            const float x = -120 + static_cast<float>(i) * 40;
            c.Circle({x, 104 - std::abs(x) * 0.1f}, 26, Shade(hair, -0.05f));
        }
        break;
    }
    case kLegend: {
        Points mane = ShapePoints::Arc({0, -8}, {122, 118}, 180, 360, 20);
        for (int i = 0; i < 6; ++i) {
            const float t = static_cast<float>(i) / 5;
            // Odd steps stand out 26 units further than even ones, so the edge zigzags while it
            // widens: x goes 120, 154, 136, 170, 152, 186. The second loop mirrors it back up the
            // left side and must keep the same formula.
            mane.push_back({120 + 40 * t + (i % 2 == 0 ? 0.0f : 26.0f), -4 + 210 * t});
        }
        for (int i = 5; i >= 0; --i) {
            const float t = static_cast<float>(i) / 5;
            mane.push_back({-(120 + 40 * t + (i % 2 == 0 ? 0.0f : 26.0f)), -4 + 210 * t});
        }
        c.Polygon(mane, Paint::Linear({0, -120}, Shade(hair, 0.2f), {0, 210}, Hex(0xE8B84A)));
        break;
    }
    default: break;
    }
    if (style == kGalaxyBraid) StarSpeckles(c, {{-60, -60}, {40, -80}, {80, 10}}, Hex(0xFFF4B0));
    Shine(c, hair);
    // The stripes come after the shine so that they tint it as well. Here they are 42 units high
    // to cover the long back hair; the front layer uses 30, because it ends much higher.
    if (style == kRainbow)
        c.Inside([](ArtCanvas& s) {
            const std::uint32_t bands[] = {0xFF6A6A, 0xFFB04A, 0xFFF06A, 0x7AE07A, 0x6AB8FF, 0xB08AFF};
            for (int i = 0; i < 6; ++i) s.Rectangle({-200, -130 + static_cast<float>(i) * 42, 400, 42}, WithAlpha(Hex(bands[i]), 0.55f));
        });
}

// ---- Front layers

void Front(ArtCanvas& c, int style) {
    const Color hair = Hex(kColours[static_cast<std::size_t>(style)]);
    const Paint paint = HairPaint(hair, -110, 40);
    switch (style) {
    case kBasic: c.Polygon(Cap(Fringe(5, -28, 6, 8, 46), 46), paint); break;
    case kNeatShort: c.Polygon(Cap(Fringe(7, -40, -10, 0, 26), 26), paint); break;
    case kWindswept:
        c.Polygon(Cap(Fringe(4, -30, 8, 30, 56), 56), paint);
        c.Polygon(Lock({-60, -70}, {-130, -100}, {-150, -150}, 24), hair);
        break;
    case kSpiky: c.Polygon(Cap(Fringe(5, -34, 12, -6, 40), 40), paint); break;
    case kPonytail: c.Polygon(Cap(Fringe(4, -30, 8, -16, 52), 52), paint); break;
    case kKnightBob: {
        // Roots at -6 and rounded tips at 2 leave almost no gaps, which gives a nearly straight
        // cut fringe.
        c.Polygon(Cap(Fringe(10, -6, 2, 0, 20, 0.6f), 20), paint);
        for (const float side : {-1.0f, 1.0f}) {
            const Points panel{{side * 110, -10}, {side * 118, 92}, {side * 84, 96}, {side * 90, 10}};
            c.Polygon(panel, HairPaint(hair, -10, 96));
        }
        break;
    }
    case kBandana: {
        c.Polygon(Cap(Fringe(5, -20, 10, 6, 40), 40), paint);
        const Color cloth = Hex(0xD8343A);
        // The cloth is painted over the upper part of the hair cap, so only the fringe below the
        // band stays visible.
        Points top = ShapePoints::Arc({0, -2}, {112, 106}, 190, 350, 20);
        c.Polygon(top, cloth);
        Band(c, -52, 26, Shade(cloth, -0.1f));
        for (const Vec2 dot : {Vec2{-50, -72}, Vec2{0, -88}, Vec2{50, -72}, Vec2{-20, -50}, Vec2{30, -56}}) c.Circle(dot, 5, WithAlpha(Color::White(), 0.85f));
        c.Circle({100, -28}, 14, Shade(cloth, -0.2f));
        break;
    }
    case kGoldenWaves: {
        // Two locks have a single root between them at x 0, which makes a centre parting.
        c.Polygon(Cap(Fringe(2, -44, -4, 0, 60, 0.5f), 60), paint);
        for (const float side : {-1.0f, 1.0f}) {
            Points lock;
            // The outer edge goes down in steps of 18 and the inner edge comes back up in steps of
            // 16, so the lock ends in a slanted tip between y 148 and 164.
            for (int i = 0; i <= 8; ++i) lock.push_back({side * (100 + 10 * std::sin(static_cast<float>(i))), 20 + static_cast<float>(i) * 18});
            for (int i = 8; i >= 0; --i) lock.push_back({side * (78 + 10 * std::sin(static_cast<float>(i) + 0.5f)), 20 + static_cast<float>(i) * 16});
            c.Polygon(lock, HairPaint(hair, 20, 170));
        }
        break;
    }
    case kFlame: c.Polygon(Cap(Fringe(6, -32, 14, 10, 44), 44), Paint::Linear({0, -110}, Hex(0xFF8A3A), {0, 30}, hair)); break;
    case kSlickBack: {
        // The angle falls from 0 to -180, which takes the arc over the forehead from right to
        // left, as Cap expects.
        Points hairline = ShapePoints::Arc({0, 30}, {108, 86}, 0, -180, 20);
        c.Polygon(Cap(hairline, 30), paint);
        c.Polygon(Lock({10, -50}, {30, -10}, {14, 20}, 12), hair);
        break;
    }
    case kGalaxyBraid: {
        c.Polygon(Cap(Fringe(5, -28, 8, 10, 50), 50), paint);
        // The braid is seven ellipses 25 units apart and 36 high, so each overlaps the one before.
        // Each has its own gradient, from 20 above to 20 below its centre, which keeps the links
        // distinct.
        for (int i = 0; i < 7; ++i) {
            const float t = static_cast<float>(i) / 6;
            c.Ellipse({-96 - 18 * t, 60 + 150 * t}, {22 - 6 * t, 18}, HairPaint(hair, 40 + 150 * t, 80 + 150 * t));
        }
        c.Circle({-114, 234}, 9, Hex(0xFFD84A));
        StarSpeckles(c, {{-40, -70}, {60, -50}, {-100, 120}, {20, -20}}, Hex(0xFFF4B0));
        break;
    }
    case kTwinTails: {
        c.Polygon(Cap(Fringe(6, -26, 10, 0, 40), 40), paint);
        for (const float side : {-1.0f, 1.0f}) c.Polygon(ShapePoints::Star({side * 84, -70}, 16, 7, 5), Hex(0xFFE35A));
        break;
    }
    case kCommander: {
        // This uneven hairline is written by hand but keeps the right-to-left order of Fringe.
        Points hairline{{108, 20}, {96, 24}, {60, -10}, {20, -26}, {-40, -36}, {-90, -20}, {-108, 10}};
        c.Polygon(Cap(hairline, 20), paint);
        c.Polygon(Lock({-70, -80}, {40, -90}, {96, 30}, 56), HairPaint(hair, -100, 30));
        break;
    }
    case kPrince: {
        c.Polygon(Cap(Fringe(3, -40, 0, 16, 80), 80), paint);
        Band(c, -60, 12, Hex(0xF0C040));
        c.Polygon(ShapePoints::Regular({0, -62}, 9, 4, -90), Hex(0x4A9CFF));
        break;
    }
    case kRainbow: c.Polygon(Cap(Fringe(6, -26, 10, 0, 44, 0.4f), 44), paint); break;
    case kLegend: {
        // The larger radius of 118 makes this cap fuller than the default 110.
        c.Polygon(Cap(Fringe(5, -34, 8, -8, 56), 56, 118), Paint::Linear({0, -110}, Shade(hair, 0.2f), {0, 60}, Hex(0xE8B84A)));
        Band(c, -46, 16, Hex(0x2A5AC8));
        c.Polygon(ShapePoints::Regular({0, -50}, 11, 6, -90), Hex(0xFF4A6A));
        break;
    }
    default: break;
    }
    Shine(c, hair);
    if (style == kRainbow)
        c.Inside([](ArtCanvas& s) {
            const std::uint32_t bands[] = {0xFF6A6A, 0xFFB04A, 0xFFF06A, 0x7AE07A, 0x6AB8FF, 0xB08AFF};
            for (int i = 0; i < 6; ++i) s.Rectangle({-200, -130 + static_cast<float>(i) * 30, 400, 30}, WithAlpha(Hex(bands[i]), 0.55f));
        });
}

} // namespace

// The value has to stay above the real outline: the spikes peak near 279, the flame tips near 170.
float TopReach(int style) { return style == kSpiky ? 290.0f : 200.0f; }

// Out-of-range styles take the nearest end, so -1 gives style 0 and 20 gives style 15, the same as
// in the draw functions.
Color Colour(int style) { return Hex(kColours[static_cast<std::size_t>(std::clamp(style, 0, kStyleCount - 1))]); }

void DrawBack(ArtCanvas& canvas, int style) { Back(canvas, std::clamp(style, 0, kStyleCount - 1)); }

void DrawFront(ArtCanvas& canvas, int style) { Front(canvas, std::clamp(style, 0, kStyleCount - 1)); }

} // namespace game::ChibiHair
