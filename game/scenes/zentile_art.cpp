/*
 * Paints the puzzle scenes' pictures in memory, so they need no image files. Register hands Draw
 * to the sprite provider for one path prefix; Draw then matches the whole path against the
 * ZentileArt constants and returns the finished art, or nullopt for a path it doesn't know.
 */
#include "game/scenes/zentile_art.h"

#include <optional>

#include "engine/render/painter.h"
#include "engine/render/sprite_provider.h"

namespace game {
namespace {

using engine::Color;
using engine::Paint;
using engine::Painter;
using engine::PixelImage;
using engine::SpriteArt;

SpriteArt Art(PixelImage image, float border = 0) {
    SpriteArt art;
    art.image = std::move(image);
    art.border = {border, border, border, border};
    return art;
}

// One world unit square at 100 pixels a unit: a light top fading to a darker foot, so the
// level's tint keeps some depth.
SpriteArt Tile() {
    PixelImage image(100, 100);
    Painter p(image);
    p.FillRoundedRect({2, 2, 96, 96}, 18, Paint::Linear({0, 2}, Color::White(), {0, 98}, Color::FromRgba(0xB8, 0xB8, 0xB8)));
    p.FillRoundedRect({10, 8, 80, 20}, 10, Color{1, 1, 1, 0.35f});
    return Art(std::move(image));
}

SpriteArt Outline() {
    PixelImage image(100, 100);
    Painter p(image);
    p.StrokeRoundedRect({3, 3, 94, 94}, 18, 4, Color::White());
    return Art(std::move(image));
}

SpriteArt Background() {
    PixelImage image(180, 320);
    Painter p(image);
    p.FillRect({0, 0, 180, 320}, Paint::Linear({0, 0}, Color::FromRgba(0x2B, 0x1E, 0x5C), {0, 320}, Color::FromRgba(0x12, 0x3C, 0x6E)));
    // The dots are scattered by fixed steps wrapped to the image size, so the backdrop comes out
    // the same each time. For i = 4 the centre is (212 % 180, 388 % 320) = (32, 68) and the radius
    // 2.5.
    for (int i = 0; i < 14; ++i) {
        const float x = static_cast<float>((i * 53) % 180), y = static_cast<float>((i * 97) % 320);
        p.FillCircle({x, y}, 1.5f + static_cast<float>(i % 3), Color{1, 1, 1, 0.18f});
    }
    return Art(std::move(image));
}

// The rim is painted first as a full plate and the face is laid over it, leaving 3 pixels of rim
// at the top and sides and 4 at the foot. The border of radius + 2 keeps the rounded corners
// inside it. Twice the border must fit the picture: the gauge back, with radius 10, gets 12 and
// uses up its whole height of 24.
SpriteArt Box(Color top, Color bottom, Color rim, int width, int height, float radius) {
    PixelImage image(width, height);
    Painter p(image);
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    p.FillRoundedRect({1, 1, w - 2, h - 2}, radius, rim);
    p.FillRoundedRect({4, 4, w - 8, h - 9}, radius - 3, Paint::Linear({0, 4}, top, {0, h - 5}, bottom));
    return Art(std::move(image), radius + 2);
}

std::optional<SpriteArt> Draw(std::string_view path) {
    if (path == ZentileArt::kTile) return Tile();
    if (path == ZentileArt::kOutline) return Outline();
    if (path == ZentileArt::kBackground) return Background();
    if (path == ZentileArt::kPanel)
        return Box(Color{0.2f, 0.16f, 0.4f, 0.95f}, Color{0.12f, 0.1f, 0.28f, 0.95f}, Color::FromRgba(0xF2, 0xC1, 0x3B), 96, 96, 24);
    if (path == ZentileArt::kButton)
        return Box(Color::FromRgba(0x8B, 0xE0, 0x5A), Color::FromRgba(0x3F, 0xA3, 0x2E), Color::FromRgba(0x1E, 0x3A, 0x12), 120, 72, 26);
    if (path == ZentileArt::kPowerupButton)
        return Box(Color::FromRgba(0xF4, 0xF4, 0xF4), Color::FromRgba(0xB9, 0xB9, 0xC9), Color::FromRgba(0x2B, 0x1E, 0x5C), 96, 96, 24);
    if (path == ZentileArt::kGaugeBack) return Box(Color{0, 0, 0, 0.5f}, Color{0, 0, 0, 0.5f}, Color{1, 1, 1, 0.6f}, 48, 24, 10);
    if (path == ZentileArt::kGaugeFill) {
        PixelImage image(48, 16);
        Painter(image).FillRect({0, 0, 48, 16}, Paint::Linear({0, 0}, Color::FromRgba(0xFF, 0xE0, 0x60), {0, 16}, Color::FromRgba(0xF0, 0x8A, 0x20)));
        return Art(std::move(image));
    }
    return std::nullopt;
}

} // namespace

// The prefix has to stay the start of each path constant in ZentileArt, since Draw compares full
// paths.
void ZentileArt::Register() { engine::SpriteProvider::RegisterPrefix("Zentile/", Draw); }

} // namespace game
