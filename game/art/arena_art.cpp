/*
 * Paints the arena's pictures in code and offers them to the sprite system under the "Arena/"
 * prefix. Register installs Draw, which picks a painter by exact path and wraps the finished image
 * as a sprite with a centred pivot.
 */
#include "game/art/arena_art.h"

#include <cmath>

#include "engine/render/painter.h"
#include "engine/render/sprite_provider.h"

namespace game::ArenaArt {
namespace {

using engine::Color;
using engine::Painter;
using engine::PixelImage;

constexpr float kPixelsPerUnit = 100;

Color Rgba(int r, int g, int b, float a) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }

// Wisps placed by a fixed pattern; each one also drawn a picture's width to the left and right,
// so the left and right edges meet without a seam when the picture repeats.
PixelImage Mist() {
    PixelImage image(720, 240);
    Painter p(image);
    for (int i = 0; i < 14; ++i) {
        // The steps wrap at the picture's size, so the scatter is the same on each run: wisp 0
        // lies at x 40, wisp 1 at 213, and wisp 4 at 732 - 720 = 12.
        const float x = std::fmod(static_cast<float>(i) * 173.0f + 40.0f, 720.0f);
        const float y = 40.0f + std::fmod(static_cast<float>(i) * 71.0f, 160.0f);
        const float rx = 70.0f + std::fmod(static_cast<float>(i) * 37.0f, 60.0f);
        const float alpha = 0.10f + 0.03f * static_cast<float>(i % 3);
        for (const float shift : {-720.0f, 0.0f, 720.0f}) {
            p.FillEllipse({x + shift, y}, {rx, rx * 0.28f}, Rgba(255, 200, 220, alpha));
            p.FillEllipse({x + shift + rx * 0.4f, y - 8}, {rx * 0.6f, rx * 0.2f}, Rgba(255, 230, 240, alpha));
        }
    }
    return image;
}

PixelImage Ball(Color rim, Color core) {
    PixelImage image(64, 64);
    Painter p(image);
    // Painted from the outside in: a faint halo, the rim colour over it, then a smaller core set
    // off centre as a highlight. Another order would bury the smaller discs.
    p.FillCircle({32, 32}, 30, Color{rim.r, rim.g, rim.b, 0.35f});
    p.FillCircle({32, 32}, 22, rim);
    p.FillCircle({28, 28}, 12, core);
    return image;
}

PixelImage Ring() {
    PixelImage image(128, 128);
    Painter p(image);
    p.StrokeCircle({64, 64}, 56, 10, Rgba(255, 240, 200, 0.9f));
    p.StrokeCircle({64, 64}, 46, 4, Rgba(255, 160, 80, 0.6f));
    return image;
}

} // namespace

// A path that matches none of the four names gives nullopt, even under the registered prefix.
std::optional<engine::SpriteArt> Draw(std::string_view path) {
    PixelImage image;
    if (path == kMist) image = Mist();
    else if (path == kFireball) image = Ball(Rgba(255, 110, 30, 1), Rgba(255, 235, 140, 1));
    else if (path == kOrb) image = Ball(Rgba(120, 40, 200, 1), Rgba(230, 190, 255, 1));
    else if (path == kRing) image = Ring();
    else return std::nullopt;
    return engine::SpriteArt{std::move(image), kPixelsPerUnit, {0.5f, 0.5f}, {}};
}

void Register() { engine::SpriteProvider::RegisterPrefix("Arena/", Draw); }

} // namespace game::ArenaArt
