#pragma once
// Costume icons (96 x 96): "Costume/Hair/Hair_{n}" shows the hair style on a bare head,
// "Costume/Cloth/Cloth_{n}" the outfit on a headless bust.
#include <optional>
#include <string_view>

#include "engine/render/sprite.h"

namespace game::CostumeArt {

std::optional<engine::SpriteArt> HairIcon(std::string_view path);
std::optional<engine::SpriteArt> ClothIcon(std::string_view path);
void Register();

} // namespace game::CostumeArt
