#pragma once
// Work-room materials "Material/Icon/Material_{n}" (wood chip, iron ore, silver shard, gold
// nugget, mana crystal, raw ruby, dragon scale, star fragment) and the pets "Pet/Icon/Pet_{n}"
// (fifteen small companions, star-framed by grade), all 96 x 96.
#include <optional>
#include <string_view>

#include "engine/render/sprite.h"

namespace game::ItemArt {

std::optional<engine::SpriteArt> Material(std::string_view path);
std::optional<engine::SpriteArt> Pet(std::string_view path);
void Register();

} // namespace game::ItemArt
