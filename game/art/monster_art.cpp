/*
 * Turns monster paths into sprites: a full drawing, a hue-turned copy of it, a white silhouette
 * and a framed icon. KindOf checks the name against the ArtPaths lists first, so unknown names
 * give nullopt before any drawing starts. Recoloured looks and the flash ask the provider for the
 * plain sprite and edit a copy of its pixels, which keeps size and pivot the same, while the icon
 * draws the monster afresh and shrinks it into a coloured frame.
 */
#include "game/art/monster_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/sprite_provider.h"
#include "game/art/art_canvas.h"
#include "game/art/art_color.h"
#include "game/art/art_path.h"
#include "game/art/art_paths.h"
#include "game/art/monster_drawings.h"

namespace game::MonsterArt {

namespace {

using engine::Color;
using engine::Paint;
using ArtColor::Hex;
using ArtColor::Shade;

enum class Kind { Normal, SubBoss, Boss };

std::optional<Kind> KindOf(std::string_view name) {
    // The four groups must share one type, or the braced list does not compile.
    for (const auto& group : {ArtPaths::kNormalGroup0, ArtPaths::kNormalGroup1, ArtPaths::kNormalGroup2, ArtPaths::kNormalGroup3})
        if (std::find(group.begin(), group.end(), name) != group.end()) return Kind::Normal;
    if (std::find(ArtPaths::kSubBosses.begin(), ArtPaths::kSubBosses.end(), name) != ArtPaths::kSubBosses.end()) return Kind::SubBoss;
    if (std::find(ArtPaths::kBosses.begin(), ArtPaths::kBosses.end(), name) != ArtPaths::kBosses.end()) return Kind::Boss;
    return std::nullopt;
}

// The monster in its 100-unit box, scaled into `size` pixels with its feet near the bottom.
ArtCanvas DrawMonster(std::string_view name, int size, float outline) {
    ArtCanvas canvas(size, size);
    // At 256 pixels one unit is about 2.2 pixels and the box spans roughly x 18 to 238 and y 28 to
    // 248. The larger gap at the top leaves room for horns and plumes drawn at negative y.
    const float s = static_cast<float>(size) * 0.86f / 100;
    canvas.SetTransform(engine::Affine2D::FromTrs({size * 0.07f, size * 0.97f - 100 * s}, 0, {s, s}));
    MonsterDrawings::Draw(canvas, name);
    canvas.Outline(outline, ArtColor::kInk);
    return canvas;
}

ArtCanvas DrawSprite(std::string_view name, Kind kind) {
    return DrawMonster(name, kind == Kind::Boss ? 384 : 256, kind == Kind::Boss ? 5.0f : 4.0f);
}

// Turns the hue of every coloured pixel by `degrees`; the outline, the eyes and other greys stay.
void TurnHues(engine::PixelImage& image, float degrees) {
    if (!image.HasPixels()) return; // a run that keeps no pixels
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            engine::Rgba8 px = image.At(x, y);
            if (px.a == 0) continue;
            const float r = px.r / 255.0f, g = px.g / 255.0f, b = px.b / 255.0f;
            const float high = std::max({r, g, b}), low = std::min({r, g, b});
            const float chroma = high - low;
            // Skips black before dividing by `high`, then skips weakly coloured pixels. Past this
            // test chroma is above zero, so the hue divisions below are defined.
            if (high <= 0 || chroma / high < 0.25f) continue;
            // Hue in sixths of the wheel, measured from the strongest channel. It is negative for
            // reds leaning to blue; the 360 added in the next step brings it back into range.
            float hue = high == r ? std::fmod((g - b) / chroma, 6.0f) : high == g ? (b - r) / chroma + 2 : (r - g) / chroma + 4;
            hue = std::fmod(hue * 60 + degrees + 360, 360.0f) / 60;
            // The middle channel's share. Pure red turned by 120 degrees gives hue 2, so `second`
            // is 0 and case 2 yields pure green.
            const float second = chroma * (1 - std::fabs(std::fmod(hue, 2.0f) - 1));
            // The grey part common to all three channels. Adding it back keeps the pixel's highest
            // and lowest values, so only the hue changes.
            const float m = high - chroma;
            float rr = 0, gg = 0, bb = 0;
            switch (static_cast<int>(hue)) {
            case 0: rr = chroma, gg = second; break;
            case 1: rr = second, gg = chroma; break;
            case 2: gg = chroma, bb = second; break;
            case 3: gg = second, bb = chroma; break;
            case 4: rr = second, bb = chroma; break;
            default: rr = chroma, bb = second; break;
            }
            const auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
            image.Set(x, y, {byte(rr + m), byte(gg + m), byte(bb + m), px.a});
        }
}

// Opaque where the monster is, white everywhere.
void Whiten(engine::PixelImage& image) {
    if (!image.HasPixels()) return;
    // Alpha is kept as it was, so soft edges stay soft.
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) image.Set(x, y, {255, 255, 255, image.At(x, y).a});
}

