/*
 * Dresses the chibi body from a table: an outfit number selects a look made of a garment kind,
 * five colours and a set of feature flags. DrawBack paints the cape that some looks have,
 * DrawTrunk paints the trunk with its garment and decorations, and DrawArm paints one sleeve with
 * its hand. Measurements come from the Torso passed in, and many details are fractions of its
 * height or half widths, so one outfit fits bodies of different proportions. Nothing is stored
 * between calls, so the caller has to pass the same outfit and Torso for the parts to match.
 */
#include "game/art/chibi_outfit.h"

#include <algorithm>
#include <array>

#include "game/art/art_color.h"
#include "game/art/shape_points.h"

namespace game::ChibiOutfit {

namespace {

using engine::Color;
using engine::Paint;
using engine::Vec2;
using ArtColor::Hex;
using ArtColor::Shade;
using ArtColor::WithAlpha;
using Points = ShapePoints::Points;

enum class Garment { Tunic, Leather, Gi, Vest, Plate, Uniform, Cloak, Robe, Coat, Regalia };

// Each flag has its own bit so that a look can combine several with |. New flags need an unused
// bit.
enum Feature : std::uint32_t {
    kNone = 0,
    kScarf = 1u << 0,
    kBelt = 1u << 1,
    kRivets = 1u << 2,
    kPauldrons = 1u << 3,
    kBigPauldrons = 1u << 4,
    kGem = 1u << 5,
    kStars = 1u << 6,
    kRainbow = 1u << 7,
    kWings = 1u << 8,
    kEmblem = 1u << 9,
    kFur = 1u << 10,
    kGlow = 1u << 11,
};

// The table fills this struct by position, so reordering the colour fields would silently swap
// colours between parts.
struct Look {
    Garment garment;
    std::uint32_t main, second, trim, legs, boots;
    std::uint32_t features;
};

// The position in the table is the outfit number, so inserting a row in the middle changes the
// look of every outfit after it.
constexpr std::array<Look, kOutfitCount> kLooks{{
    {Garment::Tunic, 0xD8C09A, 0xF4EEE0, 0x7A5232, 0x6A5A4A, 0x7A5232, kScarf | kBelt},      // traveler's clothes
    {Garment::Leather, 0x9A6438, 0xE8DCC8, 0x5A3A22, 0x5A4636, 0x4A3020, kBelt},             // leather armour
    {Garment::Gi, 0xF8F6F0, 0xFFFFFF, 0x2A2A30, 0xF0EEE8, 0x3A3A40, kBelt},                  // training gi
    {Garment::Vest, 0x3E6A4A, 0xF0E6CC, 0xC8A050, 0x5A4A3A, 0x4A3828, kEmblem | kBelt},      // mercenary vest
    {Garment::Plate, 0x9AA2AE, 0x5A6270, 0x6A7280, 0x4A4E58, 0x5A6270, kRivets | kPauldrons}, // iron armour
    {Garment::Uniform, 0x2A3E78, 0xF0F0F4, 0xF0C040, 0xF0F0F4, 0x2A2A34, kPauldrons},        // knight uniform
    {Garment::Cloak, 0x3A3440, 0xC8303A, 0xF0C040, 0x3A3440, 0x2A2430, kNone},               // commander's cloak
    {Garment::Plate, 0xE4ECF6, 0x6A9AE0, 0xB8C8E0, 0x5A6A8A, 0xB8C8E0, kPauldrons | kGem},   // silver armour
    {Garment::Robe, 0x6A3AA8, 0x4A2A7A, 0xF0C040, 0x4A2A7A, 0x3A2050, kNone},                // mage robe
    {Garment::Coat, 0x7A5238, 0xE8D8B8, 0xD8B060, 0x4A3A30, 0x3A2A20, kFur | kEmblem},       // comrade's coat
    {Garment::Plate, 0xF4C440, 0xC82A3A, 0xFFE89A, 0x8A5A1E, 0xC89A2A, kPauldrons | kGem},   // golden armour
    {Garment::Robe, 0x1E2A6A, 0x141A48, 0xC8D8FF, 0x141A48, 0x101438, kStars},               // starlight robe
    {Garment::Plate, 0x5A1E24, 0x2A1A1E, 0xE0B040, 0x2A1A1E, 0x1E1416, kBigPauldrons | kRivets | kGem}, // grand general
    {Garment::Regalia, 0xF8F4F0, 0xC82A3A, 0xF0C040, 0xF8F4F0, 0x8A2A2A, kFur | kGem},       // royal regalia
    {Garment::Plate, 0xF0F0F8, 0xA08AF0, 0xFFD870, 0x6A6AA8, 0xB0A0E0, kPauldrons | kRainbow}, // rainbow plate
    {Garment::Plate, 0xFFFFFF, 0x3A6AE0, 0xFFD24A, 0x2A4AA8, 0xF0C040, kBigPauldrons | kGem | kWings | kGlow}, // legendary hero
}};

// Other functions reach the table through here, so an out-of-range number falls back to the first
// or last outfit instead of reading past the end.
const Look& LookOf(int outfit) { return kLooks[static_cast<std::size_t>(std::clamp(outfit, 0, kOutfitCount - 1))]; }

// Cloth takes a softer light than metal and stone.
Paint Lit(Color colour, float top, float bottom) { return ArtColor::Lit(colour, top, bottom, 0.15f, 0.15f); }

// The trunk outline: neck, rounded shoulders, straight-ish sides to the hem.
Points Trunk(const Torso& t, float grow = 0) {
    const float sh = t.shoulderHalf + grow, bh = t.bottomHalf + grow;
    // Only the right half is built, from the neck down to the hem, and Mirrored completes it
    // around x 0. `grow` widens the shoulders and hem and extends the outline upwards and
    // downwards by the same amount.
    Points half{{t.neckHalf, t.neckY - grow}};
    ShapePoints::Append(half, ShapePoints::Curve({t.neckHalf + 4, t.neckY - grow}, {sh, t.neckY + 2 - grow}, {sh, t.shoulderY + 18}, 8));
    half.push_back({bh, t.bottomY + grow});
    return ShapePoints::Mirrored(half, 0);
}

// Positive because y points down and the hem lies below the neck. The garments use it as their
// unit of size.
float Height(const Torso& t) { return t.bottomY - t.neckY; }

void Collar(ArtCanvas& c, const Torso& t, Color colour, float depth) {
    // The outer edge runs down to the tip and up again, then the inner edge returns with its tip
    // 10 units higher. With `depth` 30 the tips lie at 30 and 20 below the neck, so `depth` needs
    // to stay well above 10.
    const Points v{{-t.neckHalf - 6, t.neckY - 2}, {0, t.neckY + depth}, {t.neckHalf + 6, t.neckY - 2}, {t.neckHalf, t.neckY + 6}, {0, t.neckY + depth - 10}, {-t.neckHalf, t.neckY + 6}};
    c.Polygon(v, colour);
}

void BeltAt(ArtCanvas& c, const Torso& t, float y, Color colour, Color buckle) {
    const float h = Height(t) * 0.09f;
    // The strip extends 10 units past the hem's half width on each side.
    c.Rectangle({-t.bottomHalf - 10, y, 2 * t.bottomHalf + 20, h}, Lit(colour, y, y + h));
    // Buckle and inner plate are both centred on the middle of the belt. On a trunk 100 units high
    // the belt is 9 high, the buckle 12.6 by 11.7 and the plate 7.2 by 5.4; the plate is a darker
    // belt colour, so the buckle reads as a frame.
    c.RoundRect({-h * 0.7f, y - h * 0.15f, h * 1.4f, h * 1.3f}, h * 0.2f, buckle);
    c.RoundRect({-h * 0.4f, y + h * 0.2f, h * 0.8f, h * 0.6f}, h * 0.1f, Shade(colour, -0.2f));
}

void Gem(ArtCanvas& c, Vec2 at, float r, Color colour) {
    c.Polygon(ShapePoints::Regular(at, r, 6, -90), Lit(colour, at.y - r, at.y + r));
    c.Circle(at + Vec2{-r * 0.3f, -r * 0.3f}, r * 0.3f, WithAlpha(Color::White(), 0.85f));
}

void Plate(ArtCanvas& c, const Torso& t, const Look& look) {
    const float h = Height(t);
    const Color main = Hex(look.main), second = Hex(look.second), trim = Hex(look.trim);
    // Breastplate: a rounded shield over the chest.
    const float top = t.neckY + h * 0.08f, w = t.shoulderHalf * 0.82f;
    // The curve traces the left half from the upper corner to the lowest point on the centre line;
    // mirroring adds the right half.
    Points plate = ShapePoints::Bezier({-w, top}, {-w, top + h * 0.55f}, {-w * 0.4f, top + h * 0.7f}, {0, top + h * 0.75f}, 10);
    plate = ShapePoints::Mirrored(plate, 0);
    // The gradient runs diagonally, lightest at the upper left, in keeping with the shadow
    // DrawTrunk adds on the right.
    c.Polygon(plate, Paint::Linear({-w, top}, Shade(main, 0.35f), {w, top + h * 0.6f}, Shade(main, -0.2f)));
    c.Polyline(Points{{0, top + 4}, {0, top + h * 0.7f}}, h * 0.02f, WithAlpha(Shade(main, -0.4f), 0.6f));
    // Angles 0 to 180 follow the lower half of the ellipse, so the trim sags below the neck.
    c.Polyline(ShapePoints::Arc({0, top}, {w * 0.98f, h * 0.1f}, 0, 180, 12), h * 0.035f, trim);
    if (look.features & kRivets)
        for (const float side : {-1.0f, 1.0f})
            for (int i = 0; i < 3; ++i) c.Circle({side * w * 0.75f, top + h * (0.15f + 0.15f * static_cast<float>(i))}, h * 0.022f, Shade(main, 0.5f));
    // Tasset band across the lower trunk.
    const float band = t.neckY + h * 0.72f;
    c.Rectangle({-t.bottomHalf - 4, band, 2 * t.bottomHalf + 8, h * 0.1f}, Lit(second, band, band + h * 0.1f));
    if (look.features & kGem) Gem(c, {0, top + h * 0.3f}, h * 0.07f, second);
    if (look.features & kWings)
        for (const float side : {-1.0f, 1.0f})
            for (int f = 0; f < 3; ++f) {
                // The three feathers on a side share one root beside the centre. Each next one is
                // shorter and lower: the outer tips lie at 0.75, 0.63 and 0.51 of `w`, and at
                // 0.12, 0.21 and 0.30 of the height below `top`.
                const float ff = static_cast<float>(f);
                const Points feather{{side * h * 0.06f, top + h * 0.28f}, {side * w * (0.75f - 0.12f * ff), top + h * (0.12f + 0.09f * ff)},
                                     {side * w * (0.6f - 0.12f * ff), top + h * (0.24f + 0.08f * ff)}};
                c.Polygon(feather, Hex(look.trim));
            }
}

void Pauldrons(ArtCanvas& c, const Torso& t, const Look& look, bool big) {
    const float r = t.shoulderHalf * (big ? 0.42f : 0.32f);
    const Color main = Hex(look.main), trim = Hex(look.trim);
    for (const float side : {-1.0f, 1.0f}) {
        // The centre is pulled in by 0.35 of the radius so that the piece sits on the shoulder and
        // still juts out. With a shoulder half width of 100, the big version has radius 42, is
        // centred at 85.3 and reaches about 131.5.
        const Vec2 at{side * (t.shoulderHalf - r * 0.35f), t.shoulderY + 4};
        c.Ellipse(at, {r * 1.1f, r * 0.85f}, Paint::Linear(at + Vec2{0, -r}, Shade(main, 0.35f), at + Vec2{0, r}, Shade(main, -0.25f)));
        c.Polyline(ShapePoints::Arc(at, {r * 1.1f, r * 0.85f}, 20, 160, 10), r * 0.16f, trim);
        // The big version adds a spike that rises 1.5 radii above the centre and leans outwards,
        // because its tip is shifted by `side`.
        if (big) c.Polygon(Points{at + Vec2{-r * 0.3f, -r * 0.7f}, at + Vec2{side * r * 0.2f, -r * 1.5f}, at + Vec2{r * 0.3f, -r * 0.7f}}, trim);
    }
}

} // namespace

void DrawBack(ArtCanvas& c, int outfit, const Torso& t) {
    const Look& look = LookOf(outfit);
    const float h = Height(t);
    // Glow counts as a reason for a cape too, which gives the last outfit one although its garment
    // is Plate. Other looks draw nothing here. The layer belongs behind the body, so this call has
    // to come before DrawTrunk.
    if (look.garment == Garment::Cloak || look.garment == Garment::Regalia || (look.features & kGlow)) {
        const Color cape = look.garment == Garment::Regalia ? Hex(0xC82A3A) : look.garment == Garment::Cloak ? Hex(look.second) : Hex(0x3A6AE0);
        // The cape is wider than the trunk at both shoulder and hem and ends 0.08 of the height
        // below it, so a rim stays visible once the trunk covers the middle.
        const Points cloak{{-t.neckHalf, t.neckY}, {t.neckHalf, t.neckY}, {t.shoulderHalf * 1.3f, t.shoulderY + h * 0.5f},
                           {t.bottomHalf * 1.45f, t.bottomY + h * 0.08f}, {-t.bottomHalf * 1.45f, t.bottomY + h * 0.08f},
                           {-t.shoulderHalf * 1.3f, t.shoulderY + h * 0.5f}};
        c.Polygon(cloak, Lit(Shade(cape, -0.1f), t.neckY, t.bottomY));
    }
}

void DrawTrunk(ArtCanvas& c, int outfit, const Torso& t) {
    const Look& look = LookOf(outfit);
    const Color main = Hex(look.main), second = Hex(look.second), trim = Hex(look.trim);
    const float h = Height(t);
    const Points trunk = Trunk(t);
    // Plate looks start from the leg colour, because the armour pieces do not cover the whole
    // trunk and the gaps should show the clothing underneath. Other garments start from their main
    // colour and only add details.
    c.Polygon(trunk, Lit(look.garment == Garment::Plate ? Hex(look.legs) : main, t.neckY, t.bottomY));
    switch (look.garment) {
    case Garment::Tunic:
        Collar(c, t, second, h * 0.3f);
        BeltAt(c, t, t.neckY + h * 0.66f, trim, Hex(0xE8C060));
        break;
    case Garment::Leather: {
        Collar(c, t, second, h * 0.22f);
        // The chest panel ends at 0.62 of the height, just above the belt at 0.66, which leaves a
        // strip of the base colour between them.
        const Points chest{{-t.shoulderHalf * 0.75f, t.neckY + h * 0.12f}, {t.shoulderHalf * 0.75f, t.neckY + h * 0.12f},
                           {t.bottomHalf * 0.85f, t.neckY + h * 0.62f}, {-t.bottomHalf * 0.85f, t.neckY + h * 0.62f}};
        c.Polygon(chest, Lit(Shade(main, 0.1f), t.neckY, t.bottomY));
        c.Line({-t.shoulderHalf * 0.7f, t.neckY + h * 0.05f}, {t.bottomHalf * 0.7f, t.neckY + h * 0.6f}, h * 0.05f, Hex(look.trim));
        for (int i = 0; i < 3; ++i) {
            // The three short stitches lie at 0.20, 0.34 and 0.48 of the height.
            const float y = t.neckY + h * (0.2f + 0.14f * static_cast<float>(i));
            c.Line({-t.shoulderHalf * 0.55f, y}, {-t.shoulderHalf * 0.35f, y}, h * 0.015f, Shade(main, -0.35f));
        }
        BeltAt(c, t, t.neckY + h * 0.66f, trim, Hex(0xC8A060));
        break;
    }
    case Garment::Gi: {
        const Points lapelL{{-t.neckHalf - 8, t.neckY - 2}, {t.bottomHalf * 0.35f, t.neckY + h * 0.62f}, {t.bottomHalf * 0.15f, t.neckY + h * 0.62f}, {-t.neckHalf - 14, t.neckY + 8}};
        const Points lapelR{{t.neckHalf + 8, t.neckY - 2}, {-t.bottomHalf * 0.1f, t.neckY + h * 0.5f}, {-t.bottomHalf * 0.25f, t.neckY + h * 0.45f}, {t.neckHalf + 2, t.neckY + 8}};
        // Painting order decides the overlap: the lapel from the left side of the picture comes
        // second and crosses over the other. The belt follows directly below its lower end.
        c.Polygon(lapelR, Shade(main, -0.12f));
        c.Polygon(lapelL, Shade(main, -0.18f));
        BeltAt(c, t, t.neckY + h * 0.64f, trim, trim);
        c.Line({-t.bottomHalf * 0.1f, t.neckY + h * 0.72f}, {-t.bottomHalf * 0.35f, t.neckY + h * 0.95f}, h * 0.05f, trim);
        break;
    }
    case Garment::Vest: {
        // The shirt is a wedge that narrows towards the hem; what remains of the trunk on both
        // sides is the vest itself.
        const Points shirt{{-t.neckHalf * 1.4f, t.neckY}, {t.neckHalf * 1.4f, t.neckY}, {t.bottomHalf * 0.3f, t.bottomY}, {-t.bottomHalf * 0.3f, t.bottomY}};
        c.Polygon(shirt, Lit(second, t.neckY, t.bottomY));
        for (int i = 0; i < 3; ++i) c.Circle({0, t.neckY + h * (0.2f + 0.2f * static_cast<float>(i))}, h * 0.02f, Shade(second, -0.3f));
        c.Polygon(ShapePoints::Regular({-t.shoulderHalf * 0.5f, t.neckY + h * 0.3f}, h * 0.08f, 5, -90), trim);
        BeltAt(c, t, t.neckY + h * 0.7f, Hex(0x5A3A22), Hex(0xE8C060));
        break;
    }
    case Garment::Plate:
        Plate(c, t, look);
        break;
    case Garment::Uniform: {
        c.Line({0, t.neckY}, {0, t.bottomY}, h * 0.02f, Shade(main, -0.3f));
        // Four rows of two buttons, at 0.15, 0.31, 0.47 and 0.63 of the height. The sash is drawn
        // after them and hides those it crosses.
        for (int i = 0; i < 4; ++i)
            for (const float side : {-1.0f, 1.0f}) c.Circle({side * t.shoulderHalf * 0.3f, t.neckY + h * (0.15f + 0.16f * static_cast<float>(i))}, h * 0.025f, trim);
        c.Line({-t.shoulderHalf * 0.85f, t.neckY + h * 0.05f}, {t.bottomHalf * 0.9f, t.neckY + h * 0.7f}, h * 0.06f, Hex(0xC8303A));
        c.Rectangle({-t.neckHalf - 6, t.neckY - h * 0.06f, 2 * t.neckHalf + 12, h * 0.1f}, main);
        c.Line({-t.neckHalf - 6, t.neckY + h * 0.035f}, {t.neckHalf + 6, t.neckY + h * 0.035f}, h * 0.02f, trim);
        break;
    }
    case Garment::Cloak: {
        Collar(c, t, Hex(0xE8E0D0), h * 0.2f);
        for (const float side : {-1.0f, 1.0f}) {
            // Each drape leaves the middle of the trunk free, so the base colour shows between
            // them. The clasps and the cord are painted last to sit on top.
            const Points drape{{side * t.neckHalf, t.neckY}, {side * (t.shoulderHalf + 8), t.shoulderY}, {side * (t.bottomHalf + 10), t.bottomY},
                               {side * t.bottomHalf * 0.5f, t.bottomY}, {side * t.neckHalf * 1.2f, t.neckY + h * 0.25f}};
            c.Polygon(drape, Lit(second, t.neckY, t.bottomY));
        }
        for (const float side : {-1.0f, 1.0f}) c.Circle({side * t.neckHalf * 1.3f, t.neckY + h * 0.1f}, h * 0.05f, trim);
        c.Line({-t.neckHalf * 1.3f, t.neckY + h * 0.1f}, {t.neckHalf * 1.3f, t.neckY + h * 0.1f}, h * 0.015f, trim);
        break;
    }
    case Garment::Robe: {
        c.Rectangle({-h * 0.06f, t.neckY, h * 0.12f, h}, Lit(trim, t.neckY, t.bottomY));
        const Points collar{{-t.neckHalf - 14, t.neckY + 6}, {-t.neckHalf - 6, t.neckY - h * 0.14f}, {0, t.neckY + h * 0.12f},
                            {t.neckHalf + 6, t.neckY - h * 0.14f}, {t.neckHalf + 14, t.neckY + 6}, {0, t.neckY + h * 0.2f}};
        c.Polygon(collar, Lit(second, t.neckY - h * 0.14f, t.neckY + h * 0.2f));
        c.Polyline(Points{{-t.neckHalf - 14, t.neckY + 6}, {0, t.neckY + h * 0.2f}, {t.neckHalf + 14, t.neckY + 6}}, h * 0.02f, trim);
        c.Line({-t.bottomHalf - 4, t.neckY + h * 0.62f}, {t.bottomHalf + 4, t.neckY + h * 0.62f}, h * 0.05f, trim);
        if (look.features & kStars)
            for (const Vec2 at : {Vec2{-0.5f, 0.35f}, Vec2{0.55f, 0.28f}, Vec2{-0.3f, 0.8f}, Vec2{0.4f, 0.85f}, Vec2{0.75f, 0.6f}, Vec2{-0.75f, 0.6f}})
                c.Polygon(ShapePoints::Star({at.x * t.bottomHalf, t.neckY + at.y * h}, h * 0.05f, h * 0.02f, 5), Hex(0xFFF0A0));
        else
            c.Polygon(ShapePoints::Star({0, t.neckY + h * 0.4f}, h * 0.08f, h * 0.035f, 4), Hex(0xFFE27A));
        break;
    }
    case Garment::Coat: {
        const Points lapels{{-t.neckHalf, t.neckY}, {t.neckHalf, t.neckY}, {t.bottomHalf * 0.15f, t.bottomY}, {-t.bottomHalf * 0.15f, t.bottomY}};
        // The dark wedge is the coat's open front, and the trim lines run beside it at a constant
        // distance from the centre.
        c.Polygon(lapels, Hex(0x3A3028));
        for (const float side : {-1.0f, 1.0f}) c.Line({side * t.bottomHalf * 0.2f, t.neckY + h * 0.1f}, {side * t.bottomHalf * 0.2f, t.bottomY}, h * 0.02f, trim);
        c.Polyline(Points{{-t.shoulderHalf * 0.7f, t.neckY + h * 0.4f}, {-t.shoulderHalf * 0.4f, t.neckY + h * 0.45f}, {-t.shoulderHalf * 0.6f, t.neckY + h * 0.5f}}, h * 0.015f, trim);
        break;
    }
    case Garment::Regalia: {
        c.Rectangle({-h * 0.08f, t.neckY, h * 0.16f, h}, Lit(second, t.neckY, t.bottomY));
        c.Line({-h * 0.08f, t.neckY}, {-h * 0.08f, t.bottomY}, h * 0.015f, trim);
        c.Line({h * 0.08f, t.neckY}, {h * 0.08f, t.bottomY}, h * 0.015f, trim);
        c.Line({-t.shoulderHalf * 0.8f, t.neckY + h * 0.1f}, {t.bottomHalf * 0.85f, t.neckY + h * 0.7f}, h * 0.05f, Hex(0x3A6AE0));
        break;
    }
    }
    // The features are painted over the garment in this order: pauldrons, fur, emblem, scarf. Fur
    // therefore covers the inner part of any shoulder piece.
    if (look.features & kPauldrons) Pauldrons(c, t, look, false);
    if (look.features & kBigPauldrons) Pauldrons(c, t, look, true);
    if (look.features & kFur) {
        for (int i = 0; i <= 8; ++i) {
            // Nine tufts run from -0.9 to 0.9 of the shoulder half width. The term with std::abs
            // lowers the outer ones to follow the slope of the shoulders: at x 90 a tuft lies 10.8
            // units below the middle one.
            const float x = -t.shoulderHalf * 0.9f + t.shoulderHalf * 1.8f * static_cast<float>(i) / 8;
            c.Circle({x, t.neckY + 6 + std::abs(x) * 0.12f}, h * 0.07f, Hex(0xF8F4EC));
        }
        // Only the regalia has dark spots on its fur, five of them between -0.7 and 0.7 of the
        // shoulder half width.
        if (look.garment == Garment::Regalia)
            for (int i = 0; i < 5; ++i) c.Ellipse({-t.shoulderHalf * 0.7f + t.shoulderHalf * 0.35f * static_cast<float>(i), t.neckY + h * 0.06f}, {h * 0.01f, h * 0.025f}, Hex(0x1E1E24));
    }
    if (look.features & kEmblem) c.Polygon(ShapePoints::Star({t.shoulderHalf * 0.5f, t.neckY + h * 0.3f}, h * 0.06f, h * 0.03f, 5), trim);
    if (look.features & kScarf) {
        const Color scarf = Hex(0x4A9A5A);
        c.Ellipse({0, t.neckY + 2}, {t.neckHalf + 16, h * 0.08f}, Lit(scarf, t.neckY - 10, t.neckY + 14));
        c.Polygon(Points{{t.neckHalf * 0.2f, t.neckY + 6}, {t.neckHalf + 10, t.neckY + h * 0.3f}, {t.neckHalf - 8, t.neckY + h * 0.34f}, {-t.neckHalf * 0.2f, t.neckY + 8}}, Shade(scarf, -0.1f));
    }
    // This has to stay the last step, since the tint and the shadow are meant to fall on
    // everything painted above. Both use rectangles much larger than the body and depend on Inside
    // to keep them to its shape.
    c.Inside([&](ArtCanvas& s) {
        if (look.features & kRainbow) {
            const std::uint32_t bands[] = {0xFF7A7A, 0xFFC07A, 0xFFF08A, 0x8AE08A, 0x7AC0FF, 0xC09AFF};
            for (int i = 0; i < 6; ++i)
                s.Rectangle({-300, t.neckY + h * static_cast<float>(i) / 6, 600, h / 6 + 1}, WithAlpha(Hex(bands[i]), 0.4f));
        }
        // Light from the upper left; the right side and the hem fall in shadow.
        s.Rectangle({t.shoulderHalf * 0.35f, t.neckY - 200, 600, h + 400}, WithAlpha(Color::Black(), 0.08f));
    });
}

void DrawArm(ArtCanvas& c, int outfit, Vec2 shoulder, Vec2 wrist, float width, Color skin) {
    const Look& look = LookOf(outfit);
    const bool armoured = look.garment == Garment::Plate;
    const Color sleeve = armoured ? Hex(look.main) : look.garment == Garment::Cloak ? Hex(0x3A3440) : Hex(look.main);
    // The hand is drawn first, so sleeve and cuff cover its near side. Its centre lies 12 percent
    // of the arm's length beyond the wrist: with the shoulder at (0, 0) and the wrist at (0, 100)
    // it is at (0, 112).
    c.Circle(wrist + (wrist - shoulder) * (0.12f), width * 0.5f, skin);
    c.Line(shoulder, wrist, width, Paint::Linear(shoulder, Shade(sleeve, 0.12f), wrist, Shade(sleeve, -0.15f)));
    // The cuff covers the last 12 percent before the wrist and is slightly wider than the sleeve
    // so that it stands out. Plate looks use the trim colour, others a darker sleeve colour.
    c.Line(wrist - (wrist - shoulder) * 0.12f, wrist, width * 1.08f, armoured ? Hex(look.trim) : Shade(sleeve, -0.25f));
}

Color LegColour(int outfit) { return Hex(LookOf(outfit).legs); }
Color BootColour(int outfit) { return Hex(LookOf(outfit).boots); }
// Only looks with kGlow, at present the last one, return a visible colour. For the rest the result
// is the clear colour, so a caller can use it without checking the outfit.
Color Aura(int outfit) { return (LookOf(outfit).features & kGlow) ? Hex(0xFFF0A0, 0.6f) : Color::Clear(); }

} // namespace game::ChibiOutfit
