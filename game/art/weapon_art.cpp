/*
 * Paints a weapon for a level out of vector shapes and turns it into icon and world sprites. The
 * look table gives a kind and colours; Draw picks the painter for the kind, then adds surface
 * marks, the ink outline, loose sparks and finally the aura behind. That order matters, since the
 * outline rings whatever is already on the canvas. The painters share one frame with x = 0 as the
 * axis and y growing downwards, so the tip has negative y. Icon and WorldSprite read the level
 * from the path and go through DrawDiagonal, which draws on a larger work canvas and scales the
 * result to fit.
 */
#include "game/art/weapon_art.h"

#include <algorithm>
#include <vector>

#include "engine/render/sprite_provider.h"
#include "game/art/art_color.h"
#include "game/art/art_path.h"
#include "game/art/art_paths.h"
#include "game/art/shape_points.h"
#include "game/art/weapon_looks.h"

namespace game::WeaponArt {

namespace {

using engine::Color;
using engine::Paint;
using engine::Vec2;
using ArtColor::Hex;
using ArtColor::Shade;
using ArtColor::WithAlpha;
using Points = ShapePoints::Points;

// The look of one weapon with its colours already converted, handed by const reference to the
// painters. `decor` is a set of bits, so several decorations can be combined. `band` counts from
// 0.
struct Palette {
    Color blade, trim, handle, glow;
    bool glowing;
    std::uint32_t decor;
    int band;
    bool Has(WeaponDecor d) const { return (decor & d) != 0; }
};

// A glow of 0 in the look table means no glow, so black cannot serve as a glow colour. The band is
// zero-based: levels 1 to 5 give 0 and level 16 gives 3.
Palette PaletteOf(const WeaponLook& look, int level) {
    return {Hex(look.blade), Hex(look.trim), Hex(look.handle), Hex(look.glow), look.glow != 0, look.decor, WeaponLooks::Band(level)};
}

// Light from the upper left: the left side of each part is lighter.
Paint SideLit(Color colour, float halfWidth) {
    // The gradient is fixed to the weapon's axis and not to the part being filled. It runs from
    // -halfWidth to halfWidth around x = 0, so it suits parts centred there, with halfWidth close
    // to their real half width.
    return Paint::Linear({-halfWidth, 0}, Shade(colour, 0.35f), {halfWidth, 0}, Shade(colour, -0.2f));
}

void Shaft(ArtCanvas& c, float top, float bottom, float width, Color colour) {
    c.Line({0, top}, {0, bottom}, width, SideLit(colour, width * 0.5f));
}

void Grip(ArtCanvas& c, float top, float bottom, float halfWidth, Color colour) {
    c.RoundRect({-halfWidth, top, halfWidth * 2, bottom - top}, halfWidth * 0.6f, SideLit(colour, halfWidth));
    // Slanted wraps every 4 units, each falling 2 units from left to right. A sword grip from 20
    // to 38 gets them at 23, 27, 31 and 35; stopping before bottom - 1 keeps the last one from
    // hanging off the end.
    for (float y = top + 3; y < bottom - 1; y += 4)
        c.Line({-halfWidth, y}, {halfWidth, y + 2}, 1.2f, WithAlpha(Shade(colour, -0.45f), 0.8f));
}

// The white spot moves up and to the left by 35% of the radius, in keeping with the light
// direction. For radius 5 that is an offset of 1.75 and a spot of radius 1.5.
void Gem(ArtCanvas& c, Vec2 centre, float radius, Color colour) {
    c.RadialCircle(centre, radius, Shade(colour, 0.55f), Shade(colour, -0.25f));
    c.Circle(centre + Vec2{-radius * 0.35f, -radius * 0.35f}, radius * 0.3f, WithAlpha(Color::White(), 0.85f));
}

void Pommel(ArtCanvas& c, float y, float radius, const Palette& p) {
    c.Circle({0, y}, radius, SideLit(p.trim, radius));
    if (p.glowing) Gem(c, {0, y}, radius * 0.55f, p.glow);
}

// The crown takes precedence over the clock, and both return early, so they skip the ordinary
// guard shapes and the small glow gem at the end.
void Guard(ArtCanvas& c, float y, float halfWidth, const Palette& p) {
    // The crown's gem is painted with the glow colour without testing `glowing`, so a look with a
    // crown needs a glow colour other than 0. The looks in the table that carry a crown have one.
    if (p.Has(kDecorCrown)) {
        const Points crown{{-halfWidth, y + 5}, {-halfWidth, y - 5}, {-halfWidth * 0.5f, y},  {0, y - 9},
                           {halfWidth * 0.5f, y}, {halfWidth, y - 5},  {halfWidth, y + 5}};
        c.Polygon(crown, SideLit(p.trim, halfWidth));
        Gem(c, {0, y + 1}, 3.2f, p.glow);
        return;
    }
    if (p.Has(kDecorClock)) {
        c.Rectangle({-halfWidth, y - 2.5f, halfWidth * 2, 5}, SideLit(p.trim, halfWidth));
        c.Circle({0, y}, 8, SideLit(p.trim, 8));
        c.Circle({0, y}, 6, Hex(0xFFF6E0));
        c.Line({0, y}, {0, y - 4.5f}, 1.2f, ArtColor::kInk);
        c.Line({0, y}, {3.2f, y + 1}, 1.2f, ArtColor::kInk);
        return;
    }
    // Winged guards from the fourth band on, and on the big blades.
    if (p.band >= 3 || halfWidth > 17) {
        const Points winged{{-halfWidth, y - 6}, {-halfWidth * 0.4f, y - 2}, {0, y - 4}, {halfWidth * 0.4f, y - 2},
                            {halfWidth, y - 6},  {halfWidth * 0.8f, y + 4},  {0, y + 5}, {-halfWidth * 0.8f, y + 4}};
        c.Polygon(winged, SideLit(p.trim, halfWidth));
    } else {
        c.RoundRect({-halfWidth, y - 3, halfWidth * 2, 6}, 3, SideLit(p.trim, halfWidth));
    }
    if (p.glowing) Gem(c, {0, y}, 2.8f, p.glow);
}

Points StraightBlade(float base, float tip, float halfWidth) {
    return {{-halfWidth, base}, {-halfWidth, tip + halfWidth * 1.8f}, {0, tip}, {halfWidth, tip + halfWidth * 1.8f}, {halfWidth, base}};
}

void Blade(ArtCanvas& c, const Points& outline, float halfWidth, Color colour) {
    c.Polygon(outline, SideLit(colour, halfWidth));
}

// Sword family: blade, guard, grip and pommel.
void Sword(ArtCanvas& c, const Palette& p, WeaponKind kind) {
    // These are the measures for the plain, curved and feather swords; the next lines replace them
    // for daggers and greatswords. The grip ends at 38 and the pommel below it reaches 47, which
    // keeps the whole weapon near the 100-unit frame.
    float base = 16, tip = -50, half = 7, guard = 17, gripEnd = 38;
    if (kind == WeaponKind::Dagger) base = 2, tip = -38, half = 6, guard = 13, gripEnd = 20;
    if (kind == WeaponKind::Greatsword) base = 12, tip = -54, half = 10.5f, guard = 22, gripEnd = 40;
    // This must come after the choices by kind, because it overrides them: a crowned greatsword
    // gets 18 instead of 22.
    if (p.Has(kDecorWings) || p.Has(kDecorCrown)) guard = 18;
    Points outline;
    if (kind == WeaponKind::CurvedSword) {
        // Two curves that meet at the point (10, -52) form the bent blade. The shape has its own
        // fixed tip, so `tip` does not affect the outline here, though the light ridge further
        // down still uses it.
        outline = ShapePoints::Bezier({-6, base}, {-9, -10}, {-6, -36}, {10, -52});
        ShapePoints::Append(outline, ShapePoints::Bezier({10, -52}, {8, -30}, {12, -6}, {6, base}));
    } else if (kind == WeaponKind::FeatherBlade) {
        // The barbed outline climbs the left side in six steps, passes the tip and comes down the
        // right side. Step 0 is centred on y = 8 and step 5 on y = -42, each with a wide point
        // below and a narrow one above, and the barbs get slimmer towards the tip.
        outline.push_back({-5, base});
        for (int i = 0; i < 6; ++i) {
            const float y = base - 8 - static_cast<float>(i) * 10;
            outline.push_back({-9.5f + static_cast<float>(i) * 0.6f, y + 3});
            outline.push_back({-6.5f + static_cast<float>(i) * 0.5f, y - 3});
        }
        outline.push_back({0, tip});
        // Counting down mirrors the left side in reverse order. Counting up would make the outline
        // jump from the tip to the base and cross itself.
        for (int i = 5; i >= 0; --i) {
            const float y = base - 8 - static_cast<float>(i) * 10;
            outline.push_back({6.5f - static_cast<float>(i) * 0.5f, y - 3});
            outline.push_back({9.5f - static_cast<float>(i) * 0.6f, y + 3});
        }
        outline.push_back({5, base});
    } else {
        outline = StraightBlade(base, tip, half);
    }
    // A frost dagger swaps its straight blade for a thin icicle that reaches 4 units further, to
    // -42. It replaces the outline chosen above, so it has to stand before the fill.
    if (kind == WeaponKind::Dagger && p.Has(kDecorFrost)) outline = {{-5, base}, {-2, tip + 6}, {0, tip - 4}, {2, tip + 6}, {5, base}};
    // The blade goes down first so that the wings, guard and grip painted later cover its square
    // base.
    Blade(c, outline, half, p.blade);
    // The ridge catches the light.
    c.Line({-half * 0.25f, base - 2}, {-half * 0.1f, tip + half * 2.2f}, 1.6f, WithAlpha(Color::White(), 0.55f));
    if (kind == WeaponKind::FeatherBlade) c.Line({0, base}, {0, tip + 6}, 1.6f, Shade(p.trim, -0.1f));
    if (p.Has(kDecorWings)) {
        // Three feathers a side, mirrored by the sign. Their outer points draw in from 26 to 22 to
        // 18 while moving down 7 units each time, and each feather is slightly darker than the one
        // before, which keeps them apart where they overlap.
        for (const float side : {-1.0f, 1.0f}) {
            for (int f = 0; f < 3; ++f) {
                const float ff = static_cast<float>(f);
                const Points feather{{side * 6, base - 2}, {side * (26 - ff * 4), base - 14 + ff * 7},
                                     {side * (22 - ff * 4), base - 6 + ff * 6}, {side * 6, base + 3}};
                c.Polygon(feather, Shade(Color::White(), -0.04f * ff));
            }
        }
    }
    // The hilt parts are placed from `base` and `gripEnd`, so they follow the blade measures. A
    // plain guard ends at base + 4, exactly where the grip starts, and the pommel overlaps the end
    // of the grip so that no gap shows.
    Guard(c, base + 1, guard, p);
    Grip(c, base + 4, gripEnd, 3.6f, p.handle);
    Pommel(c, gripEnd + 4, kind == WeaponKind::Greatsword ? 6 : 5, p);
}

// The stick has no metal parts: the blade colour serves as the wood and the handle colour as the
// side twig. The leaf has a fixed green, and the trim and glow are not used here.
void Stick(ArtCanvas& c, const Palette& p) {
    const Points wood{{2, -48}, {-2, -22}, {3, 8}, {-1, 48}};
    c.Polyline(wood, 11, SideLit(p.blade, 6));
    c.Circle({-5, -20}, 4.5f, Shade(p.blade, -0.1f));
    c.Circle({6, 12}, 4, Shade(p.blade, -0.1f));
    c.Line({1, -40}, {12, -50}, 3.5f, p.handle);
    c.Ellipse({15, -52}, {5, 3}, Hex(0x6CC04A));
    c.Line({-1, 26}, {2, 40}, 1.4f, WithAlpha(Shade(p.blade, -0.5f), 0.7f));
}

void Axe(ArtCanvas& c, const Palette& p) {
    Shaft(c, -46, 50, 7, p.handle);
    // Three curves are joined end to end into one closed head: the top edge, the inward-bent
    // cutting edge and the lower edge back to the shaft. A change to one end point must be
    // repeated in the next curve, and in the highlight that runs a unit inside the cutting edge.
    Points head = ShapePoints::Bezier({2, -42}, {16, -52}, {30, -50}, {34, -40});
    ShapePoints::Append(head, ShapePoints::Curve({34, -40}, {26, -28}, {34, -14}, 6));
    ShapePoints::Append(head, ShapePoints::Bezier({34, -14}, {26, -12}, {14, -18}, {2, -22}));
    c.Polygon(head, Paint::Linear({2, -40}, Shade(p.blade, 0.3f), {34, -20}, Shade(p.blade, -0.2f)));
    c.Polyline(ShapePoints::Curve({33, -40}, {25, -27}, {33, -15}, 6), 2.2f, WithAlpha(Color::White(), 0.7f));
    const Points spike{{-2, -38}, {-15, -31}, {-2, -25}};
    c.Polygon(spike, Shade(p.blade, -0.1f));
    c.RoundRect({-5, -44, 10, 24}, 3, SideLit(p.trim, 5));
    c.Circle({0, -49}, 4, p.trim);
    Grip(c, 30, 48, 4.2f, Shade(p.handle, -0.2f));
}

void Hammer(ArtCanvas& c, const Palette& p) {
    Shaft(c, -30, 50, 7, p.handle);
    c.RoundRect({-24, -52, 48, 27}, 5, Paint::Linear({0, -52}, Shade(p.blade, 0.35f), {0, -25}, Shade(p.blade, -0.25f)));
    c.Rectangle({-24, -52, 6, 27}, p.trim);
    c.Rectangle({18, -52, 6, 27}, p.trim);
    c.RoundRect({-6, -26, 12, 8}, 2, p.trim);
    Grip(c, 28, 48, 4.4f, Shade(p.handle, -0.2f));
    // The head spans y = -52 to -25, so -38.5 is its exact middle.
    if (p.glowing) Gem(c, {0, -38.5f}, 5, p.glow);
}

void Spear(ArtCanvas& c, const Palette& p, bool trident) {
    Shaft(c, -20, 50, 5.5f, p.handle);
    // The trident is complete within this branch and returns, so the wings, tassel and grip below
    // belong to the plain spear.
    if (trident) {
        c.Polyline(ShapePoints::Curve({-16, -40}, {0, -18}, {16, -40}, 8), 5, SideLit(p.trim, 16));
        for (const float x : {-16.0f, 16.0f}) {
            c.Line({x, -40}, {x, -46}, 4, p.trim);
            const Points prong{{x - 4.5f, -45}, {x, -56}, {x + 4.5f, -45}};
            c.Polygon(prong, SideLit(p.blade, 4.5f));
        }
        const Points centre{{-6, -30}, {-5, -44}, {0, -58}, {5, -44}, {6, -30}};
        c.Polygon(centre, SideLit(p.blade, 6));
        c.RoundRect({-5.5f, -30, 11, 8}, 2, p.trim);
        return;
    }
    // This is just the right half of the head. It starts and ends on x = 0 so that the mirrored
    // half joins it without a gap.
    Points head = ShapePoints::Bezier({0, -58}, {9, -46}, {10, -34}, {0, -22}, 10);
    head = ShapePoints::Mirrored(head, 0);
    c.Polygon(head, SideLit(p.blade, 9));
    c.Line({0, -54}, {0, -25}, 1.4f, WithAlpha(Color::White(), 0.6f));
    c.RoundRect({-5.5f, -24, 11, 7}, 2, SideLit(p.trim, 5));
    if (p.Has(kDecorWings)) {
        for (const float side : {-1.0f, 1.0f}) {
            for (int f = 0; f < 3; ++f) {
                const float ff = static_cast<float>(f);
                const Points feather{{side * 4, -20}, {side * (24 - ff * 3), -30 + ff * 7}, {side * (20 - ff * 4), -20 + ff * 6}, {side * 4, -14}};
                c.Polygon(feather, Shade(p.blade, 0.2f - 0.08f * ff));
            }
        }
    } else {
        const Points tassel{{-3, -17}, {-9, -2}, {-3, -6}, {0, 2}, {3, -6}, {9, -2}, {3, -17}};
        c.Polygon(tassel, Shade(p.trim, -0.1f));
    }
    Grip(c, 32, 48, 3.6f, Shade(p.handle, -0.2f));
}

// The outer arc covers 240 degrees and the inner one 190 degrees in the opposite direction, so
// together they form one closed loop. Facing 180, the outer runs from 60 to 300 and the inner from
// 275 back to 85; the extra 25 degrees at each end taper into the horns.
Points Crescent(Vec2 centre, float radius, float thickness, float facingDegrees) {
    Points moon = ShapePoints::Arc(centre, {radius, radius}, facingDegrees - 120, facingDegrees + 120, 16);
    ShapePoints::Append(moon, ShapePoints::Arc(centre + Vec2{0, 0}, {radius - thickness, radius - thickness},
                                               facingDegrees + 95, facingDegrees - 95, 14));
    return moon;
}

void Staff(ArtCanvas& c, const Palette& p, bool scepter) {
    const Vec2 orb{0, -40};
    if (scepter) {
        Shaft(c, -30, 44, 6, p.handle);
        for (const float y : {-18.0f, 6.0f, 30.0f}) c.RoundRect({-5, y, 10, 5}, 2, SideLit(p.trim, 5));
        const Points wings{{-18, -44}, {-6, -30}, {6, -30}, {18, -44}, {10, -34}, {0, -28}, {-10, -34}};
        c.Polygon(wings, SideLit(p.trim, 18));
        c.Circle({0, 46}, 5, p.trim);
    } else {
        const Points shaft{{0, -30}, {-2, 0}, {1, 30}, {0, 50}};
        c.Polyline(shaft, 6, SideLit(p.handle, 3));
        c.Polyline(ShapePoints::Curve({0, -27}, {-16, -36}, {-9, -54}, 8), 3.5f, SideLit(p.trim, 8));
        c.Polyline(ShapePoints::Curve({0, -27}, {16, -36}, {9, -54}, 8), 3.5f, SideLit(p.trim, 8));
    }
    // The crescent's inner edge has radius 11 and the orb 10.5, so the moon hugs the orb. The orb
    // is painted afterwards and also hides the ends of the prongs or wings beneath it.
    if (p.Has(kDecorMoon)) c.Polygon(Crescent(orb, 15, 4, 180), SideLit(p.trim, 15));
    c.RadialCircle(orb, 10.5f, Shade(p.blade, 0.6f), Shade(p.blade, -0.15f));
    c.Circle(orb + Vec2{-3.5f, -3.5f}, 3, WithAlpha(Color::White(), 0.85f));
    if (scepter) {
        const Points top = ShapePoints::Star({0, -55}, 5.5f, 2.2f, 4);
        c.Polygon(top, p.trim);
    }
}

void Scythe(ArtCanvas& c, const Palette& p) {
    const Points shaft{{0, -46}, {-3, -10}, {2, 20}, {0, 50}};
    c.Polyline(shaft, 6, SideLit(p.handle, 3));
    // The blade reaches out to x = -52 on one side only, which makes the scythe lopsided about its
    // axis. DrawDiagonal makes up for this by centring the painted bounds.
    Points blade = ShapePoints::Bezier({2, -48}, {-16, -60}, {-42, -50}, {-52, -22});
    ShapePoints::Append(blade, ShapePoints::Bezier({-52, -22}, {-38, -36}, {-20, -40}, {2, -36}));
    c.Polygon(blade, Paint::Linear({-20, -56}, Shade(p.blade, 0.35f), {-30, -30}, Shade(p.blade, -0.2f)));
    c.Polyline(ShapePoints::Bezier({-4, -50}, {-20, -56}, {-40, -46}, {-50, -25}, 10), 1.6f, WithAlpha(Color::White(), 0.6f));
    c.RoundRect({-5, -50, 10, 16}, 3, SideLit(p.trim, 5));
    Grip(c, 10, 26, 3.8f, Shade(p.handle, -0.25f));
}

void Horn(ArtCanvas& c, const Palette& p) {
    Points horn = ShapePoints::Bezier({-8, 18}, {-9, -10}, {-4, -34}, {4, -52}, 12);
    ShapePoints::Append(horn, ShapePoints::Bezier({4, -52}, {3, -30}, {9, -8}, {8, 18}, 12));
    c.Polygon(horn, Paint::Linear({-8, 0}, Shade(p.blade, 0.3f), {8, 0}, Shade(p.blade, -0.25f)));
    // Six rising rings suggest the spiral. Their half width shrinks from 8 at y = 14 to 2.5 at y =
    // -41 to follow the taper of the horn.
    for (int i = 0; i < 6; ++i) {
        const float y = 14 - static_cast<float>(i) * 11;
        const float w = 8 - static_cast<float>(i) * 1.1f;
        c.Line({-w, y}, {w, y - 6}, 1.6f, WithAlpha(p.trim, 0.8f));
    }
    c.RoundRect({-10, 17, 20, 7}, 3, SideLit(p.trim, 10));
    Grip(c, 24, 42, 4, p.handle);
    c.Circle({0, 46}, 5, p.trim);
}

// ---- Decorations inside the silhouette
void SurfaceDecor(ArtCanvas& c, const Palette& p) {
    // Painting is confined to what the weapon already covers, which is why the shapes here can be
    // far larger than the blade. It has to follow the painters and come before the outline, or the
    // shade would also tint the ink line.
    c.Inside([&](ArtCanvas& s) {
        // Soft shade on the right side of every part.
        s.Rectangle({1, -70, 60, 140}, WithAlpha(Color::Black(), 0.12f));
        if (p.Has(kDecorRust))
            for (const Vec2 spot : {Vec2{-2, -20}, Vec2{3, -8}, Vec2{-3, -30}, Vec2{2, -2}}) s.Circle(spot, 2.2f, WithAlpha(Hex(0x7A3E1E), 0.8f));
        if (p.Has(kDecorRunes)) {
            s.Line({0, 10}, {0, -36}, 2.6f, WithAlpha(p.glow, 0.9f));
            for (float y = 6; y > -36; y -= 8) s.Circle({0, y}, 1.6f, Color::White());
        }
        if (p.Has(kDecorScales))
            for (float y = 10; y > -40; y -= 6)
                for (float x = -6; x <= 6; x += 6)
                    s.Polyline(ShapePoints::Arc({x + (static_cast<int>(y) % 12 == 0 ? 3.0f : 0.0f), y}, {3.2f, 3.2f}, 0, 180, 6), 1.1f,
                               WithAlpha(Shade(p.blade, -0.5f), 0.8f));
        if (p.Has(kDecorLava)) {
            const Points crack{{-4, 8}, {2, -2}, {-3, -12}, {3, -24}, {-2, -36}, {1, -46}};
            s.Polyline(crack, 2.4f, Hex(0xFF9A2A));
            s.Polyline(crack, 1, Hex(0xFFF07A));
        }
        if (p.Has(kDecorRainbow)) {
            const std::uint32_t bands[] = {0xFF5A5A, 0xFFB04A, 0xFFF05A, 0x6AE07A, 0x5AB0FF, 0xA07AFF};
            // The stripes are 9 units high and 9 apart, so they touch without overlapping: the
            // first covers 10 to 19 and the last -35 to -26. Partial opacity lets the shading of
            // the blade show through.
            for (int i = 0; i < 6; ++i) s.Rectangle({-20, 10 - static_cast<float>(i) * 9, 40, 9}, WithAlpha(Hex(bands[i]), 0.45f));
        }
    });
}

// ---- Decorations around it, after the outline
void Twinkle(ArtCanvas& c, Vec2 at, float size, Color colour) {
    c.Polygon(ShapePoints::Star(at, size, size * 0.25f, 4, -90), colour);
}

// These pieces lie partly off the weapon and are added after the outline, so they stay bright and
// get no ink ring. A weapon may carry several of them at once.
void OuterDecor(ArtCanvas& c, const Palette& p) {
    if (p.Has(kDecorBolt)) {
        const Points bolt{{-14, -44}, {-6, -34}, {-12, -28}, {-2, -14}};
        c.Polyline(bolt, 3, Hex(0xFFF07A));
        c.Polyline(bolt, 1.2f, Color::White());
        const Points bolt2{{14, -6}, {8, 2}, {14, 8}, {6, 20}};
        c.Polyline(bolt2, 2.6f, Hex(0xFFF07A));
    }
    if (p.Has(kDecorFrost))
        for (const Vec2 shard : {Vec2{-13, -28}, Vec2{12, -12}, Vec2{-11, 4}}) {
            c.Polygon(ShapePoints::Star(shard, 5, 1.6f, 4, -90), WithAlpha(Hex(0xE8FBFF), 0.95f));
        }
    if (p.Has(kDecorStars))
        for (const Vec2 star : {Vec2{-14, -40}, Vec2{13, -24}, Vec2{-12, 0}}) c.Polygon(ShapePoints::Star(star, 4.5f, 2, 5), Hex(0xFFF4A0));
    if (p.Has(kDecorSparkle))
        for (const Vec2 at : {Vec2{-12, -46}, Vec2{11, -30}, Vec2{-10, -8}}) Twinkle(c, at, 5.5f, Color::White());
    if (p.Has(kDecorWind))
        for (const float side : {-1.0f, 1.0f})
            c.Polyline(ShapePoints::Curve({side * 6, 10}, {side * 22, -16}, {side * 8, -44}, 10), 1.6f, WithAlpha(Hex(0xE8FFF0), 0.85f));
}

// Everything here goes beneath the finished weapon. It runs after the outline pass, because
// otherwise the ink would ring the rays, flames and glow instead of the weapon.
void Aura(ArtCanvas& c, const Palette& p, int level) {
    c.Behind([&](ArtCanvas& b) {
        if (p.Has(kDecorSun)) {
            for (int i = 0; i < 12; ++i) {
                // Twelve rays stand 30 degrees apart and are 10 degrees wide; ray 1 spans 25 to 35
                // degrees. The arc gives the outer edge alone, so the wedge starts from the centre
                // point to close it into a slice.
                const Points ray = ShapePoints::Arc({0, -40}, {24, 24}, static_cast<float>(i) * 30 - 5, static_cast<float>(i) * 30 + 5, 2);
                Points wedge{{0, -40}};
                ShapePoints::Append(wedge, ray);
                b.Polygon(wedge, WithAlpha(Hex(0xFFE070), 0.7f));
            }
        }
        if (p.Has(kDecorFire)) {
            for (int i = 0; i < 5; ++i) {
                const float y = 6 - static_cast<float>(i) * 11;
                for (const float side : {-1.0f, 1.0f}) {
                    const Points flame{{side * 5, y + 5}, {side * 15, y - 2}, {side * 9, y - 12}, {side * 4, y - 4}};
                    b.Polygon(flame, WithAlpha(Hex(0xFF8A2A), 0.9f));
                    const Points core{{side * 5, y + 2}, {side * 10, y - 2}, {side * 7, y - 8}};
                    b.Polygon(core, Hex(0xFFE05A));
                }
            }
        }
        if (p.glowing) {
            // Brighter with the level: the top weapons shine.
            const float strength = std::min(1.0f, 0.5f + 0.01f * static_cast<float>(level));
            for (float y = -44; y <= 24; y += 12) b.Glow({0, y}, 26, WithAlpha(p.glow, strength));
        }
    });
}

} // namespace

// The look table clamps the level to 1 to 65, so a level outside that range draws the nearest
// weapon instead of failing.
void Draw(ArtCanvas& canvas, int level, float outlinePixels) {
    const WeaponLook& look = WeaponLooks::Of(level);
    const Palette p = PaletteOf(look, level);
    switch (look.kind) {
    case WeaponKind::Stick: Stick(canvas, p); break;
    case WeaponKind::Dagger:
    case WeaponKind::Sword:
    case WeaponKind::CurvedSword:
    case WeaponKind::Greatsword:
    case WeaponKind::FeatherBlade: Sword(canvas, p, look.kind); break;
    case WeaponKind::Axe: Axe(canvas, p); break;
    case WeaponKind::Spear: Spear(canvas, p, false); break;
    case WeaponKind::Trident: Spear(canvas, p, true); break;
    case WeaponKind::Staff: Staff(canvas, p, false); break;
    case WeaponKind::Scepter: Staff(canvas, p, true); break;
    case WeaponKind::Scythe: Scythe(canvas, p); break;
    case WeaponKind::Hammer: Hammer(canvas, p); break;
    case WeaponKind::Horn: Horn(canvas, p); break;
    }
    // A staff has already put its crescent round the orb, so it is left out here. For a moonlit
    // sword the crescent sits near the guard, and it is added before the surface and outline
    // passes so that it gets shade and ink like the other parts.
    if (p.Has(kDecorMoon) && look.kind != WeaponKind::Staff) canvas.Polygon(Crescent({0, 8}, 11, 3.5f, 180), SideLit(p.trim, 11));
    SurfaceDecor(canvas, p);
    canvas.Outline(outlinePixels, ArtColor::kInk);
    OuterDecor(canvas, p);
    Aura(canvas, p, level);
}

namespace {

// Both sprite functions share this level range. An empty result means the path names no weapon,
// and they pass it on as an empty sprite.
std::optional<int> LevelIn(std::string_view path, std::string_view prefix) {
    return ArtPath::Number(path, prefix, "", 1, ArtPaths::kWeaponCount);
}

// The weapon laid at 45 degrees, tip to the upper right, drawn larger and fitted
// into `canvas` within `margin` pixels (never enlarged past `maxScale` of its drawn size, so a
// dagger stays smaller than a greatsword).
void DrawDiagonal(ArtCanvas& canvas, int level, float margin, float maxScale) {
    constexpr int kWork = 180;
    ArtCanvas work(kWork, kWork);
    // The weapon is drawn about its own middle, so the frame's origin is moved to the centre of
    // the work canvas before it is turned and enlarged.
    work.SetTransform(engine::Affine2D::FromTrs({kWork * 0.5f, kWork * 0.5f}, 45, {1.2f, 1.2f}));
    Draw(work, level, 4.5f);
    const engine::Rect bounds = work.OpaqueBounds();
    const float room = static_cast<float>(std::min(canvas.Width(), canvas.Height())) - 2 * margin;
    // The longer side decides the fit. An icon leaves 90 pixels of room: painted bounds of 120
    // give 0.75, while bounds of 60 would give 1.5 and are held at the limit of 0.8.
    const float scale = std::min(maxScale, room / std::max(bounds.width, bounds.height));
    canvas.StampPart(work.Image(), bounds, {canvas.Width() * 0.5f, canvas.Height() * 0.5f}, scale);
}

} // namespace

std::optional<engine::SpriteArt> Icon(std::string_view path) {
    const std::optional<int> level = LevelIn(path, "Weapon/Icon/Weapon_");
    if (!level) return std::nullopt;
    constexpr int kSize = 96;
    ArtCanvas canvas(kSize, kSize);
    // The tier gem sits in the lower right corner, under the outline pass of the weapon.
    ArtCanvas badge(kSize, kSize);
    // The gem is built on a canvas of its own so that its thinner outline does not also ring the
    // weapon.
    const Color tier = Hex(WeaponLooks::TierColour(*level));
    const int band = WeaponLooks::Band(*level);
    const Vec2 at{80, 80};
    // The radius grows from 7.5 in band 0 to 10.5 in band 12. The star adds 2 more, so its largest
    // point reaches 12.5 from the centre at 80 and, with the 2-pixel outline, still fits within
    // 96.
    const float r = 7.5f + static_cast<float>(band) * 0.25f;
    // The shape shows the tier as well as the colour: four sides for levels 1 to 20, six for 21 to
    // 40 and a star from 41 on.
    if (band >= 8) {
        badge.Polygon(ShapePoints::Star(at, r + 2, r * 0.55f, 5), tier);
    } else {
        badge.Polygon(ShapePoints::Regular(at, r, band >= 4 ? 6 : 4, -90), tier);
    }
    badge.Inside([&](ArtCanvas& s) {
        s.Rectangle({at.x, at.y - 12, 14, 24}, WithAlpha(Color::Black(), 0.22f));
        s.Circle(at + Vec2{-2.5f, -2.5f}, 2.2f, WithAlpha(Color::White(), 0.9f));
    });
    badge.Outline(2, ArtColor::kInk);
    DrawDiagonal(canvas, *level, 3, 0.8f);
    // Stamped last so that a long weapon cannot cover the gem.
    canvas.Stamp(badge.Image(), {0, 0, kSize, kSize});
    return canvas.Finish();
}

std::optional<engine::SpriteArt> WorldSprite(std::string_view path) {
    const std::optional<int> level = LevelIn(path, "Weapon/Sprite/Weapon_");
    if (!level) return std::nullopt;
    constexpr int kSize = 128;
    ArtCanvas canvas(kSize, kSize);
    DrawDiagonal(canvas, *level, 6, 1.0f);
    // A pale streak behind it reads as flight.
    const Color trail = WithAlpha(Hex(WeaponLooks::TierColour(*level)), 0.35f);
    // The glow is added once the weapon has been measured and placed, so it has no influence on
    // the fit. Its radius of 60 around the centre leaves 4 pixels to each edge of the canvas.
    canvas.Behind([&](ArtCanvas& b) {
        b.SetTransform({});
        b.Glow({64, 64}, 60, trail);
    });
    return canvas.Finish();
}

// Connects the two path families to their painters. The prefixes must agree with the longer ones
// that Icon and WorldSprite check themselves.
void Register() {
    engine::SpriteProvider::RegisterPrefix("Weapon/Icon/", Icon);
    engine::SpriteProvider::RegisterPrefix("Weapon/Sprite/", WorldSprite);
}

} // namespace game::WeaponArt
