#pragma once
// The player's character on the battlefield as three skeletal parts that stack at one
// position: "Skeleton/Body/Cloth_{n}/{animation}/{frame}" (legs, trunk, arms, head and face),
// "Skeleton/Hair/Hair_{n}/..." and "Skeleton/Weapon/Weapon_{level}/..." (held in the front
// hand). Every part of one animation frame shares a pose, so they line up.
#include <optional>
#include <string_view>

#include "engine/render/sprite.h"

namespace game::HeroArt {

std::optional<engine::SpriteArt> Part(std::string_view path);
void Register();

} // namespace game::HeroArt
