#pragma once
// The twelve mercenaries: four classes (gladiator with sword and shield, assassin with two
// daggers, archer with a bow, wizard with a staff) in three tiers of unlock order, each tier
// in richer colours. "Mercenary/Sprite/{member}" and "Mercenary/Attack/{member}" are the
// 192 x 192 figure (feet at the pivot, facing right) at rest and striking;
// "Mercenary/Icon/{member}" is a 96 x 96 round badge with the head and shoulders.
#include <optional>
#include <string_view>

#include "engine/render/sprite.h"

namespace game::MercenaryArt {

std::optional<engine::SpriteArt> Figure(std::string_view path);
std::optional<engine::SpriteArt> Icon(std::string_view path);
void Register();

} // namespace game::MercenaryArt
