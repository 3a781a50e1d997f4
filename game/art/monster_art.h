#pragma once
// Monsters: "Monster/Sprite/{name}" (256 x 256, bosses 384 x 384, feet at the pivot, facing
// left) and "Icon_Monster/{name}" (96 x 96 framed portrait; the frame is green for normal
// monsters, orange for sub-bosses and red for bosses). Names: ArtPaths' monster lists.
// "Monster/Sprite/{name}~{look}" is the same monster with its colours turned round the wheel,
// "Monster/Flash/{name}" its white silhouette for the hit flash.
#include <optional>
#include <string_view>

#include "engine/render/sprite.h"

namespace game::MonsterArt {

std::optional<engine::SpriteArt> Sprite(std::string_view path);
std::optional<engine::SpriteArt> Flash(std::string_view path);
std::optional<engine::SpriteArt> Icon(std::string_view path);
void Register();

} // namespace game::MonsterArt
