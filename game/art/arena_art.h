#pragma once
// The boss arena's own pictures: "Arena/Mist" (720 x 240, pale drifting wisps that tile side
// by side, for the scrolling sky), "Arena/Fireball" (64 x 64), "Arena/Orb" (64 x 64, the
// boss's dark orb) and "Arena/Ring" (128 x 128, a shock ring to scale and fade).
#include <optional>
#include <string_view>

#include "engine/render/sprite.h"

namespace game::ArenaArt {

constexpr std::string_view kMist = "Arena/Mist";
constexpr std::string_view kFireball = "Arena/Fireball";
constexpr std::string_view kOrb = "Arena/Orb";
constexpr std::string_view kRing = "Arena/Ring";

std::optional<engine::SpriteArt> Draw(std::string_view path);
void Register();

} // namespace game::ArenaArt
