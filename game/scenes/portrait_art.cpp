/*
 * Draws the layers of a character portrait: body, back hair, front hair and face, each as a
 * separate picture of the same size. Register installs one function for each path prefix; these
 * parse the path, pick the drawing function and return no art for a name they do not know. The
 * layers fit together because all of them are placed from kHead, which the hair functions first
 * shift through HeadOnHairFrame. Within a picture, later shapes cover earlier ones, so the order
 * of the drawing calls matters.
 */
#include "game/scenes/portrait_art.h"

#include <array>
#include <charconv>
#include <optional>
#include <string_view>

#include "engine/render/painter.h"
#include "engine/render/sprite_provider.h"
#include "game/ui/ui_dialog.h"

namespace game {
namespace {

using engine::Color;
using engine::Paint;
using engine::Painter;
using engine::PixelImage;
using engine::SpriteArt;
using engine::Vec2;

constexpr float kScale = 2;          // canvas units per picture pixel
constexpr Vec2 kHead{90, 62};        // head centre on the body frame
constexpr float kHeadRadius = 42;
const Color kSkin{1.0f, 0.88f, 0.78f, 1};
const Color kInk{0.24f, 0.14f, 0.1f, 1};

// Splits 0xRRGGBB into channels from 0 to 1 with full opacity; 0x4A7BD0 becomes 74, 123 and 208
// over 255, about 0.29, 0.48 and 0.82.
Color Rgb(std::uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, 1};
}
// Scales the three colour channels and leaves alpha alone, so a shade stays as opaque as its base.
Color Darker(Color c, float f = 0.7f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// The number in a path indexes these tables directly, so reordering them changes what existing
// indexes look like. If kCostumeCount grows without new entries, the missing ones are filled with
// 0, which is black.
constexpr std::array<std::uint32_t, PortraitArt::kCostumeCount> kOutfits{
    0x4A7BD0, 0xE0584F, 0x3FAF6A, 0x8C5AC8, 0xF2A03A, 0x2F3A55, 0xE86FA8, 0x2AA6B8,
    0xB04A2E, 0x6D8F2A, 0xF0D24A, 0x5A5F73, 0xC23B6E, 0x3B6FE0, 0x9A6B3F, 0xFFFFFF};
constexpr std::array<std::uint32_t, PortraitArt::kCostumeCount> kHairColours{
    0x5A3A22, 0xF2C94C, 0x2B2B33, 0xD9534F, 0xE8A0C8, 0x6FA8DC, 0x8E5A2E, 0xB8B8C8,
    0x3E7B4F, 0xF5E1A4, 0x7A4FB0, 0xC0602A, 0x1F3A6B, 0xFF8C42, 0x4A2A1A, 0xE0E0F0};

SpriteArt Picture(PixelImage image) {
    SpriteArt art;
    art.image = std::move(image);
    // Halving the usual 100 pixels per unit doubles the drawn size: 50 here, so the 180 pixel
    // width covers 360 canvas units.
    art.pixelsPerUnit = 100 / kScale;
    return art;
}

SpriteArt Body(int index) {
    PixelImage image(PortraitArt::kWidth, PortraitArt::kHeight);
    Painter p(image);
    const Color outfit = Rgb(kOutfits[static_cast<std::size_t>(index)]);
    // Torso with rounded shoulders, a collar and buttons.
    p.FillRoundedRect({22, 118, 136, 140}, 40, Paint::Linear({0, 118}, outfit, {0, 240}, Darker(outfit, 0.75f)));
    // The neck spans 96 to 124, overlapping both the head, which ends at 104, and the torso, which
    // starts at 118, so no gap can open between them. The collar then covers its lower end.
    p.FillRect({80, 96, 20, 28}, kSkin); // neck
    const std::array<Vec2, 3> collar{Vec2{66, 118}, Vec2{114, 118}, Vec2{90, 146}};
    p.FillPolygon(collar, Color::White());
    for (int i = 0; i < 3; ++i) p.FillCircle({90, 160 + 22 * static_cast<float>(i)}, 4, Darker(outfit, 0.5f));
    p.FillCircle(kHead, kHeadRadius, kSkin);
    p.FillEllipse({kHead.x - kHeadRadius, kHead.y + 4}, {6, 9}, kSkin); // ears
    p.FillEllipse({kHead.x + kHeadRadius, kHead.y + 4}, {6, 9}, kSkin);
    p.Outline(2.5f, kInk);
    return Picture(std::move(image));
}

// The eyes stand 18 pixels to either side of the head's centre. A positive dy lowers them, which
// the angry and sad faces use to leave room for the brows.
void Eyes(Painter& p, float dy = 0) {
    for (float x : {72.0f, 108.0f}) {
        p.FillEllipse({x, kHead.y + 2 + dy}, {6, 8}, kInk);
        p.FillCircle({x + 2, kHead.y - 1 + dy}, 2.2f, Color::White());
    }
}

void ClosedEyes(Painter& p, bool happy) {
    for (float x : {72.0f, 108.0f}) {
        // Only the middle point moves: -5 lifts it above the ends for a happy arch, 4 drops it
        // below them for lowered lids.
        const float tip = happy ? -5 : 4;
        const std::array<Vec2, 3> arc{Vec2{x - 8, kHead.y + 3}, Vec2{x, kHead.y + 3 + tip}, Vec2{x + 8, kHead.y + 3}};
        p.DrawPolyline(arc, 3, kInk);
    }
}

// Since y grows downwards, a positive curve is a smile and a negative one a frown: the base face
// has its ends at 86 and its middle at 90, the angry one its middle at 81.
void Mouth(Painter& p, float width, float curve) {
    const float y = kHead.y + 24;
    const std::array<Vec2, 3> line{Vec2{90 - width, y}, Vec2{90, y + curve}, Vec2{90 + width, y}};
    p.DrawPolyline(line, 3, Rgb(0xA0413A));
}

void Blush(Painter& p, float alpha) {
    for (float x : {64.0f, 116.0f}) p.FillEllipse({x, kHead.y + 16}, {9, 5}, Color{1, 0.45f, 0.5f, alpha});
}

// Paints only the features on an empty picture, with no skin or outline, because the head itself
// belongs to the body layer beneath. An unknown mood gives no art.
std::optional<SpriteArt> Face(std::string_view mood) {
    PixelImage image(PortraitArt::kWidth, PortraitArt::kHeight);
    Painter p(image);
    if (mood == "base") {
        Eyes(p);
        Mouth(p, 7, 4);
        Blush(p, 0.25f);
    } else if (mood == "angry") {
        Eyes(p, 2);
        // The inner ends of the brows are 6 pixels lower than the outer ones, which makes the
        // frown; the sad face swaps the two heights.
        p.DrawLine({62, kHead.y - 14}, {80, kHead.y - 8}, 3.5f, kInk);
        p.DrawLine({118, kHead.y - 14}, {100, kHead.y - 8}, 3.5f, kInk);
        Mouth(p, 8, -5);
    } else if (mood == "sad") {
        Eyes(p, 2);
        p.DrawLine({62, kHead.y - 8}, {80, kHead.y - 14}, 3, kInk);
        p.DrawLine({118, kHead.y - 8}, {100, kHead.y - 14}, 3, kInk);
        Mouth(p, 7, -4);
        p.FillEllipse({110, kHead.y + 16}, {3, 6}, Color{0.45f, 0.75f, 1, 0.9f}); // tear
    } else if (mood == "shy") {
        ClosedEyes(p, false);
        Blush(p, 0.7f);
        const std::array<Vec2, 4> wave{Vec2{82, kHead.y + 25}, Vec2{87, kHead.y + 22}, Vec2{93, kHead.y + 27},
                                       Vec2{98, kHead.y + 24}};
        p.DrawPolyline(wave, 3, Rgb(0xA0413A));
    } else if (mood == "smile") {
        ClosedEyes(p, true);
        Blush(p, 0.4f);
        const std::array<Vec2, 4> mouth{Vec2{78, kHead.y + 20}, Vec2{102, kHead.y + 20}, Vec2{96, kHead.y + 32},
                                        Vec2{84, kHead.y + 32}};
        p.FillPolygon(mouth, Rgb(0xB8443C));
    } else {
        return std::nullopt;
    }
    return Picture(std::move(image));
}

// The head centre on a hair frame: the frame sits higher than the body's by the dialog's hair
// height, so the head is that much lower on it.
Vec2 HeadOnHairFrame(int index) {
    // The dialog's heights are in canvas units, hence the division by kScale: a lift of 30 would
    // put the head 15 pixels lower, at y 77. Without it the hair would not line up with the head.
    const float lift = index == UIDialog::kTallHairIndex ? UIDialog::kTallHairY : UIDialog::kHairY;
    return {kHead.x, kHead.y + lift / kScale};
}

SpriteArt HairBack(int index) {
    PixelImage image(PortraitArt::kWidth, PortraitArt::kHeight);
    Painter p(image);
    const Color hair = Rgb(kHairColours[static_cast<std::size_t>(index)]);
    const Vec2 head = HeadOnHairFrame(index);
    const Paint fill = Paint::Linear({0, head.y - 50}, hair, {0, head.y + 90}, Darker(hair));
    // This disc is 7 pixels wider than the head all round, so hair shows past the face in every
    // cut.
    p.FillCircle({head.x, head.y - 4}, kHeadRadius + 7, fill);
    // The index picks the colour from the table and, by its remainder, one of four cuts: hair 6
    // gives 6 % 4 = 2, twin tails in the seventh colour.
    switch (index % 4) {
    case 0: break; // short
    case 1: p.FillRoundedRect({head.x - 52, head.y - 10, 104, 110}, 30, fill); break; // long
    case 2: // twin tails
        p.FillEllipse({head.x - 56, head.y + 40}, {16, 50}, fill);
        p.FillEllipse({head.x + 56, head.y + 40}, {16, 50}, fill);
        break;
    case 3: p.FillCircle({head.x, head.y - 62}, 30, fill); break; // tall bun
    }
    p.Outline(2.5f, Darker(hair, 0.45f));
    return Picture(std::move(image));
}

// The fringe has the same shape for every index; only the colour and the height of the head on the
// frame differ.
SpriteArt HairFront(int index) {
    PixelImage image(PortraitArt::kWidth, PortraitArt::kHeight);
    Painter p(image);
    const Color hair = Rgb(kHairColours[static_cast<std::size_t>(index)]);
    const Vec2 head = HeadOnHairFrame(index);
    const float top = head.y - kHeadRadius - 6;
    const Paint fill = Paint::Linear({0, top}, Color{hair.r * 1.1f, hair.g * 1.1f, hair.b * 1.1f, 1}, {0, head.y}, hair);
    // Bangs: a cap over the forehead with a jagged fringe.
    const std::array<Vec2, 9> bangs{Vec2{head.x - 46, head.y + 6}, Vec2{head.x - 44, top + 14}, Vec2{head.x, top},
                                    Vec2{head.x + 44, top + 14},   Vec2{head.x + 46, head.y + 6},
                                    Vec2{head.x + 28, head.y - 14}, Vec2{head.x + 10, head.y - 8},
                                    Vec2{head.x - 10, head.y - 16}, Vec2{head.x - 30, head.y - 10}};
    p.FillPolygon(bangs, fill);
    p.DrawLine({head.x - 24, top + 10}, {head.x - 8, top + 6}, 3, Color{1, 1, 1, 0.35f}); // shine
    p.Outline(2.5f, Darker(hair, 0.45f));
    return Picture(std::move(image));
}

// The decimal index between `prefix` and `suffix` of `path`, when the path has that shape.
std::optional<int> IndexIn(std::string_view path, std::string_view prefix, std::string_view suffix) {
    // The size test demands at least one character between prefix and suffix, and it also keeps
    // the subtraction below from wrapping round.
    if (!path.starts_with(prefix) || !path.ends_with(suffix) || path.size() <= prefix.size() + suffix.size())
        return std::nullopt;
    const std::string_view digits = path.substr(prefix.size(), path.size() - prefix.size() - suffix.size());
    int index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // Parsing stops at the first character that is not a digit, so "3x" is caught by the end
    // check, while a number too large for int sets the error. A minus sign does parse, which is
    // why the range test also looks below 0. "Illust_Hair/hair12_b" leaves "12" and passes.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    if (index < 0 || index >= PortraitArt::kCostumeCount) return std::nullopt;
    return index;
}

} // namespace

void PortraitArt::Register() {
    engine::SpriteProvider::RegisterPrefix("Illust_Body/", [](std::string_view path) -> std::optional<SpriteArt> {
        if (auto index = IndexIn(path, "Illust_Body/body_", "")) return Body(*index);
        return std::nullopt;
    });
    engine::SpriteProvider::RegisterPrefix("Illust_Hair/", [](std::string_view path) -> std::optional<SpriteArt> {
        if (auto index = IndexIn(path, "Illust_Hair/hair", "_b")) return HairBack(*index);
        if (auto index = IndexIn(path, "Illust_Hair/hair", "_f")) return HairFront(*index);
        return std::nullopt;
    });
    engine::SpriteProvider::RegisterPrefix("Illust_Emotion/", [](std::string_view path) -> std::optional<SpriteArt> {
        // The prefix is cut off by its length alone, which relies on the provider passing only
        // paths that begin with it.
        return Face(path.substr(std::string_view("Illust_Emotion/").size()));
    });
}

} // namespace game