// `name` is a view into the requested path and must not outlive it.
struct Named {
    std::string_view name;
    Kind kind;
    int look;
};

// "{name}" or "{name}~{look}" of a known monster.
std::optional<Named> NameAndLook(std::string_view text) {
    int look = 0;
    if (const std::size_t mark = text.find('~'); mark != std::string_view::npos) {
        const std::string_view digits = text.substr(mark + 1);
        // Accepts one digit from 1 up to kMonsterLooks - 1. "~0" is refused, so the plain look has
        // a single path. Keep kMonsterLooks at 10 or less, since a look has just one digit.
        if (digits.size() != 1 || digits[0] < '1' || digits[0] >= '0' + ArtPaths::kMonsterLooks) return std::nullopt;
        look = digits[0] - '0';
        text = text.substr(0, mark);
    }
    const std::optional<Kind> kind = KindOf(text);
    if (!kind) return std::nullopt;
    return Named{text, *kind, look};
}

// A copy of the drawn monster's sprite (cached by the provider), so a look or the flash costs
// no second drawing.
std::optional<engine::SpriteArt> CopyOfDrawn(std::string_view name) {
    // This must ask for the plain path: that request reaches Sprite with look 0, which draws
    // instead of copying, so the lookup goes no deeper.
    const engine::SpritePtr drawn = engine::SpriteProvider::Find(ArtPaths::MonsterSprite(name));
    if (!drawn) return std::nullopt;
    engine::SpriteArt copy{{}, drawn->PixelsPerUnit(), drawn->Pivot(), drawn->Border()};
    // The image may stay empty when the run keeps no pixels; TurnHues and Whiten both check for
    // that.
    drawn->ReadPixels([&](const engine::PixelImage& image) { copy.image = image; });
    return copy;
}

} // namespace

std::optional<engine::SpriteArt> Sprite(std::string_view path) {
    if (!path.starts_with("Monster/Sprite/")) return std::nullopt;
    const std::optional<Named> monster = NameAndLook(path.substr(15));
    if (!monster) return std::nullopt;
    // The pivot of 0.03 matches the 0.97 in DrawMonster, where the feet are placed.
    if (monster->look == 0) return DrawSprite(monster->name, monster->kind).Finish({0.5f, 0.03f});
    std::optional<engine::SpriteArt> art = CopyOfDrawn(monster->name);
    // The looks go round the colour wheel in equal steps.
    if (art) TurnHues(art->image, 360.0f * static_cast<float>(monster->look) / ArtPaths::kMonsterLooks);
    return art;
}

std::optional<engine::SpriteArt> Flash(std::string_view path) {
    if (!path.starts_with("Monster/Flash/")) return std::nullopt;
    const std::string_view name = path.substr(14);
    // The whole rest of the path must be a plain name, so a "~" look is refused. Turning hues
    // leaves alpha alone, so one silhouette fits all looks.
    if (!KindOf(name)) return std::nullopt;
    std::optional<engine::SpriteArt> art = CopyOfDrawn(name);
    if (art) Whiten(art->image);
    return art;
}

std::optional<engine::SpriteArt> Icon(std::string_view path) {
    if (!path.starts_with("Icon_Monster/")) return std::nullopt;
    const std::string_view name = path.substr(13);
    const std::optional<Kind> kind = KindOf(name);
    if (!kind) return std::nullopt;
    constexpr int kIcon = 96;
    const Color frame = *kind == Kind::Boss ? Hex(0xE0303A) : *kind == Kind::SubBoss ? Hex(0xF08A2A) : Hex(0x5AB84A);
    ArtCanvas icon(kIcon, kIcon);
    icon.RoundRect({4, 4, 88, 88}, 16, Paint::Linear({0, 4}, Shade(frame, 0.45f), {0, 92}, Shade(frame, -0.1f)));
    icon.RoundRect({10, 10, 76, 76}, 11, Paint::Linear({0, 10}, Hex(0xFFF8E8), {0, 86}, Shade(frame, 0.6f)));
    const ArtCanvas monster = DrawMonster(name, 192, 6);
    const engine::Rect bounds = monster.OpaqueBounds();
    // Fits the longer side into 70 pixels without ever enlarging: bounds of 140 x 175 give 0.4 and
    // a picture of 56 x 70. Cropping to the opaque bounds first lets small and large monsters fill
    // the frame alike.
    const float scale = std::min(1.0f, 70.0f / std::max(bounds.width, bounds.height));
    icon.StampPart(monster.Image(), bounds, {48, 50}, scale);
    icon.Outline(2.5f, ArtColor::kInk);
    return icon.Finish();
}

void Register() {
    engine::SpriteProvider::RegisterPrefix("Monster/Sprite/", Sprite);
    engine::SpriteProvider::RegisterPrefix("Monster/Flash/", Flash);
    engine::SpriteProvider::RegisterPrefix("Icon_Monster/", Icon);
}

} // namespace game::MonsterArt
