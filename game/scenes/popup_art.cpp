#include "game/scenes/popup_art.h"

#include <array>
#include <cmath>
#include <functional>
#include <map>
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
using engine::Rect;
using engine::SpriteArt;
using engine::Vec2;

Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

SpriteArt Sliced(PixelImage image, float border) {
    SpriteArt art;
    art.image = std::move(image);
    art.border = {border, border, border, border};
    return art;
}

SpriteArt Plain(PixelImage image) {
    SpriteArt art;
    art.image = std::move(image);
    return art;
}

// A rounded panel with a dark rim, a light body and a soft highlight along the top.
SpriteArt Frame() {
    PixelImage image(96, 96);
    Painter p(image);
    p.FillRoundedRect({2, 2, 92, 92}, 26, Hex(0x6B3F1D));
    p.FillRoundedRect({7, 7, 82, 82}, 21, Paint::Linear({0, 7}, Hex(0xFFFBEF), {0, 89}, Hex(0xF6E6C4)));
    p.StrokeRoundedRect({12, 12, 72, 72}, 16, 2, Hex(0xE2C891));
    return Sliced(std::move(image), 34);
}

SpriteArt Button(std::uint32_t top, std::uint32_t bottom, std::uint32_t rim) {
    PixelImage image(96, 72);
    Painter p(image);
    p.FillRoundedRect({2, 4, 92, 66}, 22, Hex(rim));
    p.FillRoundedRect({5, 5, 86, 58}, 19, Paint::Linear({0, 5}, Hex(top), {0, 63}, Hex(bottom)));
    p.FillRoundedRect({14, 9, 68, 14}, 7, Color{1, 1, 1, 0.35f});
    return Sliced(std::move(image), 30);
}

SpriteArt CloseButton() {
    PixelImage image(72, 72);
    Painter p(image);
    p.FillCircle({36, 37}, 33, Hex(0x7A1F1F));
    p.FillCircle({36, 35}, 29, Paint::Linear({0, 6}, Hex(0xFF6B5B), {0, 64}, Hex(0xD4322A)));
    p.DrawLine({24, 23}, {48, 47}, 8, Color::White());
    p.DrawLine({48, 23}, {24, 47}, 8, Color::White());
    return Plain(std::move(image));
}

SpriteArt Pill(Paint fill, std::optional<Color> rim, int width, int height) {
    PixelImage image(width, height);
    Painter p(image);
    const float radius = static_cast<float>(height) / 2 - 1;
    const Rect outer{1, 1, static_cast<float>(width - 2), static_cast<float>(height - 2)};
    if (rim) {
        p.FillRoundedRect(outer, radius, *rim);
        p.FillRoundedRect({4, 4, outer.width - 6, outer.height - 6}, radius - 3, fill);
    } else {
        p.FillRoundedRect(outer, radius, fill);
    }
    // The slices leave a band in the middle to stretch, or the two caps would meet in a seam.
    return Sliced(std::move(image), radius - 3);
}

SpriteArt NextMark() {
    PixelImage image(40, 32);
    Painter p(image);
    const std::array<Vec2, 3> arrow{Vec2{4, 6}, Vec2{36, 6}, Vec2{20, 28}};
    p.FillPolygon(arrow, Hex(0xE0782A));
    p.Outline(2, Hex(0x6B3F1D));
    return Plain(std::move(image));
}

SpriteArt Spinner() {
    PixelImage image(96, 96);
    Painter p(image);
    constexpr int kDots = 10;
    for (int i = 0; i < kDots; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / kDots;
        const Vec2 at{48 + 34 * std::sin(angle), 48 - 34 * std::cos(angle)};
        p.FillCircle(at, 4 + 0.6f * static_cast<float>(i), Color{1, 1, 1, 0.25f + 0.075f * static_cast<float>(i)});
    }
    return Plain(std::move(image));
}

