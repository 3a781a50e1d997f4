/*
 * Draws the material and pet icons in code instead of loading them, and hands them out by sprite
 * path. Register ties one path prefix to Material and one to Pet; each reads an index from the
 * path, gives nullopt when there is none, and otherwise paints a fresh canvas, outlines it and
 * returns the finished image. Materials are drawn case by case, while pets share one routine
 * steered by a table of colours, ears and feature flags. Shapes are painted back to front, so the
 * order of the draw calls decides what covers what.
 */
#include "game/art/item_art.h"

#include <array>
#include <tuple>

#include "engine/render/sprite_provider.h"
#include "game/art/art_canvas.h"
#include "game/art/art_color.h"
#include "game/art/art_path.h"
#include "game/art/art_paths.h"
#include "game/art/shape_points.h"

namespace game::ItemArt {

namespace {

using engine::Color;
using engine::Paint;
using engine::Vec2;
using ArtColor::Hex;
using ArtColor::Lit;
using ArtColor::Shade;
using ArtColor::WithAlpha;
using Points = ShapePoints::Points;

// The shapes below use literal coordinates for a 96 x 96 square, so changing this alone resizes
// the canvas but not the drawings.
constexpr int kSize = 96;

// Darkens the half below the diagonal from top right to bottom left and puts a pale highlight in
// the upper left. It tints what is already there, so call it after the shapes.
void Shine(ArtCanvas& c) {
    c.Inside([](ArtCanvas& s) {
        s.Polygon(Points{{96, 0}, {96, 96}, {0, 96}}, WithAlpha(Color::Black(), 0.12f));
        s.Ellipse({32, 30}, {12, 7}, WithAlpha(Color::White(), 0.5f));
    });
}

// ---- Materials

void Rock(ArtCanvas& c, Color colour) {
    // The points run from y 20 to y 84, the same span given to Lit below; keep the two in step.
    const Points rock{{14, 62}, {22, 34}, {44, 20}, {70, 26}, {84, 48}, {78, 76}, {50, 84}, {22, 78}};
    c.Polygon(rock, Lit(colour, 20, 84));
}

// Index 7 and anything above it land in the default case, so a new material without its own case
// would come out as a star.
void DrawMaterial(ArtCanvas& c, int index) {
    switch (index) {
    case 0: // wood chip: a log slice
        c.Ellipse({48, 52}, {36, 30}, Lit(Hex(0x8A5A32), 22, 82));
        c.Ellipse({48, 48}, {30, 24}, Lit(Hex(0xE8C08A), 24, 72));
        // The 0.8 squash matches the cut face (24 / 30), so the rings follow its edge; the
        // largest, 22 by 17.6, stays inside it.
        for (const float r : {8.0f, 15.0f, 22.0f}) c.Polyline(ShapePoints::Arc({48, 48}, {r, r * 0.8f}, 0, 360, 20), 2, Hex(0xB8864A));
        Shine(c);
        break;
    case 1: // iron ore
        Rock(c, Hex(0x8A8A94));
        for (const Vec2 at : {Vec2{36, 46}, Vec2{58, 40}, Vec2{52, 64}, Vec2{30, 66}}) c.Polygon(ShapePoints::Regular(at, 7, 5), Hex(0x4A4A5A));
        for (const Vec2 at : {Vec2{35, 44}, Vec2{57, 38}}) c.Circle(at, 2, Hex(0xE0E4F0));
        Shine(c);
        break;
    case 2: // silver shards
        // Each shard is the middle of its base, its tip and its half width: the first spans x 22
        // to 46 at the bottom and ends in a point at (24, 24).
        for (const auto& [base, tip, w] : {std::tuple{Vec2{34, 84}, Vec2{24, 24}, 12.0f}, std::tuple{Vec2{52, 84}, Vec2{56, 12}, 15.0f},
                                           std::tuple{Vec2{68, 84}, Vec2{80, 40}, 10.0f}}) {
            const Points shard{base + Vec2{-w, 0}, tip, base + Vec2{w, 0}};
            c.Polygon(shard, Paint::Linear(base + Vec2{-w, 0}, Hex(0xFFFFFF), base + Vec2{w, 0}, Hex(0x9AA8C0)));
        }
        // Drawn after the shards so that the bar, y 80 to 88, hides their cut bases at y 84.
        c.Rectangle({16, 80, 64, 8}, Hex(0x8A8A94));
        break;
    case 3: // gold nugget
        // Each lump gets a gradient fitted to its own height, y 34 to 78 for the first, so they
        // read as separate balls where they overlap.
        for (const auto& [at, r] : {std::pair{Vec2{40, 56}, 22.0f}, std::pair{Vec2{60, 50}, 20.0f}, std::pair{Vec2{50, 36}, 16.0f}, std::pair{Vec2{56, 68}, 14.0f}})
            c.Circle(at, r, Lit(Hex(0xF4C440), at.y - r, at.y + r));
        Shine(c);
        break;
    case 4: // mana crystal
        c.Glow({48, 52}, 44, WithAlpha(Hex(0x7AC8FF), 0.5f));
        // Centre x, height and half width, standing on y 84. The middle crystal spans x 35 to 61,
        // with its tip at y 22 and its shoulders at y 35.
        for (const auto& [x, h, w] : {std::tuple{34.0f, 40.0f, 10.0f}, std::tuple{48.0f, 62.0f, 13.0f}, std::tuple{64.0f, 44.0f, 10.0f}}) {
            const Points crystal{{x - w, 84}, {x - w, 84 - h + w}, {x, 84 - h}, {x + w, 84 - h + w}, {x + w, 84}};
            c.Polygon(crystal, Paint::Linear({x - w, 0}, Hex(0xC8F0FF), {x + w, 0}, Hex(0x2A7AE0)));
        }
        break;
    case 5: // raw ruby in rock
        Rock(c, Hex(0x9A8A7A));
        c.Polygon(ShapePoints::Regular({50, 48}, 22, 6, -90), Lit(Hex(0xE8283A), 26, 70));
        c.Polygon(ShapePoints::Regular({50, 48}, 11, 6, -90), Shade(Hex(0xE8283A), 0.2f));
        Shine(c);
        break;
    case 6: { // dragon scale
        // The outline is one closed loop in three pieces: the arc ends at (82, 40), where the
        // first curve starts, and the second returns from (48, 88) to (14, 40). Reordering them
        // would make the polygon cross itself.
        Points scale = ShapePoints::Arc({48, 40}, {34, 24}, 180, 360, 14);
        ShapePoints::Append(scale, ShapePoints::Bezier({82, 40}, {82, 64}, {60, 80}, {48, 88}, 10));
        ShapePoints::Append(scale, ShapePoints::Bezier({48, 88}, {36, 80}, {14, 64}, {14, 40}, 10));
        c.Polygon(scale, Lit(Hex(0x3EA86A), 16, 88));
        // The ridges draw together towards the tip: x 36 at the top becomes 43.2 at the bottom,
        // and 60 becomes 52.8.
        for (const float x : {36.0f, 48.0f, 60.0f}) c.Line({x, 30}, {48 + (x - 48) * 0.4f, 78}, 3, Shade(Hex(0x3EA86A), -0.3f));
        Shine(c);
        break;
    }
    default: // star fragment
        c.Glow({48, 48}, 46, WithAlpha(Hex(0xFFF0A0), 0.6f));
        c.Polygon(ShapePoints::Star({48, 50}, 36, 15, 5, -80), Lit(Hex(0xFFD030), 14, 86));
        c.Polygon(ShapePoints::Star({42, 40}, 8, 3, 4), Color::White());
        break;
    }
}

// ---- Pets

enum Ear { kNoEars, kCat, kDog, kBunny, kFox, kTuft };
// Each value is its own bit, so features combine with |: kWings | kHorn is 513. A new one needs
// the next free power of two.
enum Extra : unsigned {
    kNothing = 0, kWings = 1, kFlameTail = 2, kBushyTail = 4, kBeak = 8, kSparkles = 16, kBolt = 32,
    kSleepy = 64, kSlime = 128, kStone = 256, kHorn = 512, kCrest = 1024, kFlippers = 2048,
};

// The colours are 0xRRGGBB values for Hex. belly shows only on the round body, not on slime or
// stone ones, and extras is a plain unsigned because it holds several Extra bits at once.
struct PetLook {
    std::uint32_t body, belly;
    Ear ears;
    unsigned extras;
};

// A row's position is the pet's index and also sets its grade, so inserting or moving a row
// changes both. Pet looks rows up unchecked, so kPetCount must not exceed the 15 rows.
constexpr std::array<PetLook, 15> kPets{{
    {0x7AD86A, 0xB8F0A8, kNoEars, kSlime},          // tiny slime
    {0xFFE04A, 0xFFF4B0, kTuft, kBeak},             // fluffy chick
    {0xB8743A, 0xF0D0A0, kCat, kBushyTail},         // mischievous squirrel
    {0xA8A8B8, 0xE8E8F0, kCat, kSleepy},            // sleepy cat
    {0xD8A060, 0xF8E0C0, kDog, kNothing},           // brave puppy
    {0xFFB0D8, 0xFFE8F4, kNoEars, kWings | kSparkles}, // sparkle fairy
    {0xF0803A, 0xFFE0C0, kFox, kFlameTail},         // flame fox
    {0x2A3A6A, 0xF4F4FA, kNoEars, kBeak | kFlippers}, // ice penguin
    {0xFFE87A, 0xFFF8D8, kBunny, kBolt},            // thunder bunny
    {0x5AB87A, 0xE8F8EC, kTuft, kBeak | kWings},    // wind hawk
    {0x6AC85A, 0xF0E8A0, kNoEars, kWings | kHorn},  // baby dragon
    {0xF4C440, 0xFFF0C0, kTuft, kBeak | kWings | kCrest}, // golden griffin
    {0xF8F4FF, 0xFFE0F4, kDog, kHorn | kSparkles},  // starlight unicorn
    {0xF0503A, 0xFFD04A, kTuft, kBeak | kWings | kFlameTail}, // phoenix
    {0x9A9AA8, 0xC8C8D4, kNoEars, kStone},          // guardian golem
}};

// Wings, tails and ears go first so the body covers their roots; flippers, horn, crest and face go
// on top. Much of the face uses fixed x values around 48, so moving centre alone would pull it
// apart.
void DrawPet(ArtCanvas& c, const PetLook& look) {
    const Color body = Hex(look.body), belly = Hex(look.belly);
    const Vec2 centre{48, 54};
    if (look.extras & kWings)
        for (const float side : {-1.0f, 1.0f})
            c.Polygon(Points{centre + Vec2{side * 14, -6}, centre + Vec2{side * 40, -26}, centre + Vec2{side * 36, -6}, centre + Vec2{side * 30, 6}},
                      Lit(Shade(body, 0.2f), 26, 60));
    if (look.extras & kBushyTail) c.Ellipse(centre + Vec2{26, -6}, {14, 24}, Lit(Shade(body, 0.1f), 20, 70));
    if (look.extras & kFlameTail) {
        c.Polygon(Points{centre + Vec2{16, 10}, centre + Vec2{42, -4}, centre + Vec2{34, -26}, centre + Vec2{30, 0}}, Hex(0xFF8A2A));
        c.Polygon(Points{centre + Vec2{18, 8}, centre + Vec2{36, -2}, centre + Vec2{32, -14}}, Hex(0xFFE04A));
    }
    // Cat and fox share the same pointed ears; the two kinds differ only in name here.
    switch (look.ears) {
    case kCat:
    case kFox:
        for (const float side : {-1.0f, 1.0f})
            c.Polygon(Points{centre + Vec2{side * 8, -18}, centre + Vec2{side * 22, -36}, centre + Vec2{side * 24, -12}}, body);
        break;
    case kDog:
        for (const float side : {-1.0f, 1.0f}) c.Ellipse(centre + Vec2{side * 22, -10}, {7, 14}, Shade(body, -0.15f));
        break;
    case kBunny:
        for (const float side : {-1.0f, 1.0f}) c.Ellipse(centre + Vec2{side * 10, -34}, {6, 18}, body);
        break;
    case kTuft: c.Polygon(Points{centre + Vec2{-4, -22}, centre + Vec2{0, -36}, centre + Vec2{6, -22}}, body); break;
    case kNoEars: break;
    }
    // Exactly one body shape is drawn, and slime wins if both slime and stone are set.
    if (look.extras & kSlime) {
        // The dome tops out at 54 + 6 - 28 = 32, which is the centre.y - 22 where the gradient
        // starts; the two added corners give it a flat bottom at y 78.
        Points blob = ShapePoints::Arc(centre + Vec2{0, 6}, {26, 28}, 180, 360, 14);
        blob.push_back(centre + Vec2{26, 24});
        blob.push_back(centre + Vec2{-26, 24});
        c.Polygon(blob, Lit(body, centre.y - 22, centre.y + 24));
    } else if (look.extras & kStone) {
        c.RoundRect({centre.x - 24, centre.y - 22, 48, 46}, 8, Lit(body, centre.y - 22, centre.y + 24));
    } else {
        c.Circle(centre, 24, Lit(body, centre.y - 24, centre.y + 24));
        c.Ellipse(centre + Vec2{0, 10}, {14, 11}, belly);
    }
    if (look.extras & kFlippers)
        for (const float side : {-1.0f, 1.0f}) c.Ellipse(centre + Vec2{side * 24, 6}, {6, 12}, Shade(body, -0.1f));
    if (look.extras & kHorn) c.Polygon(Points{centre + Vec2{-4, -22}, centre + Vec2{2, -42}, centre + Vec2{6, -22}}, Hex(0xFFE07A));
    if (look.extras & kCrest) c.Polygon(Points{centre + Vec2{-10, -20}, centre + Vec2{-4, -34}, centre + Vec2{2, -22}, centre + Vec2{8, -32}, centre + Vec2{10, -18}}, Hex(0xFFFFFF));
    // Face.
    const float eyeY = centre.y - 4;
    if (look.extras & kSleepy) {
        for (const float x : {40.0f, 56.0f}) c.Polyline(ShapePoints::Arc({x, eyeY - 2}, {5, 4}, 20, 160, 6), 2.5f, Hex(0x2A1A1E));
    } else {
        const Color eye = (look.extras & kStone) ? Hex(0x7AE0FF) : Hex(0x2A1A1E);
        for (const float x : {40.0f, 56.0f}) {
            c.Circle({x, eyeY}, 4.5f, eye);
            c.Circle({x - 1.5f, eyeY - 1.5f}, 1.6f, Color::White());
        }
    }
    // The beak takes the place of the mouth, so a pet never shows both.
    if (look.extras & kBeak) {
        c.Polygon(Points{{43, eyeY + 6}, {53, eyeY + 6}, {48, eyeY + 14}}, Hex(0xF0A020));
    } else {
        c.Polyline(Points{{44, eyeY + 8}, {48, eyeY + 11}, {52, eyeY + 8}}, 2, Hex(0x2A1A1E));
    }
    for (const float x : {34.0f, 62.0f}) c.Ellipse({x, eyeY + 7}, {4.5f, 2.5f}, WithAlpha(Hex(0xFF7A8A), 0.6f));
    if (look.extras & kBolt) c.Polygon(Points{{66, 24}, {58, 38}, {64, 38}, {60, 50}, {72, 34}, {66, 34}}, Hex(0xFFD030));
}

} // namespace

std::optional<engine::SpriteArt> Material(std::string_view path) {
    const std::optional<int> index = ArtPath::Number(path, "Material/Icon/Material_", "", 0, ArtPaths::kMaterialCount - 1);
    if (!index) return std::nullopt;
    ArtCanvas canvas(kSize, kSize);
    DrawMaterial(canvas, *index);
    canvas.Outline(3, ArtColor::kInk);
    return canvas.Finish();
}

std::optional<engine::SpriteArt> Pet(std::string_view path) {
    const std::optional<int> index = ArtPath::Number(path, "Pet/Icon/Pet_", "", 0, ArtPaths::kPetCount - 1);
    if (!index) return std::nullopt;
    const int grade = *index / 5; // five pets a grade, as the pet table lists them
    // Indexes 0 to 4 get green, 5 to 9 blue, and everything from 10 up purple.
    const Color frame = grade == 0 ? Hex(0x6AC85A) : grade == 1 ? Hex(0x4A9AF0) : Hex(0xB060F0);
    ArtCanvas canvas(kSize, kSize);
    canvas.Circle({48, 46}, 40, Paint::Linear({0, 6}, Shade(frame, 0.5f), {0, 86}, Shade(frame, -0.1f)));
    canvas.Circle({48, 46}, 33, Shade(frame, 0.75f));
    // The pet has its own canvas so that the shrink applies to it and not to the frame. At 0.92 a
    // body bottom at y 78 rises to about 72, clear of the stars, whose tops are near y 77.
    ArtCanvas pet(kSize, kSize);
    pet.SetTransform(engine::Affine2D::FromTrs({4, 0}, 0, {0.92f, 0.92f}));
    DrawPet(pet, kPets[static_cast<std::size_t>(*index)]);
    canvas.Stamp(pet.Image(), {0, 0, kSize, kSize});
    // Three to five stars by grade, 13 apart and centred on x 48: five of them run from x 22 to x
    // 74.
    const int stars = grade + 3;
    for (int i = 0; i < stars; ++i) {
        const float x = 48 + (static_cast<float>(i) - static_cast<float>(stars - 1) * 0.5f) * 13;
        canvas.Polygon(ShapePoints::Star({x, 84}, 7, 3, 5), Hex(0xFFD030));
    }
    canvas.Outline(2.5f, ArtColor::kInk);
    // Added after Outline so the sparkles stay plain white with no ink edge; DrawPet itself
    // ignores this flag.
    if (kPets[static_cast<std::size_t>(*index)].extras & kSparkles)
        for (const Vec2 at : {Vec2{22, 22}, Vec2{76, 28}}) canvas.Polygon(ShapePoints::Star(at, 7, 2, 4), Color::White());
    return canvas.Finish();
}

// The prefixes are shorter than the ones the two functions parse, so a path such as
// "Pet/Icon/Other" still reaches Pet, which turns it down with nullopt.
void Register() {
    engine::SpriteProvider::RegisterPrefix("Material/Icon/", Material);
    engine::SpriteProvider::RegisterPrefix("Pet/Icon/", Pet);
}

} // namespace game::ItemArt
