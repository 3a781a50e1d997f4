/*
 * Draws one animation frame of the hero as a body, hair or weapon picture on a 256 x 320 canvas.
 * Part parses the path, PoseOf turns animation and frame into a pose, and that pose fixes both the
 * head's place and the hand's, so that separately drawn parts fit when stacked. Hair is painted
 * only for idle frame 0; its other frames fetch that picture through the sprite provider and shift
 * it, so Register must have run before they are asked for.
 */
#include "game/art/hero_art.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/render/sprite_provider.h"
#include "game/art/art_canvas.h"
#include "game/art/art_color.h"
#include "game/art/art_path.h"
#include "game/art/art_paths.h"
#include "game/art/chibi_face.h"
#include "game/art/chibi_hair.h"
#include "game/art/chibi_outfit.h"
#include "game/art/shape_points.h"
#include "game/art/weapon_art.h"

namespace game::HeroArt {

namespace {

using engine::Affine2D;
using engine::Color;
using engine::Vec2;

constexpr int kWidth = 256;
constexpr int kHeight = 320;
constexpr float kFeetY = 310;
constexpr float kScale = 0.5f;        // head units to pixels
// Must equal the lower edge of the boots in DrawBody, 238 + 27 = 265; otherwise the soles leave
// kFeetY.
constexpr float kFeetBelowHead = 265; // head units from the head centre to the soles
constexpr float kOutline = 3;
constexpr float kWeaponScale = 1.7f;  // weapon frame units to head units
// The front shoulder, in head units. DrawBody mirrors its x for the back arm, and Hand starts from
// it.
constexpr Vec2 kShoulder{46, 108};
constexpr float kArmLength = 58;

enum class PartKind { Body, Hair, Weapon };

// One moment of an animation. The attack table in PoseOf fills the members by position, so their
// order must not change without it.
struct Pose {
    float bob = 0;    // head units, down
    float lean = 0;   // head units, forward
    float arm = 50;   // front arm: 0 hangs down, 90 points forward, 180 up
    float weapon = 30; // weapon: 0 upright, clockwise positive
};

// Idle breathes; the attack winds up behind the head and swings through.
Pose PoseOf(bool attack, int frame) {
    // One idle cycle is a full turn of t, so the step from the last frame back to the first is as
    // even as the others. Frame 0 is not neutral: its lean is 1.5 and its arm 54, which the hair
    // shift in Part has to take into account.
    if (!attack) {
        const float t = static_cast<float>(frame) / ArtPaths::kHeroIdleFrames * 2 * std::numbers::pi_v<float>;
        // Sine and cosine together, so no two of the frames are the same picture.
        return {3 * std::sin(t), 1.5f * std::cos(t), 50 + 4 * std::cos(t), 30 + 4 * std::sin(t + 1)};
    }
    // Columns are bob, lean, arm and weapon. The arm rises to 155 with the weapon tipped back to
    // -55, then the weapon swings through 30 and 105 to 135, and the last row begins the return.
    // If the frame count grew without new rows, the added frames would take the default pose.
    constexpr std::array<Pose, ArtPaths::kHeroAttackFrames> swing{{
        {0, -2, 120, -20}, {-2, -5, 155, -55}, {0, 2, 120, 30}, {3, 10, 70, 105}, {3, 9, 40, 135}, {1, 4, 45, 80}}};
    // The index is not checked here; Parse has already limited it to the frames of the chosen
    // animation.
    return swing[static_cast<std::size_t>(frame)];
}

// Places the origin of head space on the canvas, which every directly drawn part shares. Without
// lean and bob that is {118, 177.5}; with lean 10 and bob 3 it is {123, 179}. The 10 pixels to the
// left leave more room on the side the front arm points to.
Affine2D HeadSpace(const Pose& pose) {
    const Vec2 head{kWidth * 0.5f - 10 + pose.lean * kScale, kFeetY - kFeetBelowHead * kScale + pose.bob * kScale};
    return Affine2D::FromTrs(head, 0, {kScale, kScale});
}

// The end of the front arm, used for the sleeve in DrawBody and the grip in DrawWeapon, so both
// must take it from here to stay together. An arm of 0 gives {46, 166}, 90 gives {104, 108} and
// 180 gives {46, 50}.
Vec2 Hand(const Pose& pose) {
    const float a = pose.arm * std::numbers::pi_v<float> / 180;
    return kShoulder + Vec2{std::sin(a), std::cos(a)} * kArmLength;
}

void DrawBody(ArtCanvas& c, int cloth, const Pose& pose) {
    const Color skin = ChibiFace::Skin();
    const ChibiOutfit::Torso torso{86, 100, 186, 54, 58, 18};
    // Legs stay planted; the body above them bobs and leans.
    c.With(Affine2D::Translation({-pose.lean, -pose.bob}), [&] {
        // HeadSpace has already moved the canvas by lean and bob, and the opposite translation,
        // also in head units, cancels that. The boots reach 10 beyond the leg on the right and 2
        // on the left, so the toes point forward.
        for (const float x : {-22.0f, 24.0f}) {
            c.Rectangle({x - 15, 178, 30, 66}, ChibiOutfit::LegColour(cloth));
            c.RoundRect({x - 17, 238, 42, 27}, 10, ChibiOutfit::BootColour(cloth));
        }
    });
    ChibiOutfit::DrawBack(c, cloth, torso);
    // From here the painting order is the depth: the trunk goes over the back arm and the neck,
    // the head over the trunk, and the front arm comes last so that a raised hand passes in front
    // of the face.
    ChibiOutfit::DrawArm(c, cloth, {-kShoulder.x, kShoulder.y}, {-kShoulder.x - 16, kShoulder.y + 50}, 30, skin);
    c.Rectangle({-16, 60, 32, 40}, ArtColor::Shade(skin, -0.12f));
    ChibiOutfit::DrawTrunk(c, cloth, torso);
    ChibiFace::DrawHead(c, skin);
    ChibiOutfit::DrawArm(c, cloth, kShoulder, Hand(pose), 30, skin);
    // One outline goes round the whole figure. The facial features and the aura are added after it
    // so that neither gets an ink edge.
    c.Outline(kOutline, ArtColor::kInk);
    ChibiFace::DrawFeatures(c, ChibiFace::Expression::Base, 16);
    const Color aura = ChibiOutfit::Aura(cloth);
    if (aura.a > 0) c.Behind([&](ArtCanvas& b) { b.Glow({0, 120}, 200, ArtColor::WithAlpha(aura, 0.5f)); });
}

void DrawHair(ArtCanvas& c, int style) {
    // The steps must keep this order: the erasing cuts only the back hair, and front hair drawn
    // before it would lose its strands over the face.
    ChibiHair::DrawBack(c, style);
    // The back hair never shows over the face or the body: it hangs behind them.
    c.Erase([](ArtCanvas& mask) {
        mask.Ellipse({0, 0}, {ChibiFace::kHeadRadiusX, ChibiFace::kHeadRadiusY}, Color::White());
        // A rough outline of neck, shoulders and body in head units, a little wider than the torso
        // in DrawBody: 62 against 54 at the shoulders. It ends at 270, just below the soles at
        // 265. If the torso's measures change, this has to follow.
        const ShapePoints::Points trunk{{-20, 80}, {20, 80}, {62, 104}, {64, 190}, {42, 270}, {-42, 270}, {-64, 190}, {-62, 104}};
        mask.Polygon(trunk, Color::White());
    });
    ChibiHair::DrawFront(c, style);
    c.Outline(kOutline, ArtColor::kInk);
}

// The transforms apply from right to left: the grip moves to the origin, is scaled and turned
// there, and then goes to the hand. The weapon therefore turns about the grip, whatever its angle.
void DrawWeapon(ArtCanvas& c, int level, const Pose& pose) {
    // The grip (weapon frame y = 30) sits in the hand.
    c.With(Affine2D::FromTrs(Hand(pose), pose.weapon, {kWeaponScale, kWeaponScale}) * Affine2D::Translation({0, -30}),
           [&] { WeaponArt::Draw(c, level, kOutline); });
}

struct PartPath {
    PartKind part;
    int skin;
    bool attack;
    int frame;
};

// Splits a part path into its fields, or gives nullopt if a piece is missing, unknown or out of
// range. A path with skin "Hair_3", the idle animation and frame 2 becomes {Hair, 3, false, 2}.
// Costumes count from 0, weapon levels from 1.
std::optional<PartPath> Parse(std::string_view path) {
    struct Family {
        std::string_view data, skinPrefix;
        PartKind part;
        int first, last;
    };
    const Family families[] = {{ArtPaths::kHeroBodyData, "Cloth_", PartKind::Body, 0, ArtPaths::kCostumeCount - 1},
                               {ArtPaths::kHeroHairData, "Hair_", PartKind::Hair, 0, ArtPaths::kCostumeCount - 1},
                               {ArtPaths::kHeroWeaponData, "Weapon_", PartKind::Weapon, 1, ArtPaths::kWeaponCount}};
    for (const Family& f : families) {
        const std::string prefix = "Skeleton/" + std::string(f.data) + "/";
        if (!path.starts_with(prefix)) continue;
        std::string_view rest = path.substr(prefix.size());
        const std::size_t skinEnd = rest.find('/');
        if (skinEnd == std::string_view::npos) return std::nullopt;
        const std::optional<int> skin = ArtPath::Number(rest.substr(0, skinEnd), f.skinPrefix, "", f.first, f.last);
        rest = rest.substr(skinEnd + 1);
        // The last slash separates the frame, so an animation name may itself contain slashes. The
        // skin number is checked together with this position, before either is used.
        const std::size_t animationEnd = rest.rfind('/');
        if (!skin || animationEnd == std::string_view::npos) return std::nullopt;
        const std::string_view animation = rest.substr(0, animationEnd);
        const bool attack = animation == ArtPaths::kHeroAttack;
        if (!attack && animation != ArtPaths::kHeroIdle) return std::nullopt;
        const int frames = attack ? ArtPaths::kHeroAttackFrames : ArtPaths::kHeroIdleFrames;
        // The limit is that of the chosen animation, which keeps PoseOf's table lookup in range.
        const std::optional<int> frame = ArtPath::Number(rest.substr(animationEnd + 1), "", "", 0, frames - 1);
        if (!frame) return std::nullopt;
        return PartPath{f.part, *skin, attack, *frame};
    }
    return std::nullopt;
}

} // namespace

std::optional<engine::SpriteArt> Part(std::string_view path) {
    const std::optional<PartPath> part = Parse(path);
    if (!part) return std::nullopt;
    const Pose pose = PoseOf(part->attack, part->frame);
    ArtCanvas canvas(kWidth, kHeight);
    // Idle frame 0 has to be painted directly: the branch below looks up exactly that path, and
    // would otherwise ask for itself.
    const bool restingHair = part->part == PartKind::Hair && !part->attack && part->frame == 0;
    if (part->part == PartKind::Hair && !restingHair) {
        // The hair only rides on the head: every other frame is the resting frame moved.
        const std::string rest = ArtPaths::HeroPart(ArtPaths::kHeroHairData, "Hair_" + std::to_string(part->skin), ArtPaths::kHeroIdle, 0);
        const engine::SpritePtr resting = engine::SpriteProvider::Find(rest);
        if (!resting) return std::nullopt;
        // The resting picture already contains the lean and bob of idle frame 0, so only the
        // difference is applied. For attack frame 3, with lean 10 and bob 3, that is (10 - 1.5) *
        // 0.5 = 4.25 pixels right and 1.5 down.
        const Pose first = PoseOf(false, 0);
        resting->ReadPixels([&](const engine::PixelImage& image) {
            canvas.Stamp(image, {(pose.lean - first.lean) * kScale, (pose.bob - first.bob) * kScale, kWidth, kHeight});
        });
        return canvas.Finish({0.5f, (kHeight - kFeetY) / kHeight});
    }
    canvas.SetTransform(HeadSpace(pose));
    switch (part->part) {
    case PartKind::Body: DrawBody(canvas, part->skin, pose); break;
    case PartKind::Hair: DrawHair(canvas, part->skin); break;
    case PartKind::Weapon: DrawWeapon(canvas, part->skin, pose); break;
    }
    // Gives the soles as fractions of the canvas: half the width, and (320 - 310) / 320 = 0.03125
    // up from the lower edge. The shifted hair above must return the same values to stay in line
    // with the other parts.
    return canvas.Finish({0.5f, (kHeight - kFeetY) / kHeight});
}

void Register() {
    for (const std::string_view data : {ArtPaths::kHeroBodyData, ArtPaths::kHeroHairData, ArtPaths::kHeroWeaponData})
        engine::SpriteProvider::RegisterPrefix("Skeleton/" + std::string(data) + "/", Part);
}

} // namespace game::HeroArt
