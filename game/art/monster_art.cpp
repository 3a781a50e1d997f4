#include "game/art/monster_art.h"

#include <algorithm>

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
    for (const auto& group : {ArtPaths::kNormalGroup0, ArtPaths::kNormalGroup1, ArtPaths::kNormalGroup2, ArtPaths::kNormalGroup3})
        if (std::find(group.begin(), group.end(), name) != group.end()) return Kind::Normal;
    if (std::find(ArtPaths::kSubBosses.begin(), ArtPaths::kSubBosses.end(), name) != ArtPaths::kSubBosses.end()) return Kind::SubBoss;
    if (std::find(ArtPaths::kBosses.begin(), ArtPaths::kBosses.end(), name) != ArtPaths::kBosses.end()) return Kind::Boss;
    return std::nullopt;
}

// The monster in its 100-unit box, scaled into `size` pixels with its feet near the bottom.
ArtCanvas DrawMonster(std::string_view name, int size, float outline) {
    ArtCanvas canvas(size, size);
    const float s = static_cast<float>(size) * 0.86f / 100;
    canvas.SetTransform(engine::Affine2D::FromTrs({size * 0.07f, size * 0.97f - 100 * s}, 0, {s, s}));
    MonsterDrawings::Draw(canvas, name);
    canvas.Outline(outline, ArtColor::kInk);
    return canvas;
}

} // namespace

std::optional<engine::SpriteArt> Sprite(std::string_view path) {
    if (!path.starts_with("Monster/Sprite/")) return std::nullopt;
    const std::string_view name = path.substr(15);
    const std::optional<Kind> kind = KindOf(name);
    if (!kind) return std::nullopt;
    const int size = *kind == Kind::Boss ? 384 : 256;
    ArtCanvas canvas = DrawMonster(name, size, *kind == Kind::Boss ? 5.0f : 4.0f);
    return canvas.Finish({0.5f, 0.03f});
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
    const float scale = std::min(1.0f, 70.0f / std::max(bounds.width, bounds.height));
    icon.StampPart(monster.Image(), bounds, {48, 50}, scale);
    icon.Outline(2.5f, ArtColor::kInk);
    return icon.Finish();
}

void Register() {
    engine::SpriteProvider::RegisterPrefix("Monster/Sprite/", Sprite);
    engine::SpriteProvider::RegisterPrefix("Icon_Monster/", Icon);
}

} // namespace game::MonsterArt
