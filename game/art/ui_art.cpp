/*
 * Paints the interface, puzzle and battle sprites from code, one drawer per sprite path. A lookup
 * table maps each path to a function that makes a new canvas, paints shapes from back to front and
 * finishes it as a sprite. Shared helpers cover the repeated kinds, such as frames, buttons and
 * bars, and the table supplies their colours and sizes. Register sends whole path prefixes to
 * Draw, which answers nullopt for a path missing from the table. Nothing is cached here: each
 * successful Draw paints the sprite again.
 */
#include "game/art/ui_art.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "engine/render/sprite_provider.h"
#include "game/art/art_canvas.h"
#include "game/art/art_color.h"
#include "game/art/art_paths.h"
#include "game/art/chibi_face.h"
#include "game/art/shape_points.h"

namespace game::UiArt {

namespace {

using engine::Color;
using engine::Paint;
using engine::Rect;
using engine::SpriteArt;
using engine::SpriteBorder;
using engine::Vec2;
using ArtColor::Hex;
using ArtColor::Vertical;
using ArtColor::Shade;
using ArtColor::WithAlpha;
using Points = ShapePoints::Points;

SpriteBorder Even(float b) { return {b, b, b, b}; }

// ---- Frames

struct FrameStyle {
    // The table fills this struct by position (top, bottom, rim, radius, rimWidth, shine), so
    // reordering the fields would silently change the frames.
    Color top, bottom, rim;
    float radius = 20, rimWidth = 6;
    bool shine = true;
};

// The rim is a full rounded plate with a smaller one painted over it, so only its edge stays
// visible. The plate is inset by the outline width to leave room for the ink. For 128 x 128 with
// the defaults, the rim plate covers 2 to 126 and the inner one 8 to 120. `border` should reach at
// least outline + radius, or the rounded corners distort when stretched; the toast needs exactly 2
// + 28 = 30.
SpriteArt Frame(int w, int h, const FrameStyle& style, SpriteBorder border, float outline = 2) {
    ArtCanvas c(w, h);
    const Rect outer{outline, outline, w - 2 * outline, h - 2 * outline};
    c.RoundRect(outer, style.radius, Vertical(outer.y, Shade(style.rim, 0.35f), outer.y + outer.height, Shade(style.rim, -0.25f)));
    const float rw = style.rimWidth;
    const Rect inner{outer.x + rw, outer.y + rw, outer.width - 2 * rw, outer.height - 2 * rw};
    // Taking the rim width off the radius keeps both curves concentric. The floor of 2 matters
    // when a rim is nearly as wide as its radius or wider.
    c.RoundRect(inner, std::max(2.0f, style.radius - rw), Vertical(inner.y, style.top, inner.y + inner.height, style.bottom));
    // The highlight's ends are pulled in by 0.6 of the radius to keep it off the curved corners;
    // radius 20 gives 12 px on each side.
    if (style.shine)
        c.Line({inner.x + style.radius * 0.6f, inner.y + 3}, {inner.x + inner.width - style.radius * 0.6f, inner.y + 3}, 2, WithAlpha(Color::White(), 0.45f));
    c.Outline(outline, ArtColor::kInk);
    return c.Finish({0.5f, 0.5f}, border);
}

// Two equal plates, the darker one 6 px lower, make a raised key. At h = 88 the face spans y 3 to
// 79 and the dark plate 9 to 85, so a 6 px lip shows below. The corner ends at about 3 + 28 = 31
// px, inside the 40 px border, so it keeps its shape when stretched.
SpriteArt Button(Color base, int w = 192, int h = 88) {
    ArtCanvas c(w, h);
    const float r = h * 0.32f;
    c.RoundRect({3, 9, w - 6.0f, h - 12.0f}, r, Shade(base, -0.4f));
    c.RoundRect({3, 3, w - 6.0f, h - 12.0f}, r, Vertical(3, Shade(base, 0.35f), h - 9.0f, Shade(base, -0.08f)));
    c.RoundRect({12, 7, w - 24.0f, (h - 12.0f) * 0.4f}, r * 0.6f, WithAlpha(Color::White(), 0.3f));
    c.Outline(3, ArtColor::kInk);
    return c.Finish({0.5f, 0.5f}, {40, 40, 40, 40});
}

// `symbol` paints in the button's own pixels, with the origin at the top left and not at the
// centre. It runs after the shading, so it lies on top, and before the outline, so the ink takes
// it into account.
SpriteArt RoundButton(int size, Color base, const std::function<void(ArtCanvas&)>& symbol) {
    ArtCanvas c(size, size);
    const float r = size * 0.5f - 4;
    const Vec2 centre{size * 0.5f, size * 0.5f};
    c.Circle(centre + Vec2{0, 3}, r - 1, Shade(base, -0.4f));
    c.RadialCircle(centre, r - 2, Shade(base, 0.35f), Shade(base, -0.1f));
    c.Ellipse(centre + Vec2{0, -r * 0.45f}, {r * 0.6f, r * 0.3f}, WithAlpha(Color::White(), 0.3f));
    symbol(c);
    c.Outline(3, ArtColor::kInk);
    return c.Finish();
}

SpriteArt Toggle(bool on) {
    ArtCanvas c(128, 64);
    const Color base = on ? Hex(0x5AC84A) : Hex(0xA8A8B0);
    c.RoundRect({4, 6, 120, 52}, 26, Vertical(6, Shade(base, -0.2f), 58, Shade(base, 0.2f)));
    // The knob stops 30 px from either end of the track, which spans x 4 to 124: 4 + 30 = 34 and
    // 124 - 30 = 94.
    const Vec2 knob{on ? 94.0f : 34.0f, 32};
    c.RadialCircle(knob, 22, Color::White(), Hex(0xD8D8E0));
    c.Outline(2.5f, ArtColor::kInk);
    return c.Finish();
}

// Back and fill share one canvas size and one border, so they stay aligned when both are stretched
// alike. The fill is inset 2 px further than the back, which leaves a dark rim around it. `fill`
// is ignored when `back` is true. The back's end caps reach 2 + 14 = 16 px, exactly the border.
SpriteArt Bar(Color fill, bool back) {
    ArtCanvas c(256, 32);
    if (back) {
        c.RoundRect({2, 2, 252, 28}, 14, Vertical(2, Hex(0x1E1824), 30, Hex(0x3A3044)));
        c.Outline(2, ArtColor::kInk);
    } else {
        c.RoundRect({4, 4, 248, 24}, 12, Vertical(4, Shade(fill, 0.3f), 28, Shade(fill, -0.2f)));
        c.RoundRect({10, 7, 236, 6}, 3, WithAlpha(Color::White(), 0.4f));
    }
    // Bars stretch along their length only.
    return c.Finish({0.5f, 0.5f}, {16, 0, 16, 0});
}

// Uniform colour without outline, so it can be stretched to any size with no visible edge.
SpriteArt Solid(Color colour) {
    ArtCanvas c(16, 16);
    c.Rectangle({0, 0, 16, 16}, colour);
    return c.Finish();
}

SpriteArt SpeechBubble() {
    ArtCanvas c(160, 112);
    c.RoundRect({3, 3, 154, 84}, 28, Vertical(3, Color::White(), 87, Hex(0xF0F0F4)));
    // The tail starts at y = 80, inside the bubble that ends at 87, so the two merge before the
    // outline is drawn. Its colour equals the gradient's lower end, which hides the joint.
    c.Polygon(Points{{30, 80}, {56, 80}, {22, 108}}, Hex(0xF0F0F4));
    c.Outline(3, ArtColor::kInk);
    return c.Finish({0.5f, 0.5f}, {40, 40, 40, 32});
}

SpriteArt Slot(Color top, Color bottom, Color rim) { return Frame(112, 112, {top, bottom, rim, 18, 5}, Even(28)); }

// Has the same 112 px size and 28 px border as Slot, so both stretch alike when laid over each
// other. The middle stays transparent.
SpriteArt SlotSelect() {
    ArtCanvas c(112, 112);
    c.RingRoundRect({6, 6, 100, 100}, 18, 6, Hex(0xFFE04A));
    c.Outline(2, ArtColor::kInk);
    // The wider, paler ring is added after the outline, so the ink edges the yellow ring and not
    // the halo.
    c.Behind([](ArtCanvas& b) { b.RingRoundRect({6, 6, 100, 100}, 18, 14, WithAlpha(Hex(0xFFF0A0), 0.5f)); });
    return c.Finish({0.5f, 0.5f}, Even(28));
}

SpriteArt PopupTitle() {
    ArtCanvas c(256, 72);
    for (const float side : {-1.0f, 1.0f}) {
        // One formula draws both ribbon ends, since side * -40 points inwards from either edge. On
        // the left, x = 4 gives an inner end at 44 and a notch at 18; on the right, 252 gives 212
        // and 238. The band painted next, from 28 to 228, covers the inner ends. The 44 px borders
        // hold the tails, so only the band stretches.
        const float x = side < 0 ? 4.0f : 252.0f;
        c.Polygon(Points{{x, 22}, {x + side * -40, 18}, {x + side * -40, 62}, {x, 58}, {x + side * -14, 40}}, Hex(0xA8302A));
    }
    c.RoundRect({28, 6, 200, 52}, 10, Vertical(6, Hex(0xF05A4A), 58, Hex(0xB8302A)));
    c.Line({38, 12}, {218, 12}, 2, WithAlpha(Color::White(), 0.45f));
    c.Outline(2.5f, ArtColor::kInk);
    return c.Finish({0.5f, 0.5f}, {44, 0, 44, 0});
}

// Even along its length: the scene stretches it across the screen.
SpriteArt MenuBar() {
    ArtCanvas c(64, 140);
    // Starts at y = 8, under the 12 px gold strip painted next, so no gap can show between them.
    c.Rectangle({0, 8, 64, 132}, Vertical(8, Hex(0x3A4A7A), 140, Hex(0x1E2644)));
    c.Rectangle({0, 0, 64, 12}, Vertical(0, Hex(0xFFE07A), 12, Hex(0xC8902A)));
    c.Rectangle({0, 12, 64, 3}, WithAlpha(Color::Black(), 0.35f));
    return c.Finish();
}

// Both states use the same canvas size, so switching does not move the tab. The selected plate is
// slightly larger, 120 x 108 instead of 116 x 102, and its glow is painted first to lie under it.
SpriteArt MenuTab(bool selected) {
    ArtCanvas c(136, 124);
    if (selected) {
        c.Glow({68, 62}, 70, WithAlpha(Hex(0xFFE07A), 0.55f));
        c.RoundRect({8, 8, 120, 108}, 20, Vertical(8, Hex(0x6A8AE0), 116, Hex(0x3A5AB0)));
        c.RingRoundRect({8, 8, 120, 108}, 20, 5, Hex(0xFFD24A));
    } else {
        c.RoundRect({10, 12, 116, 102}, 20, Vertical(12, Hex(0x2E3A66), 114, Hex(0x222A4C)));
    }
    return c.Finish();
}

SpriteArt BoardCell(bool highlight) {
    ArtCanvas c(120, 120);
    c.RoundRect({4, 4, 112, 112}, 18, Vertical(4, Hex(0xC8B08A), 116, Hex(0xE8D8B8)));
    c.RoundRect({10, 12, 100, 98}, 14, Vertical(12, Hex(0xF4EAD4), 110, Hex(0xFFF8EC)));
    if (highlight) c.RingRoundRect({6, 6, 108, 108}, 16, 6, Hex(0x6AE05A));
    c.Outline(2, Shade(Hex(0x8A6A4A), -0.3f));
    // Placed behind the finished cell, so the glow shows only around the plate, in the margin and
    // at the rounded corners.
    if (highlight) c.Behind([](ArtCanvas& b) { b.Glow({60, 60}, 64, WithAlpha(Hex(0x9AFF7A), 0.7f)); });
    return c.Finish();
}

// Offsets are scaled by `s` around `centre`. In BoardTrash, with centre y = 62 and s = 1.2, the
// handle starts at 62 - 36 = 26 and the base ends at 62 + 33.6 = 95.6. The ribs lean inwards by
// 0.85 to follow the narrowing sides.
void TrashCan(ArtCanvas& c, Vec2 centre, float s) {
    const Color metal = Hex(0xA8B0C0);
    c.Polygon(Points{centre + Vec2{-20, -14} * s, centre + Vec2{20, -14} * s, centre + Vec2{16, 28} * s, centre + Vec2{-16, 28} * s},
              Vertical(centre.y - 14 * s, Shade(metal, 0.2f), centre.y + 28 * s, Shade(metal, -0.2f)));
    c.RoundRect({centre.x - 24 * s, centre.y - 24 * s, 48 * s, 9 * s}, 3 * s, Shade(metal, 0.1f));
    c.RoundRect({centre.x - 7 * s, centre.y - 30 * s, 14 * s, 7 * s}, 2 * s, Shade(metal, -0.1f));
    for (const float x : {-9.0f, 0.0f, 9.0f}) c.Line(centre + Vec2{x, -6} * s, centre + Vec2{x * 0.85f, 22} * s, 3 * s, Shade(metal, -0.35f));
}

SpriteArt BoardTrash() {
    ArtCanvas c(120, 120);
    c.RoundRect({4, 4, 112, 112}, 18, Vertical(4, Hex(0xC86A5A), 116, Hex(0xE89A8A)));
    c.RoundRect({10, 12, 100, 98}, 14, Vertical(12, Hex(0xF4D4CC), 110, Hex(0xFFECE8)));
    TrashCan(c, {60, 62}, 1.2f);
    c.Outline(2.5f, ArtColor::kInk);
    return c.Finish();
}

SpriteArt BoardBuy() {
    ArtCanvas c(120, 120);
    // The darker plate ends 8 px below the gold one, at 116 instead of 108, and forms the key's
    // lip.
    c.RoundRect({4, 8, 112, 108}, 20, Hex(0xB8801E));
    c.RoundRect({4, 4, 112, 104}, 20, Vertical(4, Hex(0xFFE07A), 108, Hex(0xF0A82A)));
    c.RadialCircle({56, 56}, 26, Hex(0xFFF4A0), Hex(0xE8A020));
    c.RingCircle({56, 56}, 20, 3, Hex(0xC8801E));
    c.Circle({84, 82}, 16, Hex(0x5AC84A));
    c.Rectangle({76, 80, 16, 5}, Color::White());
    c.Rectangle({81.5f, 74, 5, 16}, Color::White());
    c.Outline(3, ArtColor::kInk);
    return c.Finish();
}

// Sliced: the scene stretches it to the board's size.
SpriteArt BigBoard(Color rim, Color felt) {
    ArtCanvas c(160, 160);
    c.RoundRect({3, 3, 154, 154}, 36, Vertical(3, Shade(rim, 0.3f), 157, Shade(rim, -0.3f)));
    c.RoundRect({24, 24, 112, 112}, 20, Shade(felt, -0.05f));
    // The bolts reach 13 + 6 = 19 px in from the edge and the felt's corners end at 24 + 20 = 44.
    // Both lie inside the 48 px border, so the corners keep their shape at any board size. Moving
    // them further in needs a larger border.
    for (const Vec2 bolt : {Vec2{13, 13}, Vec2{147, 13}, Vec2{13, 147}, Vec2{147, 147}}) c.Circle(bolt, 6, Shade(rim, 0.5f));
    c.Outline(3, ArtColor::kInk);
    return c.Finish({0.5f, 0.5f}, Even(48));
}

// The ring and the tile's face share the same left, top and right edges, so the ring fits when
// laid over a tile. The face ends at 116 and the grey plate at 124, which leaves an 8 px lip.
SpriteArt PuzzleTile(bool ring) {
    ArtCanvas c(128, 128);
    if (ring) {
        c.RingRoundRect({6, 6, 116, 116}, 26, 7, Color::White());
    } else {
        c.RoundRect({6, 10, 116, 114}, 26, Hex(0xC8C8D0));
        c.RoundRect({6, 6, 116, 110}, 26, Vertical(6, Color::White(), 116, Hex(0xE4E4EC)));
        c.RoundRect({16, 12, 96, 28}, 14, WithAlpha(Color::White(), 0.7f));
    }
    return c.Finish();
}

SpriteArt Shadow() {
    ArtCanvas c(160, 48);
    // Six shrinking ellipses at 8% black add up to a soft edge. The outermost band is 8% dark,
    // while the middle, where all six overlap, reaches about 1 - 0.92^6 = 39%.
    for (int i = 0; i < 6; ++i) c.Ellipse({80, 24}, {76 - static_cast<float>(i) * 10, 22 - static_cast<float>(i) * 3}, WithAlpha(Color::Black(), 0.08f));
    return c.Finish();
}

SpriteArt Witch() {
    ArtCanvas c(192, 192);
    // Broom under her, bristles behind.
    c.Line({20, 132}, {168, 116}, 7, Hex(0x8A5A32));
    c.Polygon(Points{{150, 104}, {186, 96}, {190, 140}, {150, 128}}, Hex(0xE0B050));
    c.Polygon(Points{{70, 96}, {112, 96}, {124, 140}, {60, 140}}, Vertical(96, Hex(0x7A3AB0), 140, Hex(0x4A2070)));
    // The head is painted in head units at 0.3 scale: the hat brim's half width of 170 becomes 51
    // px. Hair, brim and cone go over the head in that order.
    c.With(engine::Affine2D::FromTrs({90, 74}, 0, {0.3f, 0.3f}), [&] {
        ChibiFace::DrawHead(c, ChibiFace::Skin());
        // Angles 180 to 360 pass through 270, which is up in image space, so this fills only the
        // upper half as a cap of hair.
        c.Polygon(ShapePoints::Arc({0, -4}, {112, 100}, 180, 360, 16), Hex(0xF06AA8));
        c.Ellipse({0, -56}, {170, 30}, Hex(0x3A2A5A));
        c.Polygon(Points{{-90, -62}, {-10, -250}, {60, -210}, {90, -62}}, Vertical(-250, Hex(0x5A3A8A), -62, Hex(0x3A2A5A)));
        c.Polyline(ShapePoints::Arc({0, -40}, {90, 24}, 190, 350, 10), 16, Hex(0xFFD24A));
    });
    c.Outline(3, ArtColor::kInk);
    // Painted after the outline, so the small features and the stars below get no ink. The
    // transform must equal the one used for the head, or the face would slip off it.
    c.With(engine::Affine2D::FromTrs({90, 74}, 0, {0.3f, 0.3f}), [&] { ChibiFace::DrawFeatures(c, ChibiFace::Expression::Smile, -10); });
    for (const Vec2 at : {Vec2{26, 150}, Vec2{48, 164}, Vec2{14, 172}}) c.Polygon(ShapePoints::Star(at, 8, 3, 4), Hex(0xFFF0A0));
    return c.Finish();
}

SpriteArt Arrow() {
    ArtCanvas c(96, 24);
    c.Line({10, 12}, {78, 12}, 4, Hex(0x8A6A4A));
    // The head's notch at x = 78 meets the shaft's end, so the arrow points right with no gap.
    c.Polygon(Points{{92, 12}, {74, 4}, {78, 12}, {74, 20}}, Hex(0xC8D0DC));
    c.Polygon(Points{{4, 4}, {18, 12}, {4, 20}, {12, 12}}, Hex(0xE04A4A));
    c.Outline(1.5f, ArtColor::kInk);
    return c.Finish();
}

// The halo fills the canvas to its edges and the bright core takes 0.4 of that radius: size 64
// gives a halo of 32 px and a core of 12.8 px.
SpriteArt Glowing(int size, Color colour) {
    ArtCanvas c(size, size);
    const float h = static_cast<float>(size) * 0.5f;
    c.Glow({h, h}, h, WithAlpha(colour, 0.9f));
    c.RadialCircle({h, h}, h * 0.4f, Color::White(), colour);
    return c.Finish();
}

SpriteArt Logo() {
    ArtCanvas c(560, 240);
    // Two crossed swords behind a banner with a gem: the title text goes over it.
    for (const float side : {-1.0f, 1.0f})
        c.With(engine::Affine2D::FromTrs({280 + side * 120, 120}, side * 40, {1, 1}), [&] {
            c.Polygon(Points{{-10, 60}, {-10, -90}, {0, -110}, {10, -90}, {10, 60}}, Paint::Linear({-10, 0}, Hex(0xF4F8FF), {10, 0}, Hex(0xA8B8D0)));
            c.RoundRect({-30, 56, 60, 12}, 5, Hex(0xF0C040));
            c.RoundRect({-6, 66, 12, 34}, 4, Hex(0x6A3A2A));
        });
    c.Polygon(Points{{20, 96}, {80, 80}, {80, 170}, {20, 186}, {46, 140}}, Hex(0xA8302A));
    c.Polygon(Points{{540, 96}, {480, 80}, {480, 170}, {540, 186}, {514, 140}}, Hex(0xA8302A));
    c.RoundRect({60, 66, 440, 118}, 24, Vertical(66, Hex(0xF05A4A), 184, Hex(0xB0282A)));
    c.RingRoundRect({68, 74, 424, 102}, 18, 4, Hex(0xFFD24A));
    // The gem spans y 32 to 92 and the banner starts at 66, so it sits across the top edge and
    // must be painted after the banner.
    c.Polygon(ShapePoints::Regular({280, 62}, 30, 6, -90), Vertical(32, Hex(0x9AE8FF), 92, Hex(0x3A8AE0)));
    c.Outline(4, ArtColor::kInk);
    for (const Vec2 at : {Vec2{120, 40}, Vec2{450, 36}, Vec2{520, 210}, Vec2{40, 214}}) c.Polygon(ShapePoints::Star(at, 14, 4, 4), Hex(0xFFF4B0));
    return c.Finish();
}

using Drawer = std::function<SpriteArt()>;

// The table is built on the first call, so no other file's start-up order matters to it. Keys are
// views: the path text they refer to must live as long as the program. Each path may appear once,
// since a repeated key would be dropped without an error.
const std::unordered_map<std::string_view, Drawer>& Drawers() {
    using namespace ArtPaths;
    static const std::unordered_map<std::string_view, Drawer> drawers{
        {kPanel, [] { return Frame(128, 128, {Hex(0xFFF6E4), Hex(0xF4E2C4), Hex(0xC8945A)}, Even(32)); }},
        {kPanelDark, [] { return Frame(128, 128, {Hex(0x3A4A7A), Hex(0x26305A), Hex(0x6A7AB0)}, Even(32)); }},
        {kPopup, [] { return Frame(160, 160, {Hex(0xFFF8EC), Hex(0xF0E0C4), Hex(0xE8B040), 26, 9}, Even(48), 3); }},
        {kPopupTitle, PopupTitle},
        {kDialogBox, [] { return Frame(160, 120, {Hex(0xFFFFFF), Hex(0xEEF0F8), Hex(0x5A6AA8), 24, 6}, Even(40), 3); }},
        {kNamePlate, [] { return Frame(160, 56, {Hex(0xFFD86A), Hex(0xF0A830), Hex(0xA8601E), 20, 4}, {28, 24, 28, 24}); }},
        {kSpeechBubble, SpeechBubble},
        {kToast, [] { return Frame(128, 64, {Hex(0x2A2430, 0.85f), Hex(0x1A1620, 0.85f), Hex(0x5A5060, 0.9f), 28, 3, false}, Even(30)); }},
        {kSlot, [] { return Slot(Hex(0xFFF8E8), Hex(0xF0DCC0), Hex(0xD8A860)); }},
        {kSlotLocked, [] { return Slot(Hex(0x9A9AA8), Hex(0x7A7A88), Hex(0x5A5A68)); }},
        {kSlotSelect, SlotSelect},
        {kListRow, [] { return Frame(128, 96, {Hex(0xFFFAF0), Hex(0xF2E6D0), Hex(0xC8A070), 18, 4}, Even(32)); }},
        {kTabOn, [] { return Frame(160, 72, {Hex(0xFFFAF0), Hex(0xFFF0D8), Hex(0xE8B040), 18, 5}, Even(32)); }},
        {kTabOff, [] { return Frame(160, 72, {Hex(0xB8B4C0), Hex(0x9894A4), Hex(0x7A7688), 18, 5, false}, Even(32)); }},
        {kShade, [] { return Solid(Hex(0x000000, 0.6f)); }},
        {kWhite, [] { return Solid(Color::White()); }},
        {kButtonYellow, [] { return Button(Hex(0xFFC830)); }},
        {kButtonBlue, [] { return Button(Hex(0x3A9AF0)); }},
        {kButtonGreen, [] { return Button(Hex(0x5AC84A)); }},
        {kButtonRed, [] { return Button(Hex(0xE8483A)); }},
        {kButtonGrey, [] { return Button(Hex(0xA8A8B0)); }},
        {kButtonClose, [] {
             return RoundButton(72, Hex(0xE8483A), [](ArtCanvas& c) {
                 // The strokes run from 24 to 48, which centres the cross on 36, the middle of the
                 // 72 px button.
                 c.Line({24, 24}, {48, 48}, 8, Color::White());
                 c.Line({48, 24}, {24, 48}, 8, Color::White());
             });
         }},
        {kButtonRound, [] { return RoundButton(112, Hex(0x3A9AF0), [](ArtCanvas&) {}); }},
        {kToggleOn, [] { return Toggle(true); }},
        {kToggleOff, [] { return Toggle(false); }},
        {kBarBack, [] { return Bar({}, true); }},
        {kBarHpFill, [] { return Bar(Hex(0xE83A3A), false); }},
        {kBarHpSub, [] { return Bar(Hex(0xFFC8A0), false); }},
        {kBarBossFill, [] { return Bar(Hex(0xA04AE0), false); }},
        {kBarTimeFill, [] { return Bar(Hex(0xFFD030), false); }},
        {kBarGaugeFill, [] { return Bar(Hex(0x5AD04A), false); }},
        {kBarExpFill, [] { return Bar(Hex(0x3AA8F0), false); }},
        {kMenuBar, MenuBar},
        {kMenuTab, [] { return MenuTab(false); }},
        {kMenuTabSelected, [] { return MenuTab(true); }},
        {kBoardBack, [] { return BigBoard(Hex(0x9A6A3E), Hex(0x6A4A30)); }},
        {kBoardCell, [] { return BoardCell(false); }},
        {kBoardCellHighlight, [] { return BoardCell(true); }},
        {kBoardTrash, BoardTrash},
        {kBoardBuy, BoardBuy},
        {kPuzzleBoard, [] { return BigBoard(Hex(0x4A5A9A), Hex(0x1E2448)); }},
        {kPuzzleTile, [] { return PuzzleTile(false); }},
        {kPuzzleTileOutline, [] { return PuzzleTile(true); }},
        {kPuzzleChain, [] { return Glowing(32, Hex(0xFFFFFF)); }},
        {kShadow, Shadow},
        {kWitch, Witch},
        {kArrow, Arrow},
        {kMagicBolt, [] { return Glowing(64, Hex(0x8AC8FF)); }},
        {kLogo, Logo},
    };
    return drawers;
}

} // namespace

// Needs the exact path, without trimming or ignoring case. Callers get nullopt for a path that has
// a registered prefix but no table entry.
std::optional<SpriteArt> Draw(std::string_view path) {
    const auto& drawers = Drawers();
    const auto it = drawers.find(path);
    if (it == drawers.end()) return std::nullopt;
    return it->second();
}

std::vector<std::string> Paths() {
    std::vector<std::string> paths;
    for (const auto& [path, drawer] : Drawers()) paths.emplace_back(path);
    // The hash map's order is unspecified; sorting makes the list the same on every run.
    std::sort(paths.begin(), paths.end());
    return paths;
}

void Register() {
    // A new table entry must start with one of these prefixes. Otherwise Paths would list it, but
    // this registration would not lead the provider to Draw for it.
    for (const std::string_view prefix : {"UI/", "Puzzle/", "Battle/"}) engine::SpriteProvider::RegisterPrefix(std::string(prefix), Draw);
}

} // namespace game::UiArt
