#pragma once
// The monsters' drawings in a 100 x 100 design box (feet on y = 100, facing left), shaded,
// without outline. Names are those of ArtPaths (normal groups, sub-bosses, bosses).
#include <string_view>

#include "game/art/art_canvas.h"

namespace game::MonsterDrawings {

// False when `name` is no monster.
bool Draw(ArtCanvas& canvas, std::string_view name);

} // namespace game::MonsterDrawings