SpriteArt GemIcon() {
    PixelImage image(64, 64);
    Painter p(image);
    const std::array<Vec2, 5> gem{Vec2{18, 10}, Vec2{46, 10}, Vec2{58, 24}, Vec2{32, 56}, Vec2{6, 24}};
    p.FillPolygon(gem, Paint::Linear({0, 10}, Hex(0x9BE8FF), {0, 56}, Hex(0x1E7BE0)));
    const std::array<Vec2, 3> facet{Vec2{18, 10}, Vec2{46, 10}, Vec2{32, 24}};
    p.FillPolygon(facet, Color{1, 1, 1, 0.45f});
    p.Outline(3, Hex(0x0D3A73));
    return Plain(std::move(image));
}

SpriteArt GoldIcon() {
    PixelImage image(64, 64);
    Painter p(image);
    p.FillCircle({32, 32}, 26, Paint::Linear({0, 6}, Hex(0xFFE680), {0, 58}, Hex(0xE09A12)));
    p.StrokeCircle({32, 32}, 19, 3, Hex(0xC07A0A));
    p.FillRoundedRect({28, 20, 8, 24}, 3, Hex(0xFFF6C8));
    p.Outline(3, Hex(0x7A4A05));
    return Plain(std::move(image));
}

SpriteArt WeaponBoxIcon() {
    PixelImage image(64, 64);
    Painter p(image);
    p.FillRoundedRect({8, 22, 48, 34}, 5, Paint::Linear({0, 22}, Hex(0xC0783C), {0, 56}, Hex(0x8A4A1C)));
    p.FillRoundedRect({6, 12, 52, 14}, 5, Paint::Linear({0, 12}, Hex(0xD98A48), {0, 26}, Hex(0xA45A24)));
    p.FillRect({28, 12, 8, 44}, Hex(0xFFD23F));
    p.FillRoundedRect({26, 24, 12, 10}, 2, Hex(0xFFF0A0));
    p.Outline(3, Hex(0x4A2408));
    return Plain(std::move(image));
}

const std::map<std::string, std::function<SpriteArt()>, std::less<>>& Drawings() {
    static const std::map<std::string, std::function<SpriteArt()>, std::less<>> drawings{
        {std::string(PopupArt::kFrame), Frame},
        {std::string(PopupArt::kButtonYellow), [] { return Button(0xFFE066, 0xF5A623, 0x8A5A10); }},
        {std::string(PopupArt::kButtonGrey), [] { return Button(0xC4C8D2, 0x8A8F9C, 0x454954); }},
        {std::string(PopupArt::kButtonX), CloseButton},
        {std::string(PopupArt::kNamePlate),
         [] { return Pill(Paint::Linear({0, 4}, Hex(0xFFAA4C), {0, 52}, Hex(0xE8661A)), Hex(0x7A3A10), 96, 56); }},
        {std::string(PopupArt::kNextMark), NextMark},
        {std::string(PopupArt::kToast), [] { return Pill(Color{0.08f, 0.08f, 0.12f, 0.82f}, std::nullopt, 96, 64); }},
        {std::string(PopupArt::kSpinner), Spinner},
        {std::string(PopupArt::kGoodsBar),
         [] { return Pill(Color{0.06f, 0.1f, 0.2f, 0.72f}, Color{1, 1, 1, 0.25f}, 96, 52); }},
        {std::string(PopupArt::kGemIcon), GemIcon},
        {std::string(PopupArt::kGoldIcon), GoldIcon},
        {std::string(PopupArt::kWeaponBoxIcon), WeaponBoxIcon},
    };
    return drawings;
}

std::optional<SpriteArt> Draw(std::string_view path) {
    const auto& drawings = Drawings();
    const auto found = drawings.find(path);
    if (found == drawings.end()) return std::nullopt;
    return found->second();
}

} // namespace

void PopupArt::Register() {
    engine::SpriteProvider::RegisterPrefix("UI_Popup/", Draw);
    engine::SpriteProvider::RegisterPrefix("UI_Goods/", Draw);
}

} // namespace game
