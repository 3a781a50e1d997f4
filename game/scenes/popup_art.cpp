/*
 * Paints three small pictures in code and hands each out by its path when the sprite provider asks
 * for it. Register ties Draw to the path prefix they share, after registering the interface art,
 * the icons and the portrait layers.
 */
#include "game/scenes/popup_art.h"

#include <array>
#include <cmath>
#include <optional>

#include "engine/render/painter.h"
#include "engine/render/sprite_provider.h"
#include "game/art/icon_art.h"
#include "game/art/portrait_layers.h"
#include "game/art/ui_art.h"

namespace game {
namespace {

using engine::Color;
using engine::Painter;
using engine::PixelImage;
using engine::SpriteArt;
using engine::Vec2;

SpriteArt Plain(PixelImage image, float border = 0) {
    SpriteArt art;
    art.image = std::move(image);
    art.border = {border, border, border, border};
    return art;
}

// Dots on a ring fading round it; the overlay turns it.
SpriteArt Spinner() {
    PixelImage image(96, 96);
    Painter p(image);
    constexpr int kDots = 10;
    // Dot 0 sits at the top, at (48, 14), and the rest follow clockwise because y grows downwards.
    // Size and opacity rise with i, from radius 4 at alpha 0.25 to radius 9.4 at alpha 0.925.
    for (int i = 0; i < kDots; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / kDots;
        const Vec2 at{48 + 34 * std::sin(angle), 48 - 34 * std::cos(angle)};
        p.FillCircle(at, 4 + 0.6f * static_cast<float>(i), Color{1, 1, 1, 0.25f + 0.075f * static_cast<float>(i)});
    }
    return Plain(std::move(image));
}

SpriteArt NextMark() {
    PixelImage image(40, 32);
    Painter p(image);
    const std::array<Vec2, 3> arrow{Vec2{4, 6}, Vec2{36, 6}, Vec2{20, 28}};
    p.FillPolygon(arrow, Color::FromRgba(0xE0, 0x78, 0x2A));
    p.Outline(2, Color::FromRgba(0x6B, 0x3F, 0x1D));
    return Plain(std::move(image));
}

// A dark translucent pill with a faint rim; its slices leave a band between the caps to stretch.
SpriteArt GoodsBar() {
    PixelImage image(96, 52);
    Painter p(image);
    // The light pill goes first; the dark one, 2 pixels smaller on each side, covers all but its
    // rim.
    p.FillRoundedRect({1, 1, 94, 50}, 25, Color{1, 1, 1, 0.25f});
    p.FillRoundedRect({3, 3, 90, 46}, 23, Color{0.06f, 0.1f, 0.2f, 0.78f});
    // A border of 22 at each end leaves 52 of the 96 pixels of width to stretch.
    return Plain(std::move(image), 22);
}

// Names are matched whole, so any other path under the prefix gives no art.
std::optional<SpriteArt> Draw(std::string_view path) {
    if (path == PopupArt::kSpinner) return Spinner();
    if (path == PopupArt::kNextMark) return NextMark();
    if (path == PopupArt::kGoodsBar) return GoodsBar();
    return std::nullopt;
}

} // namespace

void PopupArt::Register() {
    UiArt::Register();
    IconArt::Register();
    PortraitLayers::Register();
    engine::SpriteProvider::RegisterPrefix("UI_Popup/", Draw);
}

} // namespace game
