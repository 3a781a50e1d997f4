/*
 * Paints the frames of the battle effects and a few white particle shapes. Draw matches the path
 * against the effect table, turns the frame number into a progress t from 0 to just below 1, and
 * passes a fresh canvas to the painter chosen by name. The painters keep no state, so a frame can
 * be made alone and in any order. Size, place and opacity follow from t, and for lightning also
 * from the frame number.
 */
#include "game/art/effect_art.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/render/sprite_provider.h"
#include "game/art/art_canvas.h"
#include "game/art/art_color.h"
#include "game/art/art_path.h"
#include "game/art/art_paths.h"
#include "game/art/shape_points.h"

namespace game::EffectArt {

namespace {

using engine::Color;
using engine::Vec2;
using ArtColor::Hex;
using ArtColor::WithAlpha;
using Points = ShapePoints::Points;

constexpr int kSize = 192;
constexpr Vec2 kCentre{96, 96};
constexpr float kPi = std::numbers::pi_v<float>;

// Converts an angle and a distance into an offset from a centre. Canvas y grows downward, so -90
// points up and growing angles turn clockwise.
Vec2 Polar(float degrees, float radius) {
    const float a = degrees * kPi / 180;
    return {std::cos(a) * radius, std::sin(a) * radius};
}

// t runs 0 .. 1 over the sequence; `fade` is how much is left of the effect.
void Burst(ArtCanvas& c, float t, Color core, Color rays, int count, float reach) {
    // Both ends of a ray move outward, the outer one faster, so rays stretch as they fly. With
    // reach 80 a ray spans 12 to 28 at t = 0 and 32 to 54 at t = 0.5.
    const float fade = 1 - t;
    c.Glow(kCentre, 30 + 60 * t, WithAlpha(rays, 0.8f * fade));
    for (int i = 0; i < count; ++i) {
        // The extra 13 degrees keep the rays off the horizontal and vertical axes for both counts
        // in use, 8 and 10.
        const float angle = 360.0f * static_cast<float>(i) / static_cast<float>(count) + 13;
        const Vec2 from = kCentre + Polar(angle, reach * (0.15f + 0.5f * t)), to = kCentre + Polar(angle, reach * (0.35f + 0.65f * t));
        c.Line(from, to, 7 * fade + 1, WithAlpha(rays, fade));
    }
    c.Polygon(ShapePoints::Star(kCentre, 50 * (1 - t * 0.6f), 14 * (1 - t * 0.6f), 4, -90 + 30 * t), WithAlpha(core, fade * 0.95f + 0.05f));
}

// The blade's arc grows from 40 degrees towards 220 while t advances. Opacity stays full up to t =
// 0.6 and then falls in a straight line, for example to 0.5 at t = 0.8.
void Slash(ArtCanvas& c, float t) {
    const float sweep = 40 + 180 * t, fade = t < 0.6f ? 1.0f : (1 - t) / 0.4f;
    const Points outer = ShapePoints::Arc(kCentre, {76, 76}, 200, 200 + sweep, 20);
    Points crescent = outer;
    // The inner arc runs backwards, from the end angle to 200, so that the two arcs join into one
    // closed outline; in the same direction the polygon would cross itself. Its centre is shifted
    // by {8, 8}, which makes the crescent about 25 thick at 225 degrees and thinner further round.
    ShapePoints::Append(crescent, ShapePoints::Arc(kCentre + Vec2{8, 8}, {62, 62}, 200 + sweep, 200, 20));
    // The glow sits at the leading end of the arc, at radius 70 between the two edges.
    c.Glow(kCentre + Polar(200 + sweep, 70), 40, WithAlpha(Hex(0xBFE4FF), 0.7f * fade));
    c.Polygon(crescent, WithAlpha(Hex(0xE8F6FF), fade));
    c.Polyline(outer, 3, WithAlpha(Color::White(), fade));
}

// Five streaks rush right towards a star at x = 140. They lie 18 apart from y = 60 to 132, so the
// middle one is at the canvas centre 96, and their lengths alternate between 50 and 80. The
// gradient runs from a clear tail to a bright tip, which gives the direction of the thrust.
void Stab(ArtCanvas& c, float t) {
    const float fade = 1 - t;
    for (int i = 0; i < 5; ++i) {
        const float y = 60 + static_cast<float>(i) * 18, len = 50 + 30 * static_cast<float>(i % 2);
        const float x = 20 + 80 * t;
        c.Line({x, y}, {x + len, y}, 5 * fade + 1,
               engine::Paint::Linear({x, y}, WithAlpha(Hex(0x7A3AE0), 0), {x + len, y}, WithAlpha(Hex(0xE8D8FF), fade)));
    }
    c.Glow({140, 96}, 40 + 30 * t, WithAlpha(Hex(0xB07AFF), 0.7f * fade));
    c.Polygon(ShapePoints::Star({140, 96}, 34 * (0.5f + t), 8, 5, -90 + 40 * t), WithAlpha(Hex(0xF0E0FF), fade));
}

// The first 60 percent of the time is the fall, the rest is the impact. Each phase is stretched to
// its own 0 .. 1: t = 0.3 gives k = 0.5 and puts the rock at {133, 58}, while t = 0.8 gives Burst
// a progress of 0.5. The fall ends at kCentre, where Burst begins, so the two phases join.
void Meteor(ArtCanvas& c, float t) {
    if (t < 0.6f) {
        const float k = t / 0.6f;
        const Vec2 at = Vec2{170, 20} + (kCentre - Vec2{170, 20}) * k;
        // The trail goes back up and right, against the fall. Radii shrink from 19 to 7 and
        // opacity from 0.42 to 0.1; it is painted first so that the rock covers its near end.
        for (int i = 1; i <= 5; ++i) c.Circle(at + Vec2{10, -10} * static_cast<float>(i), 22 - static_cast<float>(i) * 3, WithAlpha(Hex(0xFF8A2A), 0.5f - 0.08f * static_cast<float>(i)));
        c.Glow(at, 50, WithAlpha(Hex(0xFF9A3A), 0.8f));
        c.RadialCircle(at, 22, Hex(0xFFF4A0), Hex(0xE04A1E));
    } else {
        Burst(c, (t - 0.6f) / 0.4f, Hex(0xFFF0A0), Hex(0xFF6A2A), 10, 90);
    }
}

// The bolt's shape depends on the frame number and not on t, so it jumps between frames instead of
// gliding. Opacity is full for the first half and then drops to 0, with 0.5 at t = 0.75.
void Lightning(ArtCanvas& c, float t, int frame) {
    const float fade = t < 0.5f ? 1.0f : (1 - t) * 2;
    Points bolt{{96 + static_cast<float>(frame % 2 == 0 ? 20 : -16), 0}};
    // The remainder picks an x offset of -22, 0 or 22 from the centre line. In frame 0 the first
    // three points are at x 96, 118 and 74. The sixth lies at y = 96, the height of the star that
    // marks the strike.
    for (int i = 1; i <= 6; ++i) bolt.push_back({96 + static_cast<float>(((i + frame) % 3) - 1) * 22, static_cast<float>(i) * 16});
    c.Glow(kCentre, 70, WithAlpha(Hex(0xFFF07A), 0.6f * fade));
    c.Polyline(bolt, 12, WithAlpha(Hex(0xFFE04A), fade));
    c.Polyline(bolt, 4, WithAlpha(Color::White(), fade));
    c.Polygon(ShapePoints::Star(kCentre, 44, 10, 6, static_cast<float>(frame) * 20), WithAlpha(Hex(0xFFFBD0), fade));
}

// Squaring t holds the ice visible for longer than a straight fade: at t = 0.5 the opacity is
// still 0.75.
void Frost(ArtCanvas& c, float t) {
    const float fade = 1 - t * t;
    c.Glow(kCentre, 40 + 50 * t, WithAlpha(Hex(0x9EE8FF), 0.7f * fade));
    for (int i = 0; i < 6; ++i) {
        const float angle = 60.0f * static_cast<float>(i) - 90;
        // Tips travel 50 while bases travel 30, so the shards grow from 30 to 50 long as they
        // spread.
        const Vec2 base = kCentre + Polar(angle, 10 + 30 * t), tip = kCentre + Polar(angle, 40 + 50 * t);
        const Vec2 side = Polar(angle + 90, 10);
        c.Polygon(Points{base + side, tip, base - side}, WithAlpha(Hex(0xE8FBFF), fade));
    }
    c.Polygon(ShapePoints::Star(kCentre, 24, 8, 6), WithAlpha(Color::White(), fade));
}

// The ring widens from radius 20 towards 90 and thins from 11 towards 1, which keeps it within the
// 96 pixels between centre and edge. Eight small stars move out along with it, from 40 towards 90.
void MergeFlash(ArtCanvas& c, float t) {
    const float fade = 1 - t;
    c.Glow(kCentre, 90, WithAlpha(Hex(0xFFF4C0), fade));
    c.RingCircle(kCentre, 20 + 70 * t, 10 * fade + 1, WithAlpha(Hex(0xFFE07A), fade));
    c.Polygon(ShapePoints::Star(kCentre, 70 * (1 - t * 0.5f), 12, 8, 22 * t), WithAlpha(Color::White(), fade));
    for (int i = 0; i < 8; ++i) {
        const Vec2 at = kCentre + Polar(45.0f * static_cast<float>(i) + 20, 40 + 50 * t);
        c.Polygon(ShapePoints::Star(at, 9 * fade + 2, 3, 4), WithAlpha(Hex(0xFFF8D0), fade));
    }
}

void LevelUp(ArtCanvas& c, float t) {
    const float fade = t < 0.7f ? 1.0f : (1 - t) / 0.3f;
    c.Rectangle({56, 0, 80, 192}, engine::Paint::Linear({0, 0}, WithAlpha(Hex(0xFFF0A0), 0), {0, 192}, WithAlpha(Hex(0xFFE070), 0.7f * fade)));
    for (int i = 0; i < 3; ++i) {
        // Three arrows 55 apart fill a cycle of 165 exactly, so the spacing stays even when one
        // wraps from the top back to the bottom. At t = 0.5 they stand at y = 90, 35 and 145.
        const float y = 170 - std::fmod(t * 160 + static_cast<float>(i) * 55, 165.0f);
        c.Polygon(Points{{96, y - 26}, {122, y}, {108, y}, {108, y + 20}, {84, y + 20}, {84, y}, {70, y}}, WithAlpha(Hex(0xFFD24A), fade));
    }
    for (int i = 0; i < 6; ++i) {
        // The sparkles rise on a cycle of 180 and start 37 apart. The remainder by 112 keeps x
        // between 40 and 151: the sixth gives 115 % 112 = 3, so x = 43.
        const float x = 40 + static_cast<float>(i * 23 % 112), y = 180 - std::fmod(t * 200 + static_cast<float>(i) * 37, 180.0f);
        c.Polygon(ShapePoints::Star({x, y}, 8, 3, 4), WithAlpha(Color::White(), fade));
    }
}

void Smoke(ArtCanvas& c, float t) {
    const float fade = 1 - t;
    for (int i = 0; i < 6; ++i) {
        const Vec2 at = kCentre + Polar(60.0f * static_cast<float>(i) + 30, 20 + 50 * t);
        c.Circle(at, 22 + 18 * t, WithAlpha(Hex(0xD8D4E0), 0.85f * fade));
    }
    // This puff fills the middle of the ring. Near t = 1 the ring's circles reach in to about 70 -
    // 40 = 30 from the centre, and this one has a radius of about 40.
    c.Circle(kCentre, 30 + 10 * t, WithAlpha(Hex(0xF0EEF4), 0.9f * fade));
}

// Draws a white shape on a 32-pixel canvas; an unknown name gives nullopt before anything is
// painted.
std::optional<engine::SpriteArt> Particle(std::string_view name) {
    ArtCanvas c(32, 32);
    if (name == "Star") c.Polygon(ShapePoints::Star({16, 16}, 15, 6, 5), Color::White());
    else if (name == "Dot") c.Glow({16, 16}, 16, Color::White()), c.Circle({16, 16}, 6, Color::White());
    else if (name == "Spark") c.Polygon(ShapePoints::Star({16, 16}, 16, 3, 4), Color::White());
    else return std::nullopt;
    return c.Finish();
}

} // namespace

std::optional<engine::SpriteArt> Draw(std::string_view path) {
    constexpr std::string_view kParticles = "Effect/Particle/";
    if (path.starts_with(kParticles)) return Particle(path.substr(kParticles.size()));
    for (const ArtPaths::EffectFamily& effect : ArtPaths::kEffects) {
        const std::string prefix = "Effect/" + std::string(effect.name) + "/";
        // The closing slash keeps an effect from matching a longer name that begins the same way.
        // A frame past the end gives no number either, so the loop goes on and the path ends as
        // nullopt. With 5 frames, t takes the values 0, 0.2 .. 0.8.
        const std::optional<int> frame = ArtPath::Number(path, prefix, "", 0, effect.frames - 1);
        if (!frame) continue;
        // The last frame still shows the fading end, never an empty picture.
        const float t = static_cast<float>(*frame) / static_cast<float>(effect.frames);
        ArtCanvas c(kSize, kSize);
        const std::string_view name = effect.name;
        // The names must agree with those in ArtPaths::kEffects. A family without a branch of its
        // own falls through to Smoke, so a new table entry needs its painter added here.
        if (name == "HitSpark") Burst(c, t, Color::White(), Hex(0xFFE27A), 8, 80);
        else if (name == "Slash") Slash(c, t);
        else if (name == "Stab") Stab(c, t);
        else if (name == "Meteor") Meteor(c, t);
        else if (name == "Lightning") Lightning(c, t, *frame);
        else if (name == "Frost") Frost(c, t);
        else if (name == "MergeFlash") MergeFlash(c, t);
        else if (name == "LevelUp") LevelUp(c, t);
        else Smoke(c, t);
        return c.Finish();
    }
    return std::nullopt;
}

void Register() { engine::SpriteProvider::RegisterPrefix("Effect/", Draw); }

} // namespace game::EffectArt
