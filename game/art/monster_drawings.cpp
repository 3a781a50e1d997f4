/*
 * Draws monsters as layered shapes in a box of about 100 x 100 units, with y pointing down and the
 * feet near y = 100. Draw looks a name up in a static table whose entries call a painter, some
 * with colours and flags that let one painter serve several monsters, and some adding a weapon or
 * headgear. Later shapes cover earlier ones, so call order is layer order. Shade3D has to come
 * after the painter because it shades what is already on the canvas.
 */
#include "game/art/monster_drawings.h"

#include <cmath>
#include <functional>
#include <utility>

#include "game/art/art_color.h"
#include "game/art/shape_points.h"

namespace game::MonsterDrawings {

namespace {

using engine::Color;
using engine::Paint;
using engine::Rect;
using engine::Vec2;
using ArtColor::Hex;
using ArtColor::Lit;
using ArtColor::Shade;
using ArtColor::WithAlpha;
using Points = ShapePoints::Points;

const Color kDark = Hex(0x2A1A1E);

// Round cartoon eye looking left; `angry` adds a slanted lid.
void Eye(ArtCanvas& c, Vec2 at, float r, bool angry = false, Color iris = Hex(0x2A1A1E)) {
    // All parts scale with r. The iris sits 0.3 r to the left with radius 0.55 r, so it stays
    // inside the white and gives the leftward look.
    c.Circle(at, r, Color::White());
    c.Circle(at + Vec2{-r * 0.3f, r * 0.1f}, r * 0.55f, iris);
    c.Circle(at + Vec2{-r * 0.45f, -r * 0.15f}, r * 0.2f, Color::White());
    // The lid's lower edge falls from 1.3 r above the centre on the left to 0.2 r above it on the
    // right, so it covers the upper right of the eye. It comes last to hide the white and iris
    // there.
    if (angry) c.Polygon(Points{at + Vec2{-r * 1.2f, -r * 1.3f}, at + Vec2{r * 1.2f, -r * 0.2f}, at + Vec2{r * 1.2f, -r * 1.4f}}, kDark);
}

void GlowEye(ArtCanvas& c, Vec2 at, float r, Color colour) {
    // The halo reaches three times the eye's radius and goes down first, so the bright core stays
    // crisp on top.
    c.Glow(at, r * 3, WithAlpha(colour, 0.7f));
    c.Ellipse(at, {r, r * 0.7f}, Shade(colour, 0.5f));
}

void Fangs(ArtCanvas& c, Vec2 left, float width, float size) {
    // `left` is the upper left end of the row, and the teeth sit at 20% and 80% of its width. The
    // bat's row from x = 42 with width 16 puts them at 45.2 and 54.8.
    for (const float x : {left.x + width * 0.2f, left.x + width * 0.8f})
        c.Polygon(Points{{x - size * 0.5f, left.y}, {x + size * 0.5f, left.y}, {x, left.y + size}}, Color::White());
}

void Mouth(ArtCanvas& c, Vec2 centre, float width, bool open) {
    if (open) {
        c.Ellipse(centre, {width * 0.5f, width * 0.3f}, Hex(0x5A1E24));
        c.Ellipse(centre + Vec2{0, width * 0.12f}, {width * 0.28f, width * 0.12f}, Hex(0xE05A6A));
    } else {
        // With y pointing down, 30 to 150 degrees is the lower part of the arc, so the closed
        // mouth curves into a smile.
        c.Polyline(ShapePoints::Arc(centre + Vec2{0, -width * 0.3f}, {width * 0.5f, width * 0.35f}, 30, 150, 8), width * 0.12f, kDark);
    }
}

void Crown(ArtCanvas& c, Vec2 base, float width, Color gold, Color gem) {
    // `base` is the middle of the lower edge. For the slime's crown at (50, 28) with width 40, h
    // is 22: the side peaks reach y = 6 and the middle one, at 1.1 h, reaches 3.8.
    const float h = width * 0.55f;
    const Points crown{{base.x - width / 2, base.y}, {base.x - width / 2, base.y - h}, {base.x - width / 4, base.y - h * 0.5f},
                       {base.x, base.y - h * 1.1f}, {base.x + width / 4, base.y - h * 0.5f}, {base.x + width / 2, base.y - h},
                       {base.x + width / 2, base.y}};
    c.Polygon(crown, Lit(gold, base.y - h, base.y));
    c.Circle({base.x, base.y - h * 0.35f}, width * 0.09f, gem);
}

// Light from the upper left: the lower right of the silhouette falls in shade.
void Shade3D(ArtCanvas& c) {
    // Inside limits the painting to what has been drawn so far, so neither the shade nor the
    // highlight spills past the silhouette. The triangle covers the half below the diagonal where
    // x + y = 100.
    c.Inside([](ArtCanvas& s) {
        s.Polygon(Points{{110, -10}, {110, 110}, {-10, 110}}, WithAlpha(Color::Black(), 0.13f));
        s.Glow({28, 24}, 40, WithAlpha(Color::White(), 0.18f));
    });
}

// ---- Archetypes

void Slime(ArtCanvas& c, Color body, bool crowned, bool lava) {
    // The first curve climbs from the lower left to the top and the second descends to the lower
    // right. Their control points mirror each other about x = 50; change both to keep the blob
    // even.
    Points blob = ShapePoints::Bezier({8, 98}, {0, 60}, {20, 22}, {50, 22}, 14);
    ShapePoints::Append(blob, ShapePoints::Bezier({50, 22}, {80, 22}, {100, 60}, {92, 98}, 14));
    c.Polygon(blob, Lit(body, 22, 98));
    c.Ellipse({50, 97}, {44, 4}, Shade(body, -0.25f));
    // The glowing cracks are clipped to the body and painted before the face, so the eyes and
    // mouth stay on top.
    if (lava)
        c.Inside([](ArtCanvas& s) {
            s.Polyline(Points{{20, 80}, {34, 70}, {30, 58}, {46, 50}}, 3, Hex(0xFFE05A));
            s.Polyline(Points{{70, 88}, {64, 74}, {78, 62}}, 3, Hex(0xFFE05A));
        });
    c.Ellipse({30, 40}, {9, 6}, WithAlpha(Color::White(), 0.6f));
    // `lava` also selects the angry eyes and the open mouth. The eyes centre on x = 46, left of
    // the body's middle, which turns the face left.
    Eye(c, {34, 58}, 8, lava), Eye(c, {58, 58}, 8, lava);
    Mouth(c, {44, 78}, 16, lava);
    // The base at y = 28 lies below the blob's top at 22, so the crown sits into the body instead
    // of floating.
    if (crowned) Crown(c, {50, 28}, 40, Hex(0xF4C440), Hex(0xE0303A));
}

void Mushroom(ArtCanvas& c) {
    c.RoundRect({30, 52, 40, 46}, 14, Lit(Hex(0xF4E6C8), 52, 98));
    // The arc is a half ellipse that closes along y = 56, where the flat underside painted next
    // hides the straight edge. The cap covers the top of the stem, which starts at 52.
    Points cap = ShapePoints::Arc({50, 56}, {46, 40}, 180, 360, 20);
    c.Polygon(cap, Lit(Hex(0xE0403A), 16, 56));
    c.Ellipse({50, 56}, {44, 7}, Hex(0xC8A890));
    for (const auto& [at, r] : {std::pair{Vec2{30, 36}, 7.0f}, std::pair{Vec2{56, 26}, 6.0f}, std::pair{Vec2{74, 42}, 5.0f}, std::pair{Vec2{46, 44}, 4.0f}})
        c.Circle(at, r, Color::White());
    Eye(c, {40, 72}, 6), Eye(c, {58, 72}, 6);
    Mouth(c, {48, 86}, 12, false);
}

void Bat(ArtCanvas& c) {
    const Color body = Hex(0x5A3A7A);
    // `side` mirrors the offsets about x = 50, so the outer wing tips land at 4 and 96. The body
    // comes afterwards and covers the wing roots.
    for (const float side : {-1.0f, 1.0f}) {
        const Points wing{{50, 46}, {50 + side * 46, 24}, {50 + side * 44, 42}, {50 + side * 38, 40}, {50 + side * 34, 56},
                          {50 + side * 24, 50}, {50 + side * 18, 62}};
        c.Polygon(wing, Lit(Shade(body, -0.1f), 24, 62));
    }
    c.Ellipse({50, 56}, {20, 22}, Lit(body, 34, 78));
    for (const float side : {-1.0f, 1.0f}) c.Polygon(Points{{50 + side * 8, 38}, {50 + side * 18, 20}, {50 + side * 18, 40}}, body);
    Eye(c, {42, 52}, 6, true, Hex(0xE0303A)), Eye(c, {58, 52}, 6, true, Hex(0xE0303A));
    Fangs(c, {42, 64}, 16, 6);
}

// A small humanoid: goblins, orcs and zombies share it.
struct Humanoid {
    // Entries fills these fields by position, so a new field belongs at the end, with a default.
    Color skin, clothes;
    float size = 1; // 1 fills the box
    bool ears = true, tusks = false;
};

void HumanoidBody(ArtCanvas& c, const Humanoid& h) {
    // Scales about (50, 100), the ground point, so the feet stay put: at size 0.8 the top of the
    // head moves from y = 16 to 32.8. Weapons and headgear are painted outside this block in box
    // units, so a size other than 1 means moving them too.
    c.With(engine::Affine2D::Translation({50, 100}) * engine::Affine2D::Scaling({h.size, h.size}) * engine::Affine2D::Translation({-50, -100}), [&] {
        for (const float x : {38.0f, 58.0f}) c.RoundRect({x - 6, 78, 12, 22}, 4, Shade(h.clothes, -0.3f));
        c.RoundRect({30, 52, 40, 34}, 12, Lit(h.clothes, 52, 86));
        // Both arms slant left, ending at (22, 80) and (66, 80). The left one is the hand that the
        // club and axe positions in Entries aim for.
        for (const float x : {28.0f, 72.0f}) c.Line({x, 58}, {x - 6, 80}, 9, Lit(h.skin, 58, 80));
        if (h.ears)
            for (const float side : {-1.0f, 1.0f}) c.Polygon(Points{{50 + side * 18, 34}, {50 + side * 38, 22}, {50 + side * 20, 44}}, Shade(h.skin, -0.1f));
        c.Ellipse({50, 36}, {22, 20}, Lit(h.skin, 16, 56));
        Eye(c, {42, 34}, 5.5f, true, Hex(0xE0B030)), Eye(c, {58, 34}, 5.5f, true, Hex(0xE0B030));
        c.Polyline(Points{{40, 46}, {50, 44}, {60, 46}}, 2.5f, kDark);
        if (h.tusks)
            for (const float x : {42.0f, 58.0f}) c.Polygon(Points{{x - 2.5f, 48}, {x + 2.5f, 48}, {x, 39}}, Hex(0xF4F0E0));
    });
}

void Club(ArtCanvas& c, Vec2 hand, Color wood) {
    // `hand` is the grip, and the shaft leans up and to the left. The head is centred just past
    // the shaft's end so that it covers it.
    c.Line(hand, hand + Vec2{-10, -34}, 6, wood);
    c.Ellipse(hand + Vec2{-12, -38}, {8, 12}, Lit(wood, hand.y - 50, hand.y - 26));
}

void Axe(ArtCanvas& c, Vec2 hand, float size) {
    // All offsets are multiplied by `size`, so the axe grows around the grip. At 0.9 the shaft
    // runs from 9 units below the hand to 39.6 above it.
    c.Line(hand + Vec2{0, 10 * size}, hand + Vec2{-4 * size, -44 * size}, 5 * size, Hex(0x6A4A2A));
    const Points blade{hand + Vec2{-4 * size, -44 * size}, hand + Vec2{-30 * size, -52 * size}, hand + Vec2{-28 * size, -24 * size},
                       hand + Vec2{-4 * size, -28 * size}};
    c.Polygon(blade, Lit(Hex(0xC8CED8), hand.y - 52 * size, hand.y - 24 * size));
}

void Bow(ArtCanvas& c, Vec2 hand) {
    // The wood bulges left, the way the monsters face, and the string stays on the right.
    c.Polyline(ShapePoints::Curve(hand + Vec2{4, -26}, hand + Vec2{-14, 0}, hand + Vec2{4, 26}, 10), 4, Hex(0x8A5A32));
    c.Line(hand + Vec2{4, -26}, hand + Vec2{4, 26}, 1.2f, Hex(0xF4F0E8));
}

void Wolf(ArtCanvas& c) {
    const Color fur = Hex(0x8A8AA0);
    const Points body = ShapePoints::Bezier({22, 60}, {40, 44}, {74, 46}, {86, 58}, 10);
    Points whole = body;
    // Continues the back line clockwise: tail, hind leg, belly, then foreleg. The points must keep
    // this order, as the closed outline is filled as one shape.
    ShapePoints::Append(whole, Points{{98, 46}, {94, 62}, {84, 70}, {84, 98}, {76, 98}, {72, 76}, {40, 76}, {36, 98}, {28, 98}, {26, 74}});
    c.Polygon(whole, Lit(fur, 44, 98));
    // Head with snout and ears.
    const Points head{{12, 52}, {20, 36}, {24, 26}, {32, 36}, {40, 34}, {46, 48}, {40, 64}, {20, 66}, {6, 62}};
    c.Polygon(head, Lit(Shade(fur, 0.05f), 26, 66));
    // The pale muzzle, nose and fangs lie over the head's lower left corner and depend on the head
    // outline's coordinates.
    c.Polygon(Points{{6, 56}, {14, 60}, {18, 66}, {8, 64}}, Shade(fur, 0.3f));
    c.Circle({6, 56}, 3, kDark);
    Eye(c, {26, 46}, 4.5f, true, Hex(0xE0B030));
    Fangs(c, {10, 62}, 10, 4);
}

void Skeleton(ArtCanvas& c, bool knight, bool lich) {
    const Color bone = Hex(0xF0ECE0);
    // The robe replaces legs, spine, ribs and arms, so those bones are drawn just for the other
    // variants.
    if (lich) {
        const Points robe{{50, 34}, {78, 52}, {90, 100}, {10, 100}, {22, 52}};
        c.Polygon(robe, Lit(Hex(0x3A2A6A), 34, 100));
        c.Line({82, 98}, {84, 10}, 4, Hex(0x5A4A3A));
        c.Circle({84, 10}, 7, Hex(0xA050FF));
    } else {
        for (const float x : {42.0f, 58.0f}) c.Line({x, 76}, {x, 98}, 4, bone);
        c.Ellipse({50, 74}, {12, 5}, bone);
        c.Line({50, 48}, {50, 74}, 4, bone);
        // The ribs are shallow arches centred at y = 52, 59 and 66.
        for (int i = 0; i < 3; ++i) c.Polyline(ShapePoints::Arc({50, 52 + static_cast<float>(i) * 7}, {13, 5}, 200, 340, 8), 3, bone);
        for (const float x : {34.0f, 66.0f}) c.Line({x, 50}, {x - 4, 72}, 3.5f, bone);
    }
    // Sweeps 240 degrees over the top, from lower left to lower right. The two added points narrow
    // the outline into a jaw ending at y = 48.
    Points skull = ShapePoints::Arc({50, 30}, {20, 19}, 150, 390, 18);
    skull.push_back({60, 48});
    skull.push_back({40, 48});
    c.Polygon(skull, Lit(bone, 10, 48));
    for (const float x : {42.0f, 58.0f}) c.Ellipse({x, 31}, {5.5f, 6}, kDark);
    if (lich) GlowEye(c, {42, 31}, 2.5f, Hex(0xC07AFF)), GlowEye(c, {58, 31}, 2.5f, Hex(0xC07AFF));
    else for (const float x : {42.0f, 58.0f}) c.Circle({x - 1, 31}, 1.8f, Hex(0xFF5A3A));
    c.Polygon(Points{{50, 36}, {47, 41}, {53, 41}}, kDark);
    // Steps of 3.5 are exact in binary, so the test includes 57 and five teeth are drawn.
    for (float x = 43; x <= 57; x += 3.5f) c.Line({x, 44}, {x, 48}, 1.2f, kDark);
    if (knight) {
        Points helm = ShapePoints::Arc({50, 30}, {23, 22}, 180, 360, 16);
        // The brim goes back up to y = 26, while the sockets reach from 25 to 37, so the helmet
        // leaves the eyes visible.
        helm.push_back({73, 26});
        helm.push_back({27, 26});
        c.Polygon(helm, Lit(Hex(0x7A8090), 8, 30));
        c.Polygon(Points{{48, 8}, {52, 8}, {56, -6}, {44, -6}}, Hex(0xC8303A));
        c.Circle({30, 66}, 16, Lit(Hex(0x5A6270), 50, 82));
        c.Polygon(ShapePoints::Star({30, 66}, 9, 4, 4), Hex(0xC8303A));
    }
    if (lich) Crown(c, {50, 14}, 30, Hex(0xC8A040), Hex(0xA050FF));
    // The sword is shared by the plain and the knight variant; the lich has its staff instead.
    if (!lich) {
        c.Line({66, 72}, {84, 34}, 4, Hex(0xC8CED8));
        c.Line({62, 68}, {72, 76}, 3, Hex(0x8A6A3A));
    }
}

void Ghost(ArtCanvas& c) {
    Points sheet = ShapePoints::Arc({50, 40}, {30, 30}, 180, 360, 16);
    // The arc ends on the right at x = 80, so the hem is added from right to left. Seven points
    // alternate between y = 92 and 82, leaving four tips at 80, 60, 40 and 20.
    for (int i = 0; i <= 6; ++i) {
        const float x = 80 - static_cast<float>(i) * 10;
        sheet.push_back({x, i % 2 == 0 ? 92.0f : 82.0f});
    }
    c.Polygon(sheet, Lit(WithAlpha(Hex(0xE8F0FF), 0.92f), 10, 92));
    c.Line({24, 56}, {12, 66}, 8, Hex(0xE8F0FF));
    Eye(c, {40, 40}, 6, false, Hex(0x3A4A8A)), Eye(c, {58, 40}, 6, false, Hex(0x3A4A8A));
    c.Ellipse({48, 58}, {6, 8}, Hex(0x3A2A4A));
}

void Golem(ArtCanvas& c, Color stone, bool iron, bool titan) {
    for (const float x : {34.0f, 66.0f}) c.RoundRect({x - 11, 74, 22, 26}, 4, Lit(Shade(stone, -0.1f), 74, 100));
    c.RoundRect({18, 36, 64, 44}, 10, Lit(stone, 36, 80));
    for (const float x : {12.0f, 88.0f}) c.RoundRect({x - 10, 40, 20, 44}, 8, Lit(Shade(stone, 0.05f), 40, 84));
    c.RoundRect({34, 12, 32, 28}, 8, Lit(stone, 12, 40));
    // `titan` is tested first and wins over `iron`. The same colour is reused for the chest mark
    // and its halo, so they match the eyes.
    const Color glow = titan ? Hex(0x7AE0FF) : iron ? Hex(0xFF5A3A) : Hex(0xFFD04A);
    GlowEye(c, {44, 26}, 3, glow), GlowEye(c, {56, 26}, 3, glow);
    // Surface marks are clipped to the golem. Iron gets rivets; the others get cracks, and the
    // titan adds its mark on top of them.
    c.Inside([&](ArtCanvas& s) {
        if (iron) {
            for (const Vec2 r : {Vec2{26, 44}, Vec2{74, 44}, Vec2{26, 72}, Vec2{74, 72}}) s.Circle(r, 2.2f, Shade(stone, 0.4f));
        } else {
            s.Polyline(Points{{30, 44}, {38, 54}, {34, 66}}, 1.8f, Shade(stone, -0.4f));
            s.Polyline(Points{{66, 40}, {60, 52}, {70, 60}}, 1.8f, Shade(stone, -0.4f));
        }
        if (titan) s.Polyline(Points{{42, 48}, {50, 58}, {58, 48}, {50, 68}}, 2.5f, glow);
    });
    if (titan) c.Glow({50, 58}, 14, WithAlpha(glow, 0.6f));
}

void Imp(ArtCanvas& c) {
    const Color skin = Hex(0xE0483A);
    // Tail, wings and legs go first so that the belly and head cover the places where they join.
    c.Polyline(ShapePoints::Curve({62, 80}, {90, 84}, {86, 60}, 8), 3, skin);
    c.Polygon(Points{{86, 60}, {80, 56}, {90, 52}}, skin);
    for (const float side : {-1.0f, 1.0f}) c.Polygon(Points{{50 + side * 8, 56}, {50 + side * 34, 40}, {50 + side * 28, 60}, {50 + side * 16, 66}}, Shade(skin, -0.25f));
    for (const float x : {42.0f, 58.0f}) c.Line({x, 80}, {x, 98}, 6, Shade(skin, -0.1f));
    c.Ellipse({50, 70}, {14, 14}, Lit(skin, 56, 84));
    c.Circle({50, 44}, 17, Lit(skin, 27, 61));
    for (const float side : {-1.0f, 1.0f}) c.Polygon(Points{{50 + side * 8, 30}, {50 + side * 18, 12}, {50 + side * 16, 32}}, Hex(0x3A2A2A));
    Eye(c, {43, 42}, 5, true, Hex(0xFFD04A)), Eye(c, {57, 42}, 5, true, Hex(0xFFD04A));
    Mouth(c, {50, 53}, 10, true);
    c.Glow({24, 62}, 14, WithAlpha(Hex(0xFF9A2A), 0.9f));
    // The solid fireball goes over its own halo, and both come last so that they lie in front of
    // the wing.
    c.Circle({24, 62}, 6, Hex(0xFFE05A));
}

void Treant(ArtCanvas& c) {
    const Color bark = Hex(0x7A5232);
    for (const float side : {-1.0f, 1.0f}) c.Polyline(Points{{50 + side * 14, 50}, {50 + side * 32, 40}, {50 + side * 44, 24}}, 7, bark);
    const Points trunk{{32, 100}, {36, 40}, {64, 40}, {68, 100}, {76, 100}, {60, 92}, {40, 92}, {24, 100}};
    c.Polygon(trunk, Lit(bark, 40, 100));
    // The leaves come after the branches and trunk to hide where they meet. The largest circle
    // ends at y = 48, just clear of the eyes at 56. The two top ones rise to -6, beyond the box.
    for (const auto& [at, r] : {std::pair{Vec2{50, 22}, 26.0f}, std::pair{Vec2{28, 30}, 18.0f}, std::pair{Vec2{72, 30}, 18.0f}, std::pair{Vec2{40, 8}, 14.0f}, std::pair{Vec2{62, 8}, 14.0f}})
        c.Circle(at, r, Lit(Hex(0x4A9A3A), at.y - r, at.y + r));
    GlowEye(c, {43, 56}, 3.5f, Hex(0xFFE05A)), GlowEye(c, {57, 56}, 3.5f, Hex(0xFFE05A));
    c.Ellipse({50, 72}, {9, 6}, Hex(0x2A1A12));
    c.Inside([&](ArtCanvas& s) {
        for (const float x : {40.0f, 60.0f}) s.Line({x, 80}, {x + 2, 96}, 1.5f, Shade(bark, -0.4f));
    });
}

void Dragon(ArtCanvas& c, Color scales) {
    // The wings mirror about x = 56, not 50, because the body sits right of centre to leave room
    // for the head on the left.
    for (const float side : {-1.0f, 1.0f}) {
        const Points wing{{56, 44}, {56 + side * 34, 4}, {56 + side * 40, 20}, {56 + side * 30, 30}, {56 + side * 34, 42}, {56 + side * 20, 50}};
        c.Polygon(wing, Lit(Shade(scales, -0.2f), 4, 50));
    }
    c.Polyline(ShapePoints::Curve({66, 84}, {98, 90}, {96, 62}, 10), 8, scales);
    c.Ellipse({58, 72}, {24, 22}, Lit(scales, 50, 94));
    c.Ellipse({54, 78}, {14, 14}, Hex(0xF0D08A));
    for (const float x : {46.0f, 68.0f}) c.RoundRect({x - 7, 86, 14, 14}, 4, Shade(scales, -0.15f));
    // Neck and head to the left.
    c.Line({52, 60}, {34, 36}, 14, scales);
    // The head goes over the end of the neck. Its snout reaches x = 8, and the fangs and the fire
    // glow are placed against that edge.
    const Points head{{14, 34}, {22, 22}, {38, 22}, {44, 32}, {40, 44}, {18, 44}, {8, 40}};
    c.Polygon(head, Lit(scales, 22, 44));
    for (const float x : {30.0f, 38.0f}) c.Polygon(Points{{x, 24}, {x + 8, 8}, {x + 4, 26}}, Hex(0xF0E8D0));
    Eye(c, {30, 30}, 3.5f, true, Hex(0xFFD04A));
    Fangs(c, {10, 42}, 12, 4);
    c.Glow({4, 42}, 12, WithAlpha(Hex(0xFF8A2A), 0.8f));
}

void Kraken(ArtCanvas& c) {
    const Color skin = Hex(0x8A4AB0);
    // Six tentacles start from (50, 60), a point the head later covers, and end 14.5 units apart
    // from x = 14 to 86.5. Odd ones sway the other way and are one unit thinner.
    for (int i = 0; i < 6; ++i) {
        const float x = 14 + static_cast<float>(i) * 14.5f;
        const float sway = i % 2 == 0 ? -8.0f : 8.0f;
        c.Polyline(ShapePoints::Curve({50, 60}, {x + sway, 80}, {x, 98}, 10), 9 - static_cast<float>(i % 2), Lit(Shade(skin, -0.1f), 60, 98));
    }
    // The two half ellipses share their centre and width, so they meet at (80, 44) and (20, 44). A
    // height of 36 above and 22 below gives the tall head.
    Points head = ShapePoints::Arc({50, 44}, {30, 36}, 180, 360, 18);
    ShapePoints::Append(head, ShapePoints::Arc({50, 44}, {30, 22}, 0, 180, 12));
    c.Polygon(head, Lit(skin, 8, 66));
    c.Inside([&](ArtCanvas& s) {
        for (const Vec2 at : {Vec2{40, 20}, Vec2{60, 24}, Vec2{50, 14}}) s.Circle(at, 3, Shade(skin, 0.3f));
    });
    Eye(c, {40, 46}, 7, true, Hex(0xFFD04A)), Eye(c, {60, 46}, 7, true, Hex(0xFFD04A));
}

void DemonKing(ArtCanvas& c) {
    const Color skin = Hex(0x5A2A4A), armour = Hex(0x2A1E2E);
    const Points cape{{30, 34}, {70, 34}, {94, 100}, {6, 100}};
    // The cape lies at the very back, so legs and armour have to follow it.
    c.Polygon(cape, Lit(Hex(0xA01E2A), 34, 100));
    for (const float x : {40.0f, 60.0f}) c.RoundRect({x - 7, 76, 14, 24}, 3, armour);
    c.RoundRect({28, 38, 44, 42}, 10, Lit(armour, 38, 80));
    c.Polygon(ShapePoints::Regular({50, 52}, 6, 6, -90), Hex(0xFF3A5A));
    for (const float x : {24.0f, 76.0f}) c.Ellipse({x, 42}, {12, 9}, Lit(Shade(armour, 0.2f), 33, 51));
    c.Ellipse({50, 26}, {16, 15}, Lit(skin, 11, 41));
    for (const float side : {-1.0f, 1.0f})
        c.Polygon(ShapePoints::Curve({50 + side * 10, 16}, {50 + side * 30, 10}, {50 + side * 26, -8}, 8), Hex(0x2A1A1A));
    Crown(c, {50, 14}, 22, Hex(0xF4C440), Hex(0xFF3A5A));
    GlowEye(c, {44, 26}, 2.8f, Hex(0xFF3A3A)), GlowEye(c, {56, 26}, 2.8f, Hex(0xFF3A3A));
    // The staff, its tip and the glow share the x = 10 end and must be moved together.
    c.Line({16, 80}, {10, 14}, 5, Lit(Hex(0x8A2AC8), 14, 80));
    c.Polygon(Points{{6, 16}, {10, 0}, {14, 16}}, Hex(0xD8A0FF));
    c.Glow({10, 20}, 14, WithAlpha(Hex(0xB060FF), 0.7f));
}

struct Entry {
    // Must match a name in the ArtPaths lists exactly, since that is what callers pass on to Draw.
    std::string_view name;
    std::function<void(ArtCanvas&)> draw;
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Plain painters and lambdas with fixed arguments both fit into the std::function.
const std::vector<Entry>& Entries() {
    static const std::vector<Entry> entries{
        {"Slime_Green", [](ArtCanvas& c) { Slime(c, Hex(0x6AD05A), false, false); }},
        {"Mushroom", Mushroom},
        {"Bat", Bat},
        {"Goblin", [](ArtCanvas& c) { HumanoidBody(c, {Hex(0x7AB84A), Hex(0x8A6A3A)}); Club(c, {20, 82}, Hex(0x8A5A32)); }},
        {"Wolf", Wolf},
        {"Goblin_Archer", [](ArtCanvas& c) {
             HumanoidBody(c, {Hex(0x6AA84A), Hex(0x3A6A3A)});
             // The half ellipse goes over the finished head as a hood in the colour of the
             // clothes.
             c.Polygon(ShapePoints::Arc({50, 34}, {26, 24}, 180, 360, 12), Hex(0x3A6A3A));
             Bow(c, {20, 72});
         }},
        {"Skeleton", [](ArtCanvas& c) { Skeleton(c, false, false); }},
        {"Ghost", Ghost},
        {"Zombie", [](ArtCanvas& c) {
             HumanoidBody(c, {Hex(0x8AB08A), Hex(0x6A5A7A), 1, false});
             // Adds two arms stretched out to the left, over the hanging ones that HumanoidBody
             // has already painted.
             for (const float y : {60.0f, 66.0f}) c.Line({30, y}, {12, y - 2}, 8, Hex(0x8AB08A));
             c.Inside([](ArtCanvas& s) { s.Polyline(Points{{36, 80}, {44, 74}, {40, 68}}, 2, Hex(0x3A2A3A)); });
         }},
        {"Golem_Rock", [](ArtCanvas& c) { Golem(c, Hex(0x9A8A7A), false, false); }},
        {"Fire_Imp", Imp},
        {"Lava_Slime", [](ArtCanvas& c) { Slime(c, Hex(0xE8582A), false, true); }},
        {"Slime_King", [](ArtCanvas& c) { Slime(c, Hex(0x4A9AF0), true, false); }},
        {"Orc_Chief", [](ArtCanvas& c) {
             HumanoidBody(c, {Hex(0x5A8A4A), Hex(0x5A3A2A), 1, true, true});
             const Points helm{{28, 28}, {50, 12}, {72, 28}, {72, 22}, {84, 6}, {70, 16}, {50, 8}, {30, 16}, {16, 6}, {28, 22}};
             c.Polygon(helm, Lit(Hex(0x8A8A9A), 6, 28));
             Axe(c, {30, 80}, 0.9f);
         }},
        {"Skeleton_Knight", [](ArtCanvas& c) { Skeleton(c, true, false); }},
        {"Golem_Iron", [](ArtCanvas& c) { Golem(c, Hex(0x8A94A8), true, false); }},
        {"Boss_Treant", Treant},
        {"Boss_OrcWarlord", [](ArtCanvas& c) {
             // The cape comes before the body so that it hangs behind it, while crown and axe
             // follow so that they lie in front.
             c.Polygon(Points{{30, 50}, {70, 50}, {90, 100}, {10, 100}}, Lit(Hex(0xA01E2A), 50, 100));
             HumanoidBody(c, {Hex(0x4A7A3A), Hex(0x3A2A2A), 1, true, true});
             Crown(c, {50, 18}, 26, Hex(0xF4C440), Hex(0x3A8AF0));
             Axe(c, {32, 82}, 1.1f);
         }},
        {"Boss_Lich", [](ArtCanvas& c) { Skeleton(c, false, true); }},
        {"Boss_Titan", [](ArtCanvas& c) { Golem(c, Hex(0x6A7A8A), false, true); }},
        {"Boss_Dragon", [](ArtCanvas& c) { Dragon(c, Hex(0xD8402A)); }},
        {"Boss_Kraken", Kraken},
        {"Boss_DemonKing", DemonKing},
    };
    return entries;
}

} // namespace

// Returns false and leaves the canvas untouched for an unknown name. A linear search is enough for
// this short table.
bool Draw(ArtCanvas& canvas, std::string_view name) {
    for (const Entry& entry : Entries()) {
        if (entry.name != name) continue;
        entry.draw(canvas);
        // Runs on the finished monster, so weapons and crowns get the same light as the body. The
        // ink outline is left to the caller.
        Shade3D(canvas);
        return true;
    }
    return false;
}

} // namespace game::MonsterDrawings
