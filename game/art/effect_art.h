#pragma once
// Effect frame sequences "Effect/{name}/{frame}" (192 x 192, ArtPaths::kEffects gives the
// names and frame counts: hit sparks, slashes, stabs, meteor, lightning, frost, the merge
// flash, the level-up burst and death smoke) and the particle sprites "Effect/Particle/*".
#include <optional>
#include <string_view>

#include "engine/render/sprite.h"

namespace game::EffectArt {

std::optional<engine::SpriteArt> Draw(std::string_view path);
void Register();

} // namespace game::EffectArt
