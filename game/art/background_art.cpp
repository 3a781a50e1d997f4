/*
 * Paints backdrops in code: a themed battlefield for each stage number, a boss arena, two
 * patterned full screens and a logo screen. Draw picks the painter from the path, and the painter
 * fills a canvas from back to front, so later shapes cover earlier ones. Battlefields combine a
 * row of kThemes with the sky, far and ground helpers, which all pull from one Scatter; the order
 * of those calls therefore decides the layout as well as what covers what. Nothing is kept between
 * calls.
 */
#include "game/art/background_art.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "engine/render/sprite_provider.h"
#include "game/art/art_canvas.h"
#include "game/art/art_color.h"
#include "game/art/art_path.h"
#include "game/art/art_paths.h"
#include "game/art/shape_points.h"

namespace game::BackgroundArt {

namespace {

using engine::Color;
using engine::Paint;
using engine::Vec2;
using ArtColor::Hex;
using ArtColor::Shade;
using ArtColor::WithAlpha;
using Points = ShapePoints::Points;

// Drawn at half the size on screen; designs use screen units.
constexpr float kHalf = 0.5f;
// Counts canvas pixels, after the halving: a 720 unit design is 360 pixels wide and so spans 360 /
// 50 = 7.2 units.
constexpr float kPixelsPerUnit = 50;

enum class Sky { Sun, Sunset, Moon, Stars, Clouds, Glow };
enum class Far { Hills, Mountains, Trees, Dunes, Spires, Castle, Crystals, Islands, Volcano };
enum class Ground { Grass, Flowers, Leaves, Sand, Graves, Swamp, Stones, Snow, Lava, Crystals, Cloud };

// `far` and `near` tint the two skyline layers. `groundTop` also supplies the shade for grass,
// some leaves, sand ripples and stones, so changing it recolours those props too.
struct Theme {
    std::uint32_t skyTop, skyBottom, far, near, groundTop, groundBottom;
    Sky sky;
    Far farShape;
    Ground ground;
};

// Row order is the stage number less one. A row too many does not compile, but a row too few does:
// it would be zero-filled, giving black colours with the first enumerator of each enum, Sun, Hills
// and Grass.
constexpr std::array<Theme, ArtPaths::kStageBackgroundCount> kThemes{{
    {0x6AB8F0, 0xC8ECFF, 0x8AC87A, 0x5AA84A, 0x7AC85A, 0x4A9A3A, Sky::Sun, Far::Hills, Ground::Grass},          // 1 meadow
    {0x7AC0F8, 0xE8F4FF, 0x9AD08A, 0x6AB85A, 0x8AD06A, 0x5AA848, Sky::Clouds, Far::Hills, Ground::Flowers},     // 2 flower field
    {0x5AA8E0, 0xB8E0F8, 0x4A8A5A, 0x2E6A3A, 0x6AB04A, 0x3E8A32, Sky::Sun, Far::Trees, Ground::Grass},          // 3 forest edge
    {0x5AB0F0, 0xD0F0FF, 0x7AA8C8, 0x5A9A6A, 0x9AD87A, 0x5AA850, Sky::Clouds, Far::Mountains, Ground::Flowers}, // 4 lake shore
    {0xF08A5A, 0xFFD8A0, 0xC86A6A, 0x8A4A5A, 0xA89A4A, 0x6A7A3A, Sky::Sunset, Far::Hills, Ground::Grass},       // 5 sunset hills
    {0x2A4A5A, 0x6A9A8A, 0x2A4A3A, 0x1E3428, 0x4A6A3A, 0x2A4428, Sky::Glow, Far::Trees, Ground::Leaves},        // 6 dark forest
    {0x8AB0D8, 0xE0E8F4, 0x8A94A8, 0x6A7488, 0x9A9A7A, 0x6A6A52, Sky::Clouds, Far::Mountains, Ground::Stones},  // 7 mountain pass
    {0xF0B07A, 0xFFE8C0, 0xD0843A, 0xA85A2A, 0xC8A050, 0x8A6A30, Sky::Sun, Far::Trees, Ground::Leaves},         // 8 autumn woods
    {0xF0A070, 0xFFE0B0, 0xC8643A, 0xA04A2A, 0xD88A4A, 0xA85A2A, Sky::Sun, Far::Spires, Ground::Stones},        // 9 red canyon
    {0xF0C870, 0xFFF0C0, 0xE8B860, 0xD09A48, 0xF0D08A, 0xD8A860, Sky::Sun, Far::Dunes, Ground::Sand},           // 10 desert
    {0x1E2244, 0x4A4A7A, 0x2A2A48, 0x1A1A30, 0x3A4A3A, 0x22302A, Sky::Moon, Far::Castle, Ground::Graves},       // 11 graveyard
    {0x2A3A3A, 0x5A7A6A, 0x2A4038, 0x1A2A24, 0x3A5A40, 0x24382A, Sky::Glow, Far::Trees, Ground::Swamp},         // 12 haunted swamp
    {0x4A4A6A, 0x9A8AA8, 0x5A5670, 0x3A3A50, 0x7A7A7A, 0x4A4A52, Sky::Moon, Far::Castle, Ground::Stones},       // 13 ruined castle
    {0x14141E, 0x3A3444, 0x3A3444, 0x2A2430, 0x4A4250, 0x2A2430, Sky::Glow, Far::Spires, Ground::Stones},       // 14 crypt cave
    {0x2A3A6A, 0x8AA8D8, 0xC8D8F0, 0x9AB0D0, 0xF4F8FF, 0xC8D8EC, Sky::Stars, Far::Mountains, Ground::Snow},     // 15 snowfield night
    {0x5A2A2A, 0xE0703A, 0x4A2A2A, 0x2A1A1A, 0x4A3030, 0x2A1A1A, Sky::Glow, Far::Volcano, Ground::Lava},        // 16 volcano
    {0x2A1414, 0x7A2A1E, 0x4A2020, 0x301414, 0x5A2A22, 0x2A1212, Sky::Glow, Far::Spires, Ground::Lava},         // 17 lava cave
    {0x1E1A44, 0x4A3A8A, 0x3A3A8A, 0x2A2A6A, 0x4A4A8A, 0x2A2A5A, Sky::Stars, Far::Crystals, Ground::Crystals},  // 18 crystal cavern
    {0x7AC8FF, 0xF0FAFF, 0xFFFFFF, 0xB8D8F0, 0xF4FAFF, 0xC8E0F4, Sky::Sun, Far::Islands, Ground::Cloud},        // 19 sky islands
    {0x3A0A14, 0xA02A2A, 0x2A0A10, 0x14060A, 0x3A1A1E, 0x1E0A0E, Sky::Moon, Far::Castle, Ground::Lava},         // 20 demon castle
}};

// A small deterministic sequence for scattering props.
class Scatter {
public:
    // Unsigned arithmetic wraps, which spreads neighbouring seeds such as stages 1 and 2 far
    // apart. The added 1 gives seed 0 a nonzero start.
    explicit Scatter(std::uint32_t seed) : _state(seed * 2654435761u + 1) {}
    float Next(float lo, float hi) {
        // Each call advances the state, so adding or removing one draw moves everything scattered
        // after it. The low 8 bits are dropped; the 24 left fit a float exactly and give a
        // fraction from 0 to just under 1, which is then stretched over lo to hi.
        _state = _state * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(_state >> 8) / static_cast<float>(1u << 24);
    }

private:
    std::uint32_t _state;
};

void DrawSky(ArtCanvas& c, const Theme& t, float horizon, Scatter& rnd) {
    // Positions are in design units on a 720 wide picture. What reaches below the horizon is
    // painted over later: the sunset disc is centred at 430 - 40 = 390 with radius 80, so its part
    // from 430 to 470 vanishes under the ground.
    switch (t.sky) {
    case Sky::Sun:
        c.Glow({560, 140}, 160, WithAlpha(Hex(0xFFF8D0), 0.8f));
        c.Circle({560, 140}, 52, Hex(0xFFF4B0));
        break;
    case Sky::Sunset:
        c.Glow({360, horizon}, 360, WithAlpha(Hex(0xFFE07A), 0.8f));
        c.Circle({360, horizon - 40}, 80, Hex(0xFFD87A));
        break;
    case Sky::Moon:
        c.Glow({540, 130}, 140, WithAlpha(Hex(0xE8E8FF), 0.45f));
        c.Circle({540, 130}, 46, Hex(0xF4F0E0));
        // A slightly smaller disc close to the sky colour, shifted up and left, covers most of the
        // moon and leaves a crescent at the lower right. The case then falls through so that
        // moonlit skies get stars as well.
        c.Circle({522, 118}, 44, Shade(Hex(t.skyTop), 0.05f));
        [[fallthrough]];
    case Sky::Stars:
        for (int i = 0; i < 40; ++i) c.Circle({rnd.Next(0, 720), rnd.Next(0, horizon * 0.8f)}, rnd.Next(1.5f, 3.5f), WithAlpha(Color::White(), rnd.Next(0.4f, 0.9f)));
        break;
    case Sky::Clouds: break;
    case Sky::Glow: c.Glow({360, horizon}, 420, WithAlpha(Shade(Hex(t.skyBottom), 0.3f), 0.6f)); break;
    }
    // Clouds has an empty case above because its puffs come from this loop, which Sun and Sunset
    // share. It runs after the switch, so clouds may drift across the sun.
    if (t.sky == Sky::Sun || t.sky == Sky::Clouds || t.sky == Sky::Sunset)
        for (int i = 0; i < 4; ++i) {
            const Vec2 at{rnd.Next(40, 680), rnd.Next(60, horizon * 0.6f)};
            // One factor scales both the spacing and the radii, keeping the three circles
            // overlapped at any size: at 1.3 the outer ones sit 52 away with radii of about 34 and
            // 36, against 47 in the middle.
            const float s = rnd.Next(0.7f, 1.3f);
            for (const auto& [dx, r] : {std::pair{-40.0f, 26.0f}, std::pair{0.0f, 36.0f}, std::pair{40.0f, 28.0f}})
                c.Circle(at + Vec2{dx * s, 0}, r * s, WithAlpha(Color::White(), 0.85f));
        }
}

// A skyline of shapes along `base`, `height` tall.
void DrawFar(ArtCanvas& c, Far shape, float base, float height, Color colour, Scatter& rnd) {
    // `height` is nominal, and some shapes pass it. At 170 the volcano's rim stands 1.2 * 170 =
    // 204 above the base and the castle's roof tips 170 + 50 = 220. Leave room for that when
    // choosing base and height.
    switch (shape) {
    case Far::Hills:
    case Far::Dunes:
        // Neighbours are 180 apart and shift by up to 30 each, so at most 240 separates them,
        // while each reaches at least 140 sideways. They always overlap and the ridge has no gaps.
        for (int i = 0; i <= 4; ++i) {
            const float x = static_cast<float>(i) * 180;
            c.Ellipse({x + rnd.Next(-30, 30), base}, {rnd.Next(140, 220), height * rnd.Next(0.5f, 1.0f)}, colour);
        }
        // The ellipses are centred on the base line, so their lower halves curve away beneath it;
        // this band fills the notches left there.
        c.Rectangle({0, base, 720, 60}, colour);
        return;
    case Far::Mountains:
    case Far::Spires:
    case Far::Volcano: {
        // Peaks share the width evenly: five mountains get 144 units each and, at 150 to either
        // side, overlap heavily, while nine spires get 80 each and stand nearly apart. The lone
        // volcano has fixed place and size and takes no numbers from `rnd`.
        const int peaks = shape == Far::Spires ? 9 : shape == Far::Volcano ? 1 : 5;
        for (int i = 0; i < peaks; ++i) {
            const float x = shape == Far::Volcano ? 360 : (static_cast<float>(i) + 0.5f) * 720 / static_cast<float>(peaks) + rnd.Next(-30, 30);
            const float w = shape == Far::Spires ? 40 : shape == Far::Volcano ? 300 : 150;
            const float h = height * (shape == Far::Volcano ? 1.2f : rnd.Next(0.6f, 1.0f));
            if (shape == Far::Volcano) {
                // The feet go 10 below the base, so in the near layer, whose base is the horizon,
                // the ground covers the bottom edge.
                c.Polygon(Points{{x - w, base + 10}, {x - 50, base - h}, {x + 50, base - h}, {x + w, base + 10}}, colour);
                c.Glow({x, base - h}, 90, WithAlpha(Hex(0xFF8A2A), 0.8f));
                c.Polygon(Points{{x - 40, base - h + 4}, {x + 40, base - h + 4}, {x + 20, base - h + 60}, {x - 14, base - h + 80}}, Hex(0xFF7A2A));
            } else {
                c.Polygon(Points{{x - w, base + 10}, {x, base - h}, {x + w, base + 10}}, colour);
                // The snow cap's outer corners sit a quarter of the way down, where the slope is
                // about a quarter of `w` from the centre, so they follow the sides. The middle
                // point hangs lower, at 0.68 of the height. Changing one 0.25 or 0.75 alone would
                // pull the snow off the slopes.
                if (shape == Far::Mountains) c.Polygon(Points{{x - w * 0.25f, base - h * 0.75f}, {x, base - h}, {x + w * 0.25f, base - h * 0.75f}, {x, base - h * 0.68f}}, WithAlpha(Color::White(), 0.85f));
            }
        }
        break;
    }
    case Far::Trees:
        for (int i = 0; i < 14; ++i) {
            const float x = static_cast<float>(i) * 54 + rnd.Next(-10, 10), h = height * rnd.Next(0.6f, 1.0f);
            c.Polygon(Points{{x - 34, base + 10}, {x, base - h}, {x + 34, base + 10}}, colour);
            c.Polygon(Points{{x - 28, base - h * 0.4f}, {x, base - h * 1.15f}, {x + 28, base - h * 0.4f}}, colour);
        }
        break;
    case Far::Castle: {
        // Nothing here is random: the castle stands at the same x in every picture and only its
        // height varies. The wall is 0.6 of the height, and the windows fall in the gaps between
        // the towers, so moving a tower can hide one.
        c.Rectangle({200, base - height * 0.6f, 320, height * 0.6f + 20}, colour);
        for (const float x : {200.0f, 300.0f, 420.0f, 500.0f}) {
            c.Rectangle({x - 20, base - height, 40, height}, colour);
            c.Polygon(Points{{x - 28, base - height}, {x, base - height - 50}, {x + 28, base - height}}, colour);
        }
        for (const float x : {250.0f, 360.0f, 470.0f}) c.Rectangle({x - 6, base - height * 0.4f, 12, 20}, WithAlpha(Hex(0xFFD87A), 0.8f));
        break;
    }
    case Far::Crystals:
        for (int i = 0; i < 8; ++i) {
            const float x = static_cast<float>(i) * 95 + rnd.Next(0, 40), h = height * rnd.Next(0.5f, 1.1f);
            // The shoulders lie a fixed 24 under the tip. The shortest crystal, 90 * 0.5 = 45 in
            // the near layer, still has them 21 above the base; a much smaller height would fold
            // the outline over itself.
            c.Polygon(Points{{x - 24, base + 10}, {x - 24, base - h + 24}, {x, base - h}, {x + 24, base - h + 24}, {x + 24, base + 10}},
                      Paint::Linear({x - 24, 0}, Shade(colour, 0.4f), {x + 24, 0}, Shade(colour, -0.2f)));
            c.Glow({x, base - h * 0.5f}, 60, WithAlpha(Hex(0x9AE8FF), 0.35f));
        }
        break;
    case Far::Islands:
        for (int i = 0; i < 3; ++i) {
            const Vec2 at{120 + static_cast<float>(i) * 240, base - height * rnd.Next(0.3f, 0.9f)};
            // Islands keep fixed earth and grass colours and ignore `colour`, so a theme's `far`
            // value has no effect on them.
            c.Polygon(Points{at + Vec2{-80, 0}, at + Vec2{80, 0}, at + Vec2{20, 70}, at + Vec2{-10, 90}}, Hex(0x8A6A4A));
            c.Ellipse(at, {84, 16}, Hex(0x6AC85A));
        }
        return;
    }
}

void DrawGroundProps(ArtCanvas& c, const Theme& t, float horizon, Scatter& rnd) {
    const Color top = Hex(t.groundTop);
    switch (t.ground) {
    case Ground::Grass:
    case Ground::Flowers:
        for (int i = 0; i < 40; ++i) {
            const Vec2 at{rnd.Next(0, 720), rnd.Next(horizon + 20, 720)};
            // Fakes depth: a tuft just under the horizon at y 450 is drawn at about 0.66 of its
            // size, one at the bottom edge at about 1.4. Only the offsets are multiplied, never
            // the position.
            const float s = 0.6f + (at.y - horizon) / 360;
            c.Polygon(Points{at + Vec2{-6, 0} * s, at + Vec2{-2, -16} * s, at + Vec2{0, -4} * s, at + Vec2{4, -18} * s, at + Vec2{6, 0} * s}, Shade(top, -0.2f));
            if (t.ground == Ground::Flowers && i % 2 == 0) {
                // Only even `i` gets here. Multiples of 4 are pink, and of the rest those
                // divisible by 3 (6, 18 and 30) are yellow; the others are white. Swapping the
                // tests would turn 0, 12, 24 and 36 yellow.
                const Color petal = i % 4 == 0 ? Hex(0xFF8AC0) : i % 3 == 0 ? Hex(0xFFF07A) : Hex(0xFFFFFF);
                c.Circle(at + Vec2{8, -14} * s, 6 * s, petal);
                c.Circle(at + Vec2{8, -14} * s, 2.5f * s, Hex(0xF0A020));
            }
        }
        break;
    case Ground::Leaves:
        for (int i = 0; i < 36; ++i)
            c.Ellipse({rnd.Next(0, 720), rnd.Next(horizon + 20, 720)}, {rnd.Next(5, 10), rnd.Next(3, 5)},
                      i % 2 == 0 ? Hex(0xE08A3A) : Shade(top, -0.25f));
        break;
    case Ground::Sand:
        for (int i = 0; i < 6; ++i)
            c.Polyline(ShapePoints::Arc({rnd.Next(0, 720), rnd.Next(horizon + 40, 700)}, {rnd.Next(60, 120), 12}, 200, 340, 10), 3, Shade(top, 0.25f));
        c.Polygon(Points{{600, 640}, {612, 560}, {624, 640}}, Hex(0x5A9A4A));
        break;
    case Ground::Graves:
        for (int i = 0; i < 6; ++i) {
            // Columns are 120 apart with a shift of 20 at most, so centres stay at least 80 apart
            // and the 36 wide stones cannot overlap.
            const Vec2 at{40 + static_cast<float>(i) * 120 + rnd.Next(-20, 20), horizon + rnd.Next(30, 90)};
            c.RoundRect({at.x - 18, at.y - 44, 36, 48}, 14, Hex(0x7A7A8A));
            c.Rectangle({at.x - 3, at.y - 36, 6, 20}, Hex(0x4A4A5A));
            c.Rectangle({at.x - 10, at.y - 30, 20, 5}, Hex(0x4A4A5A));
        }
        break;
    case Ground::Swamp:
        for (int i = 0; i < 5; ++i) c.Ellipse({rnd.Next(40, 680), rnd.Next(horizon + 40, 700)}, {rnd.Next(50, 110), rnd.Next(10, 22)}, WithAlpha(Hex(0x2A5A4A), 0.8f));
        for (int i = 0; i < 10; ++i) c.Circle({rnd.Next(0, 720), rnd.Next(horizon, 700)}, 5, WithAlpha(Hex(0xB8FF9A), 0.45f));
        break;
    case Ground::Stones:
        for (int i = 0; i < 14; ++i) c.Ellipse({rnd.Next(0, 720), rnd.Next(horizon + 20, 710)}, {rnd.Next(10, 26), rnd.Next(6, 12)}, Shade(top, -0.22f));
        break;
    case Ground::Snow:
        // Flakes cover the full height, not just the ground. As the props are painted last, they
        // fall in front of the sky and mountains too.
        for (int i = 0; i < 60; ++i) c.Circle({rnd.Next(0, 720), rnd.Next(0, 720)}, rnd.Next(1.5f, 4), WithAlpha(Color::White(), 0.8f));
        break;
    case Ground::Lava:
        for (int i = 0; i < 5; ++i) {
            const Vec2 at{rnd.Next(0, 720), rnd.Next(horizon + 40, 700)};
            // The glow goes down first so that the bright crack stays sharp on top of it.
            c.Glow(at, 70, WithAlpha(Hex(0xFF6A1E), 0.6f));
            c.Polyline(Points{at + Vec2{-50, 0}, at + Vec2{-10, -8}, at + Vec2{20, 4}, at + Vec2{60, -4}}, 5, Hex(0xFFB040));
        }
        break;
    case Ground::Crystals:
        for (int i = 0; i < 8; ++i) {
            const Vec2 at{rnd.Next(0, 720), rnd.Next(horizon + 30, 700)};
            c.Polygon(Points{at + Vec2{-10, 0}, at + Vec2{0, -30}, at + Vec2{10, 0}}, Hex(0x9AE8FF));
        }
        break;
    case Ground::Cloud:
        // Puffs sit up to 30 below the horizon with a radius of at least 40, so each rises 10 or
        // more above it and breaks up the straight edge of the ground.
        for (int i = 0; i < 8; ++i) c.Circle({static_cast<float>(i) * 100 + rnd.Next(0, 40), horizon + rnd.Next(0, 30)}, rnd.Next(40, 70), Color::White());
        break;
    }
}

ArtCanvas Battlefield(const Theme& t, std::uint32_t seed) {
    ArtCanvas c(360, 360);
    c.SetTransform(engine::Affine2D::Scaling({kHalf, kHalf}));
    Scatter rnd(seed);
    const float horizon = 430;
    // Gradient rows are canvas pixels and ignore the half scale, unlike the shapes. The ground
    // starts at 430 * 0.5 = 215, so sky rows up to 216 leave no bare row between them; moving the
    // horizon means changing 216 as well.
    c.GradientRows(0, 216, Hex(t.skyTop), Hex(t.skyBottom));
    DrawSky(c, t, horizon, rnd);
    DrawFar(c, t.farShape, horizon - 30, 170, WithAlpha(Shade(Hex(t.far), 0.15f), 0.85f), rnd);
    // Castle, volcano and islands stand at fixed x, so a second pass would put a smaller copy
    // right in front of the first. Hills take their place in the near layer; other shapes repeat
    // lower and in the `near` colour.
    DrawFar(c, t.farShape == Far::Castle || t.farShape == Far::Volcano || t.farShape == Far::Islands ? Far::Hills : t.farShape, horizon, 90,
            Hex(t.near), rnd);
    c.GradientRows(static_cast<int>(horizon * kHalf), 360, Hex(t.groundTop), Hex(t.groundBottom));
    // The strip the fighters stand on.
    c.Ellipse({360, 600}, {420, 60}, WithAlpha(Shade(Hex(t.groundTop), 0.12f), 0.6f));
    DrawGroundProps(c, t, horizon, rnd);
    return c;
}

ArtCanvas BossArena() {
    ArtCanvas c(360, 360);
    c.SetTransform(engine::Affine2D::Scaling({kHalf, kHalf}));
    c.GradientRows(0, 360, Hex(0x2A0A1E), Hex(0x6A1A2A));
    c.Glow({360, 300}, 380, WithAlpha(Hex(0xFF5A3A), 0.45f));
    // The pillars end at y 500, and the floor painted afterwards from 480 hides their feet.
    // Drawing the floor first would leave them standing on top of it.
    for (const float x : {80.0f, 240.0f, 480.0f, 640.0f}) {
        c.Rectangle({x - 34, 120, 68, 380}, Paint::Linear({x - 34, 0}, Hex(0x5A4A5A), {x + 34, 0}, Hex(0x2A1E2A)));
        c.Rectangle({x - 44, 110, 88, 24}, Hex(0x6A5A6A));
        c.Glow({x, 200}, 40, WithAlpha(Hex(0xFF9A3A), 0.8f));
    }
    c.Rectangle({0, 480, 720, 240}, Paint::Linear({0, 480}, Hex(0x4A3A44), {0, 720}, Hex(0x1E141A)));
    // Floor seams are 100 apart at the back and 140 at the front, which gives perspective: the
    // first runs from x 0 to -130, the fourth from 300 to 290, the last from 700 to 850.
    for (int i = 0; i < 8; ++i) c.Line({static_cast<float>(i) * 100, 480}, {static_cast<float>(i) * 140 - 130, 720}, 3, WithAlpha(Color::Black(), 0.3f));
    c.Ellipse({360, 600}, {300, 50}, WithAlpha(Hex(0xFF3A3A), 0.25f));
    return c;
}

ArtCanvas FullScreen(std::uint32_t top, std::uint32_t bottom, std::uint32_t pattern, std::uint32_t seed) {
    ArtCanvas c(360, 640);
    c.SetTransform(engine::Affine2D::Scaling({kHalf, kHalf}));
    c.GradientRows(0, 640, Hex(top), Hex(bottom));
    Scatter rnd(seed);
    for (int i = 0; i < 24; ++i) {
        // Centres range over 720 by 1280 design units, the doubled canvas size, so shapes near a
        // border may reach past it. Every third one is a four-pointed star, 8 of 24, and the rest
        // are rounded squares.
        const Vec2 at{rnd.Next(0, 720), rnd.Next(0, 1280)};
        const float r = rnd.Next(20, 60);
        if (i % 3 == 0) c.Polygon(ShapePoints::Star(at, r, r * 0.4f, 4), WithAlpha(Hex(pattern), 0.18f));
        else c.RoundRect({at.x - r, at.y - r, 2 * r, 2 * r}, r * 0.3f, WithAlpha(Hex(pattern), 0.12f));
    }
    return c;
}

ArtCanvas LogoScreen() {
    ArtCanvas c(360, 640);
    c.SetTransform(engine::Affine2D::Scaling({kHalf, kHalf}));
    c.GradientRows(0, 640, Hex(0x5AA8F0), Hex(0xFFE0B0));
    Scatter rnd(7);
    for (int i = 0; i < 6; ++i) {
        const Vec2 at{rnd.Next(0, 720), rnd.Next(100, 700)};
        for (const auto& [dx, r] : {std::pair{-50.0f, 34.0f}, std::pair{0.0f, 46.0f}, std::pair{50.0f, 36.0f}}) c.Circle(at + Vec2{dx, 0}, r, WithAlpha(Color::White(), 0.85f));
    }
    // The castle's roof tips reach 1000 - 260 - 50 = 690, just into the cloud range, so it is
    // drawn after the clouds. The hills follow to overlap its foot, and the meadow begins at their
    // base line, 1060.
    DrawFar(c, Far::Castle, 1000, 260, Hex(0x6A7AB0), rnd);
    DrawFar(c, Far::Hills, 1060, 120, Hex(0x6AB85A), rnd);
    c.Rectangle({0, 1060, 720, 220}, Paint::Linear({0, 1060}, Hex(0x5AA84A), {0, 1280}, Hex(0x3A8A32)));
    return c;
}

} // namespace

std::optional<engine::SpriteArt> Draw(std::string_view path) {
    // The table is indexed with no further check, so this relies on the bounds 1 and
    // kStageBackgroundCount passed here. The number also seeds the scatter, so stages with the
    // same shapes still get their own layout.
    if (const std::optional<int> stage = ArtPath::Number(path, "Background/Stage_", "", 1, ArtPaths::kStageBackgroundCount)) {
        ArtCanvas c = Battlefield(kThemes[static_cast<std::size_t>(*stage - 1)], static_cast<std::uint32_t>(*stage));
        return c.Finish({0.5f, 0.5f}, {}, kPixelsPerUnit);
    }
    std::optional<ArtCanvas> canvas;
    if (path == ArtPaths::kBackgroundBoss) canvas = BossArena();
    else if (path == ArtPaths::kBackgroundPuzzle) canvas = FullScreen(0x2A2A6A, 0x6A3A9A, 0xFFFFFF, 3);
    else if (path == ArtPaths::kBackgroundMenu) canvas = FullScreen(0xFFE8C8, 0xF0C8A0, 0xFFFFFF, 5);
    else if (path == ArtPaths::kBackgroundLogo) canvas = LogoScreen();
    // A path under the prefix that matches no stage and no named screen yields nothing rather than
    // a blank picture.
    if (!canvas) return std::nullopt;
    return canvas->Finish({0.5f, 0.5f}, {}, kPixelsPerUnit);
}

// Draw compares whole paths, "Background/" included, so the prefix here and the one in the stage
// pattern must change together.
void Register() { engine::SpriteProvider::RegisterPrefix("Background/", Draw); }

} // namespace game::BackgroundArt
