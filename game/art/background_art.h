#pragma once
// Backgrounds: twenty battlefields "Background/Stage_{k}" (meadows and forests, then hills and
// deserts, haunted ground, snow and finally volcanoes, crystal caves, sky islands and the
// demon castle, following the monster groups), the boss arena, and the full-screen backs of
// the puzzle, the logo and the menus. Drawn at half size with 50 pixels per unit, so they
// have the size of ArtPaths' constants on screen.
#include <optional>
#include <string_view>

#include "engine/render/sprite.h"

namespace game::BackgroundArt {

std::optional<engine::SpriteArt> Draw(std::string_view path);
void Register();

} // namespace game::BackgroundArt
