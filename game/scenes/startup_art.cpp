/*
 * Paints the start-up sprites and the application icon with plain shapes. Register hands Draw to
 * the sprite provider for two path prefixes, and Draw picks a painting function by comparing the
 * full path. Each picture is painted back to front on a fresh pixel image, with y growing
 * downwards, and is then wrapped as sprite art. Icon skips the provider and returns bare pixels,
 * but shares the crossed swords and the palette with the logo.
 */
#include "game/scenes/startup_art.h"

#include <array>
#include <optional>
#include <string>

#include "engine/render/painter.h"
#include "engine/render/sprite_provider.h"

namespace game {
namespace {

using engine::Color;
using engine::Paint;
using engine::Painter;
using engine::PixelImage;
using engine::SpriteArt;
using engine::Vec2;

constexpr Color kSkyTop = Color::FromRgba(0x6F, 0xC3, 0xF2);
constexpr Color kSkyBottom = Color::FromRgba(0xD9, 0xF1, 0xFF);
constexpr Color kGrass = Color::FromRgba(0x6C, 0xC0, 0x4A);
constexpr Color kDarkGrass = Color::FromRgba(0x3F, 0x8F, 0x32);
constexpr Color kInk = Color::FromRgba(0x3B, 0x24, 0x12);
constexpr Color kSteel = Color::FromRgba(0xDD, 0xE6, 0xEE);
constexpr Color kGold = Color::FromRgba(0xF2, 0xC1, 0x3B);
constexpr Color kWood = Color::FromRgba(0x9A, 0x62, 0x33);

// `border` is the margin, equal on all four sides, that keeps its size when the sprite is sliced.
// The default of 0 marks a picture that is stretched as a whole.
SpriteArt Art(PixelImage image, float border = 0) {
    SpriteArt art;
    art.image = std::move(image);
    art.border = {border, border, border, border};
    return art;
}

// A sky, a sun and two rows of hills: stretched over the whole logo screen.
SpriteArt LogoBackground() {
    PixelImage image(180, 320);
    Painter p(image);
    // The gradient reaches its lower colour at y 230, a little above the grass, so the full range
    // of the sky stays in view.
    p.FillRect({0, 0, 180, 320}, Paint::Linear({0, 0}, kSkyTop, {0, 230}, kSkyBottom));
    p.FillCircle({140, 60}, 22, Color::FromRgba(0xFF, 0xE9, 0x8A));
    p.FillEllipse({40, 250}, {90, 40}, Color::FromRgba(0x9F, 0xD8, 0x7A));
    p.FillEllipse({150, 260}, {80, 36}, Color::FromRgba(0x8C, 0xCF, 0x66));
    // Drawn last to cover the feet of the hills; 262 + 58 reaches the bottom edge at 320.
    p.FillRect({0, 262, 180, 58}, Paint::Linear({0, 262}, kGrass, {0, 320}, kDarkGrass));
    return Art(std::move(image));
}

// Two crossed swords over a round shield.
void DrawCrossedSwords(Painter& p, Vec2 centre, float size) {
    const float s = size / 2;
    p.FillCircle(centre, s * 0.62f, Paint::Linear({0, centre.y - s}, kGold, {0, centre.y + s}, kWood));
    p.StrokeCircle(centre, s * 0.62f, 3, kInk);
    // The second pass mirrors the first. With centre (80, 80) and size 150, side 1 runs from hilt
    // (38.75, 121.25) to tip (143.75, 16.25).
    for (const float side : {-1.0f, 1.0f}) {
        const Vec2 tip{centre.x + side * s * 0.85f, centre.y - s * 0.85f};
        const Vec2 hilt{centre.x - side * s * 0.55f, centre.y + s * 0.55f};
        p.DrawLine(hilt, tip, s * 0.16f, kSteel);
        // The cross-guard, across the blade a little above the hilt.
        const Vec2 blade{tip.x - hilt.x, tip.y - hilt.y};
        const Vec2 guard{hilt.x + blade.x * 0.2f, hilt.y + blade.y * 0.2f};
        // The blade vector turned by a quarter and shortened to 15 percent, so the guard is square
        // to the blade at any angle. Blade (105, -105) gives (15.75, 15.75), and the guard line
        // runs that far to both sides of its middle.
        const Vec2 across{-blade.y * 0.15f, blade.x * 0.15f};
        p.DrawLine({guard.x - across.x, guard.y - across.y}, {guard.x + across.x, guard.y + across.y}, s * 0.1f, kWood);
    }
    p.Outline(2, kInk);
}

SpriteArt Emblem() {
    PixelImage image(160, 160);
    Painter p(image);
    DrawCrossedSwords(p, {80, 80}, 150);
    return Art(std::move(image));
}

} // namespace

// All measures are fractions of `size`. At 100 pixels the ink plate has corners of radius 18, and
// the sky lies 3 pixels inside it with radius 15.3, which leaves an even rim.
engine::PixelImage StartupArt::Icon(int size) {
    PixelImage image(size, size);
    Painter p(image);
    const auto s = static_cast<float>(size);
    const float radius = s * 0.18f;
    p.FillRoundedRect({0, 0, s, s}, radius, kInk);
    p.FillRoundedRect({s * 0.03f, s * 0.03f, s * 0.94f, s * 0.94f}, radius * 0.85f,
                      Paint::Linear({0, 0}, kSkyTop, {0, s}, kSkyBottom));
    p.FillEllipse({s * 0.5f, s * 0.84f}, {s * 0.44f, s * 0.12f}, kGrass);
    // At 0.84 of the width the sword tips stay within the rim: they reach 0.42 * 0.85 = 0.357 of
    // the width to each side of the middle.
    DrawCrossedSwords(p, {s * 0.5f, s * 0.5f}, s * 0.84f);
    return image;
}

namespace {

// Makes a small box meant to be stretched by slicing. Twice the border, radius + 2, must stay
// below both width and height, or no middle is left to stretch: the start button, 72 high with
// radius 26, has borders of 28 and a middle of 16.
SpriteArt RoundedBox(Color top, Color bottom, Color rim, int width, int height, float radius) {
    PixelImage image(width, height);
    Painter p(image);
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    p.FillRoundedRect({1, 1, w - 2, h - 2}, radius, rim);
    // The face lies 3 pixels inside the rim at the top and sides but 4 at the bottom, which makes
    // the lower edge look thicker. The radius shrinks by the same 3 to keep the rim even round the
    // corners.
    p.FillRoundedRect({4, 4, w - 8, h - 9}, radius - 3, Paint::Linear({0, 4}, top, {0, h - 5}, bottom));
    // The rim's corner starts 1 pixel in and ends at radius + 1, so this border holds the whole
    // curve.
    return Art(std::move(image), radius + 2);
}

// A house with a red roof, a tree and a watchful moon: the peaceful kingdom.
SpriteArt Village() {
    PixelImage image(320, 220);
    Painter p(image);
    p.FillRect({0, 0, 320, 220}, Paint::Linear({0, 0}, Color::FromRgba(0x2C, 0x3E, 0x7A), {0, 150}, Color::FromRgba(0x8E, 0x6C, 0xB8)));
    p.FillCircle({260, 45}, 20, Color::FromRgba(0xFF, 0xF4, 0xC2));
    p.FillRect({0, 160, 320, 60}, kDarkGrass);
    // The wall reaches down to y 170, ten pixels into the grass, and the door and the tree trunk
    // end on the same line.
    p.FillRect({70, 110, 90, 60}, Color::FromRgba(0xF3, 0xE2, 0xC0));
    // The eaves stand 10 pixels out on each side and overlap the wall's top by 2, so no sky shows
    // between them.
    const std::array<Vec2, 3> roof{Vec2{60, 112}, Vec2{170, 112}, Vec2{115, 70}};
    p.FillPolygon(roof, Color::FromRgba(0xC8, 0x3C, 0x32));
    p.FillRect({105, 140, 20, 30}, kWood);
    p.FillRect({225, 120, 14, 50}, kWood);
    p.FillCircle({232, 110}, 28, kGrass);
    // Red eyes in the dark: the monsters are coming.
    for (const float x : {20.0f, 48.0f, 290.0f}) {
        p.FillCircle({x, 150}, 3, Color::FromRgba(0xFF, 0x40, 0x30));
        p.FillCircle({x + 9, 150}, 3, Color::FromRgba(0xFF, 0x40, 0x30));
    }
    return Art(std::move(image));
}

// The hero with a wooden stick on the road out of the village.
SpriteArt Hero() {
    PixelImage image(320, 220);
    Painter p(image);
    p.FillRect({0, 0, 320, 220}, Paint::Linear({0, 0}, kSkyTop, {0, 150}, kSkyBottom));
    p.FillRect({0, 165, 320, 55}, kGrass);
    // The road widens from 40 pixels at the horizon to 200 at the lower edge, which gives the
    // depth.
    const std::array<Vec2, 4> road{Vec2{140, 165}, Vec2{180, 165}, Vec2{260, 220}, Vec2{60, 220}};
    p.FillPolygon(road, Color::FromRgba(0xE2, 0xC2, 0x8A));
    p.FillEllipse({160, 128}, {22, 30}, Color::FromRgba(0x3E, 0x7C, 0xD6));
    // The head overlaps the top of the body, and the hair is painted after it to cover the crown.
    p.FillCircle({160, 86}, 20, Color::FromRgba(0xFF, 0xDB, 0xB5));
    p.FillEllipse({160, 72}, {22, 12}, Color::FromRgba(0x6B, 0x3F, 0x1D));
    p.DrawLine({178, 125}, {210, 70}, 7, kWood);
    p.Outline(2, kInk);
    return Art(std::move(image));
}

// Two small swords becoming one big sword.
SpriteArt Merge() {
    PixelImage image(320, 220);
    Painter p(image);
    p.FillRect({0, 0, 320, 220}, Paint::Linear({0, 0}, Color::FromRgba(0xFF, 0xF1, 0xD6), {0, 220}, Color::FromRgba(0xF2, 0xD4, 0x9B)));
    p.FillRoundedRect({20, 70, 80, 80}, 14, Color::FromRgba(0xC9, 0x9A, 0x5B));
    p.FillRoundedRect({120, 70, 80, 80}, 14, Color::FromRgba(0xC9, 0x9A, 0x5B));
    // Each sword is centred on its plate: the plate from x 20 to 100 has its middle at 60, and y
    // 88 to 132 is centred on 110.
    for (const float x : {60.0f, 160.0f}) p.DrawLine({x - 18, 132}, {x + 18, 88}, 6, kSteel);
    const std::array<Vec2, 3> arrow{Vec2{212, 95}, Vec2{212, 125}, Vec2{232, 110}};
    p.FillPolygon(arrow, Color::FromRgba(0xE0, 0x78, 0x2A));
    // At size 80 the tips reach x 241 to 309, between the arrow's point at 232 and the picture's
    // edge at 320.
    DrawCrossedSwords(p, {275, 110}, 80);
    return Art(std::move(image));
}

// An unknown path gives no art instead of a substitute. Each call paints the picture anew; nothing
// is kept here.
std::optional<SpriteArt> Draw(std::string_view path) {
    if (path == StartupArt::kLogoBackground) return LogoBackground();
    if (path == StartupArt::kLogoEmblem) return Emblem();
    if (path == StartupArt::kStartButton)
        return RoundedBox(Color::FromRgba(0x8B, 0xE0, 0x5A), Color::FromRgba(0x3F, 0xA3, 0x2E), kInk, 120, 72, 26);
    if (path == StartupArt::kSmallButton)
        return RoundedBox(Color::FromRgba(0xF4, 0xF4, 0xF4), Color::FromRgba(0xB9, 0xB9, 0xB9), kInk, 72, 56, 18);
    if (path == StartupArt::kInputBox) return RoundedBox(Color::White(), Color::FromRgba(0xEE, 0xEE, 0xEE), kInk, 64, 48, 12);
    if (path == StartupArt::kMessagePlate)
        return RoundedBox(Color{0.15f, 0.1f, 0.05f, 0.85f}, Color{0.1f, 0.05f, 0.02f, 0.85f}, kGold, 72, 56, 18);
    if (path == StartupArt::kIntroBackground)
        return RoundedBox(Color::FromRgba(0xFF, 0xF6, 0xE0), Color::FromRgba(0xF0, 0xDC, 0xB0), kWood, 96, 96, 24);
    if (path == StartupArt::kIntroVillage) return Village();
    if (path == StartupArt::kIntroHero) return Hero();
    if (path == StartupArt::kIntroMerge) return Merge();
    return std::nullopt;
}

} // namespace

void StartupArt::Register() {
    // One function can serve both prefixes because Draw compares whole paths. A new sprite needs a
    // path under one of them and a branch in Draw.
    for (const char* prefix : {"Logo/", "Intro/"}) engine::SpriteProvider::RegisterPrefix(prefix, Draw);
}

} // namespace game
