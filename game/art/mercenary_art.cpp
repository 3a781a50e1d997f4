/*
 * Paints full-body figures and round portraits from a table of looks, and answers sprite paths
 * through functions handed to the sprite provider. The name in a path becomes an index into
 * kLooks, and that look steers one painter, DrawFigure, whose units have the head centre at the
 * origin, y pointing down and the soles at 265. FigureCanvas maps those units to pixels, so the
 * same drawing serves the large sprite and the cropped badge. The painter works from back to
 * front, so the order of its calls decides what covers what.
 */
#include "game/art/mercenary_art.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/sprite_provider.h"
#include "game/art/art_canvas.h"
#include "game/art/art_color.h"
#include "game/art/art_path.h"
#include "game/art/art_paths.h"
#include "game/art/chibi_face.h"
#include "game/art/chibi_hair.h"
#include "game/art/shape_points.h"
#include "game/art/weapon_art.h"

namespace game::MercenaryArt {

namespace {

using engine::Affine2D;
using engine::Color;
using engine::Paint;
using engine::Vec2;
using ArtColor::Hex;
using ArtColor::Shade;
using ArtColor::WithAlpha;
using Points = ShapePoints::Points;

enum class Class { Gladiator, Assassin, Archer, Wizard };

// One row of kLooks. Rows are filled by position, so the order of these fields must match the
// table; colours stay plain integers until Hex turns them into a Color.
struct Look {
    Class cls;
    int tier;              // 1 .. 3
    std::uint32_t main;    // clothes
    std::uint32_t second;  // armour, hood or hat lining
    std::uint32_t accent;  // plume, trim, gems
    int hairStyle;         // ChibiHair style under the headgear
    int weaponLevel;       // the weapon table's look for the held weapon (0: bow)
};

// In eMercenary order (the unlock order): tier 1 are the first four, tier 3 the last four.
constexpr std::array<Look, 12> kLooks{{
    {Class::Gladiator, 1, 0x8A4A2A, 0xC89A5A, 0xD83A3A, 0, 6},   // Gladiator01
    {Class::Assassin, 1, 0x3A5A3A, 0x2A3A2A, 0xC8C8B0, 1, 12},   // Assassin01
    {Class::Archer, 1, 0x4A8A3A, 0x8A5A32, 0xF0D060, 4, 0},      // Archer01
    {Class::Wizard, 1, 0x3A6AC8, 0x2A4A9A, 0xF0D060, 13, 19},    // Wizard02
    {Class::Gladiator, 2, 0x3A4A7A, 0xC8D0DC, 0x3A8AF0, 5, 17},  // Gladiator02
    {Class::Assassin, 2, 0x3A2A5A, 0x241A3A, 0xB06AF0, 9, 22},   // Assassin02
    {Class::Archer, 2, 0x2A7A7A, 0xE8E0D0, 0x7AE0F0, 7, 0},      // Archer02
    {Class::Wizard, 2, 0xC8302A, 0x8A1E1E, 0xFFB040, 8, 26},     // Wizard03
    {Class::Gladiator, 3, 0x6A1E3A, 0xF4C440, 0xA050F0, 12, 45}, // Gladiator03
    {Class::Assassin, 3, 0x1E1A24, 0x141016, 0xE0303A, 6, 41},   // Assassin03
    {Class::Archer, 3, 0x8A2A2A, 0xF4C440, 0xFFF0A0, 2, 0},      // Archer03
    {Class::Wizard, 3, 0x4A2A8A, 0x2A1A5A, 0xFFD24A, 15, 50},    // Wizard01
}};

constexpr int kFigure = 192;
constexpr float kScale = 0.36f;
constexpr float kFeetY = 186;
constexpr float kOutline = 2.5f;

// Cloth takes a softer light than metal and stone.
Paint Lit(Color colour, float top, float bottom) { return ArtColor::Lit(colour, top, bottom, 0.15f, 0.15f); }

// Finds the far end of an arm. With y pointing down, sine gives x and cosine gives y: the resting
// gladiator's 45 degrees and length 58 put the front hand about (41, 41) from the shoulder, at
// (87, 149).
Vec2 ArmEnd(Vec2 shoulder, float degrees, float length) {
    const float a = degrees * std::numbers::pi_v<float> / 180;
    return shoulder + Vec2{std::sin(a), std::cos(a)} * length;
}

void Arm(ArtCanvas& c, Vec2 shoulder, Vec2 hand, Color sleeve) {
    c.Circle(hand, 15, ChibiFace::Skin());
    c.Line(shoulder, hand, 30, Lit(sleeve, shoulder.y, hand.y));
}

// Coordinates are relative to the head centre, with negative y above it. This has to run after the
// head and the front hair, which it partly covers.
void Headgear(ArtCanvas& c, const Look& look) {
    const Color main = Hex(look.main), second = Hex(look.second), accent = Hex(look.accent);
    switch (look.cls) {
    case Class::Gladiator: {
        // The arc goes from the left over the top to the right; the two added points carry the
        // shell down to y = 10 before it closes.
        Points helm = ShapePoints::Arc({0, -6}, {112, 108}, 180, 360, 24);
        helm.push_back({112, 10});
        helm.push_back({-112, 10});
        c.Polygon(helm, Paint::Linear({-80, -100}, Shade(second, 0.4f), {80, 0}, Shade(second, -0.25f)));
        c.Rectangle({-114, -8, 228, 20}, Shade(second, -0.15f));
        // Plume along the crest.
        Points plume = ShapePoints::Bezier({-30, -108}, {-10, -200}, {110, -190}, {130, -80}, 14);
        ShapePoints::Append(plume, ShapePoints::Bezier({130, -80}, {90, -130}, {20, -130}, {30, -100}, 10));
        c.Polygon(plume, Lit(accent, -200, -80));
        if (look.tier >= 2) c.Polygon(ShapePoints::Regular({0, -40}, 14, 4, -90), accent);
        break;
    }
    case Class::Assassin: {
        Points hood = ShapePoints::Arc({0, -4}, {122, 118}, 170, 370, 26);
        // The inner arc runs the opposite way to the outer one, so the joined points enclose a
        // band around an open face. Two arcs in the same direction would make the outline cross
        // itself.
        ShapePoints::Append(hood, ShapePoints::Arc({6, 14}, {92, 80}, 10, -190, 20));
        c.Polygon(hood, Lit(main, -120, 40));
        // Mask over mouth and nose.
        Points mask = ShapePoints::Arc({8, 42}, {92, 54}, 0, 180, 14);
        c.Polygon(mask, Lit(second, 30, 100));
        if (look.tier >= 2) c.Line({-60, 62}, {80, 62}, 5, accent);
        break;
    }
    case Class::Archer: {
        Points cap = ShapePoints::Arc({0, -20}, {112, 96}, 180, 360, 20);
        cap.push_back({120, -14});
        cap.push_back({-120, -14});
        c.Polygon(cap, Lit(main, -120, -14));
        Points feather = ShapePoints::Curve({-60, -70}, {-130, -110}, {-150, -170}, 8);
        ShapePoints::Append(feather, ShapePoints::Curve({-150, -170}, {-100, -120}, {-50, -90}, 8));
        c.Polygon(feather, accent);
        break;
    }
    case Class::Wizard: {
        c.Ellipse({0, -40}, {160, 34}, Lit(main, -70, -10));
        const Points cone{{-92, -50}, {-40, -150}, {10, -230}, {90, -250}, {40, -180}, {92, -50}};
        c.Polygon(cone, Paint::Linear({-90, -200}, Shade(main, 0.3f), {90, -60}, Shade(main, -0.25f)));
        c.Polyline(ShapePoints::Arc({0, -30}, {92, 30}, 190, 350, 12), 14, Hex(look.accent));
        if (look.tier >= 2) c.Polygon(ShapePoints::Star({-10, -130}, 20, 8, 5), accent);
        // (90, -250) is also the tip of the cone above, so the two must move together.
        if (look.tier >= 3) c.Circle({90, -250}, 12, accent);
        break;
    }
    }
}

void Trunk(ArtCanvas& c, const Look& look) {
    const Color main = Hex(look.main), second = Hex(look.second), accent = Hex(look.accent);
    // Half an outline is enough: Mirrored adds the other half about x = 0.
    const Points body = ShapePoints::Mirrored({{18, 86}, {54, 100}, {60, 186}}, 0);
    // The robe reaches y = 250 and hides the legs down to the boots, so this class needs no torso
    // or belt and leaves early.
    if (look.cls == Class::Wizard) {
        const Points robe = ShapePoints::Mirrored({{18, 86}, {56, 100}, {78, 250}}, 0);
        c.Polygon(robe, Lit(main, 86, 250));
        c.Rectangle({-10, 96, 20, 154}, Lit(accent, 96, 250));
        return;
    }
    c.Polygon(body, Lit(main, 86, 186));
    switch (look.cls) {
    case Class::Gladiator: {
        Points plate = ShapePoints::Mirrored(ShapePoints::Bezier({-44, 98}, {-46, 150}, {-20, 170}, {0, 172}, 8), 0);
        c.Polygon(plate, Paint::Linear({-40, 100}, Shade(second, 0.4f), {40, 170}, Shade(second, -0.2f)));
        c.Ellipse({54, 104}, {24, 18}, Lit(second, 86, 122));
        if (look.tier >= 3) c.Polygon(ShapePoints::Regular({0, 130}, 10, 6, -90), accent);
        break;
    }
    case Class::Assassin:
        c.Line({-50, 100}, {56, 180}, 9, Shade(second, 0.1f));
        c.Rectangle({-60, 160, 120, 12}, second);
        break;
    case Class::Archer:
        c.Rectangle({-60, 160, 120, 12}, Hex(0x6A4A2A));
        c.Line({-50, 100}, {56, 176}, 7, Hex(0x6A4A2A));
        break;
    case Class::Wizard: break;
    }
}

void Quiver(ArtCanvas& c) {
    // The trunk is painted later and hides the part right of about x = -55, which leaves the outer
    // edge showing behind the back.
    const Points quiver{{-70, 70}, {-40, 60}, {-10, 180}, {-40, 190}};
    c.Polygon(quiver, Lit(Hex(0x8A5A32), 60, 190));
    for (const float x : {-60.0f, -48.0f, -36.0f}) c.Polygon(Points{{x, 70}, {x - 14, 30}, {x + 6, 52}}, Hex(0xF4F0E8));
}

void Shield(ArtCanvas& c, const Look& look, Vec2 at) {
    c.Circle(at, 52, Lit(Hex(look.second), at.y - 52, at.y + 52));
    c.Circle(at, 38, Lit(Hex(look.main), at.y - 38, at.y + 38));
    // The star gains a point with each tier: four at tier 1, six at tier 3.
    c.Polygon(ShapePoints::Star(at, 22, 9, look.tier + 3), Hex(look.accent));
}

void Bow(ArtCanvas& c, const Look& look, Vec2 hand, bool drawn) {
    const Color wood = look.tier == 3 ? Hex(0xF0C040) : Hex(0x8A5A32);
    const Vec2 top = hand + Vec2{-20, -95}, bottom = hand + Vec2{-20, 95};
    c.Polyline(ShapePoints::Curve(top, hand + Vec2{40, 0}, bottom, 14), 9, Lit(wood, top.y, bottom.y));
    // At rest the middle of the string is just 2 units behind the limb ends and looks straight.
    // Drawn, it lies 80 behind the hand, and the arrow starts from that same point.
    const Vec2 pull = drawn ? hand + Vec2{-80, 0} : hand + Vec2{-22, 0};
    c.Polyline(Points{top, pull, bottom}, 2, Hex(0xF4F0E8));
    if (drawn) {
        c.Line(pull, hand + Vec2{60, 0}, 4, Hex(0x8A6A4A));
        c.Polygon(Points{hand + Vec2{74, 0}, hand + Vec2{56, -10}, hand + Vec2{56, 10}}, Hex(0xC8D0DC));
        c.Polygon(Points{pull, pull + Vec2{-16, -10}, pull + Vec2{-8, 0}, pull + Vec2{-16, 10}}, Hex(look.accent));
    }
}

void DrawFigure(ArtCanvas& c, const Look& look, bool attack) {
    const Color main = Hex(look.main);
    const Vec2 backShoulder{-46, 108}, frontShoulder{46, 108};
    // Arm angles: 0 hangs down, 90 points forward.
    float frontArm = 40, backArm = 10;
    switch (look.cls) {
    case Class::Gladiator: frontArm = attack ? 120 : 45; backArm = 30; break;
    case Class::Assassin: frontArm = attack ? 95 : 30, backArm = attack ? 60 : 20; break;
    // When the bow is drawn the back hand ends near (9, 118) and the middle of the string near
    // (23, 118), so the hand seems to pull it. Changing these angles, the arm lengths or the pull
    // distance in Bow moves them apart.
    case Class::Archer: frontArm = 80, backArm = attack ? 80 : 20; break;
    case Class::Wizard: frontArm = attack ? 130 : 60; break;
    }
    const Vec2 backHand = ArmEnd(backShoulder, backArm, 56), frontHand = ArmEnd(frontShoulder, frontArm, 58);

    // Long hair hangs behind everything else.
    if (look.cls != Class::Assassin) ChibiHair::DrawBack(c, look.hairStyle);
    if (look.cls == Class::Archer) Quiver(c);
    if (look.cls == Class::Gladiator && look.tier >= 3) {
        const Points cape{{-20, 86}, {30, 86}, {10, 240}, {-110, 250}};
        c.Polygon(cape, Lit(Hex(look.accent), 86, 250));
    }
    // The back arm is darkened and painted before the trunk, so that it reads as farther away.
    Arm(c, backShoulder, backHand, Shade(main, -0.15f));
    // The second weapon goes in now so that the legs and trunk painted next lie over it.
    if (look.cls == Class::Assassin)
        c.With(Affine2D::FromTrs(backHand, attack ? 120.0f : 160.0f, {0.9f, 0.9f}) * Affine2D::Translation({0, -30}),
               [&] { WeaponArt::Draw(c, look.weaponLevel, kOutline); });
    for (const float x : {-22.0f, 24.0f}) {
        c.Rectangle({x - 14, 178, 28, 66}, Shade(Hex(look.second), -0.3f));
        // The boot reaches 24 units ahead of x and 16 behind, so the toes point right. Its lower
        // edge, 238 + 27 = 265, is the sole height that Figure relies on to place the feet.
        c.RoundRect({x - 16, 238, 40, 27}, 10, Hex(0x3A2A22));
    }
    c.Rectangle({-16, 60, 32, 40}, Shade(ChibiFace::Skin(), -0.12f));
    Trunk(c, look);
    ChibiFace::DrawHead(c, ChibiFace::Skin());
    ChibiFace::DrawFeatures(c, attack ? ChibiFace::Expression::Angry : ChibiFace::Expression::Base, 16);
    // The hood encloses the head, so both hair passes skip this class. The two tests must agree,
    // or a figure would get half its hair.
    if (look.cls != Class::Assassin) ChibiHair::DrawFront(c, look.hairStyle);
    Headgear(c, look);
    // The shield hangs on the back hand but is painted over the trunk and head, so it appears in
    // front of the body.
    if (look.cls == Class::Gladiator) Shield(c, look, backHand + Vec2{-6, -8});
    Arm(c, frontShoulder, frontHand, main);
    if (look.cls == Class::Archer) {
        Bow(c, look, frontHand, attack);
        // The bow does not come from WeaponArt, so no weapon pass rings this figure and the
        // outline has to be made here before returning. This also keeps the archers' weapon level
        // 0 away from WeaponArt::Draw.
        c.Outline(kOutline, ArtColor::kInk);
        return;
    }
    // The held weapon's own outline pass rings the whole figure.
    const float angle = look.cls == Class::Wizard ? (attack ? 50.0f : 10.0f) : look.cls == Class::Assassin ? (attack ? 95.0f : 150.0f)
                                                                                                            : (attack ? 110.0f : 30.0f);
    const float size = look.cls == Class::Assassin ? 0.9f : 1.5f;
    // Transforms apply from right to left: the weapon is moved up 30 in its own space, then
    // scaled, turned and carried to the hand. Its point (0, 30) therefore stays on the hand at any
    // angle or size.
    c.With(Affine2D::FromTrs(frontHand, angle, {size, size}) * Affine2D::Translation({0, -30}), [&] {
        WeaponArt::Draw(c, look.weaponLevel, kOutline);
    });
    if (attack && look.cls == Class::Wizard) {
        // ArmEnd measures from straight down, hence 180 - 50 = 130, the same angle as the raised
        // arm. The orb lands another 58 units along that line, about (44, -37) from the hand. It
        // comes after the outline pass, so the glow gets no ink ring.
        const Vec2 orb = frontHand + ArmEnd({0, 0}, 180 - angle, 58);
        c.Glow(orb, 70, WithAlpha(Hex(look.accent), 0.8f));
        c.Polygon(ShapePoints::Star(orb, 36, 10, 4), WithAlpha(Color::White(), 0.9f));
    }
}

// The index is used on kLooks without a further check, so kMercenaryNames must keep the same order
// and must not grow longer than that table.
std::optional<int> MemberIn(std::string_view path, std::string_view prefix) {
    return ArtPath::NameIndex(path, prefix, ArtPaths::kMercenaryNames);
}

ArtCanvas FigureCanvas(const Look& look, bool attack, int size, Vec2 head, float scale) {
    ArtCanvas canvas(size, size);
    // `head` is where the figure's origin lands in pixels; everything DrawFigure paints scales
    // around it.
    canvas.SetTransform(Affine2D::FromTrs(head, 0, {scale, scale}));
    DrawFigure(canvas, look, attack);
    return canvas;
}

} // namespace

std::optional<engine::SpriteArt> Figure(std::string_view path) {
    std::optional<int> member = MemberIn(path, "Mercenary/Sprite/");
    // Failing the first prefix is taken as an attack for now; the second lookup confirms it or the
    // path is refused.
    const bool attack = !member;
    if (!member) member = MemberIn(path, "Mercenary/Attack/");
    if (!member) return std::nullopt;
    const Look& look = kLooks[static_cast<std::size_t>(*member)];
    // The head goes 12 pixels left of the middle, which leaves more room on the weapon side.
    // Subtracting the scaled 265 units puts the soles exactly on kFeetY.
    ArtCanvas canvas = FigureCanvas(look, attack, kFigure, {kFigure * 0.5f - 12, kFeetY - 265 * kScale}, kScale);
    // The pivot counts from the bottom edge: (192 - 186) / 192 = 0.03125, the height of the soles.
    return canvas.Finish({0.5f, (kFigure - kFeetY) / kFigure});
}

// Builds the badge at 192 pixels and halves it at the end, so widths here count double: the
// outline of 4 becomes 2 in the finished icon.
std::optional<engine::SpriteArt> Icon(std::string_view path) {
    const std::optional<int> member = MemberIn(path, "Mercenary/Icon/");
    if (!member) return std::nullopt;
    const Look& look = kLooks[static_cast<std::size_t>(*member)];
    constexpr int kWork = 192;
    constexpr Vec2 kCentre{96, 96};
    constexpr float kRadius = 86;
    ArtCanvas work(kWork, kWork);
    const Color back = Shade(Hex(look.accent), 0.3f);
    work.RadialCircle(kCentre, kRadius, Shade(back, 0.4f), Shade(back, -0.25f));
    // At this scale the soles would fall near y = 282, well below the canvas, so the lower body is
    // cut off.
    ArtCanvas figure = FigureCanvas(look, false, kWork, {96, 118}, 0.62f);
    figure.Keep([&](ArtCanvas& mask) {
        // Resets the figure's transform so that the circle is measured in canvas pixels, like the
        // disc it has to match.
        mask.SetTransform({});
        mask.Circle(kCentre, kRadius, Color::White());
    });
    work.Stamp(figure.Image(), {0, 0, kWork, kWork});
    const Color ring = look.tier == 3 ? Hex(0xF4C440) : look.tier == 2 ? Hex(0xC8D0DC) : Hex(0xC88A4A);
    // Painted after the figure, so the ring covers the edge where the mask cut it.
    work.RingCircle(kCentre, kRadius, 8, Paint::Linear({0, 10}, Shade(ring, 0.4f), {0, 182}, Shade(ring, -0.3f)));
    work.Outline(4, ArtColor::kInk);
    ArtCanvas icon(96, 96);
    icon.Stamp(work.Image(), {0, 0, 96, 96});
    return icon.Finish();
}

void Register() {
    // Figure serves both prefixes and tells them apart by the path itself, so these strings must
    // match the ones it tests.
    engine::SpriteProvider::RegisterPrefix("Mercenary/Sprite/", Figure);
    engine::SpriteProvider::RegisterPrefix("Mercenary/Attack/", Figure);
    engine::SpriteProvider::RegisterPrefix("Mercenary/Icon/", Icon);
}

} // namespace game::MercenaryArt
