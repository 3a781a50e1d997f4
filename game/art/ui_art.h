#pragma once
// Interface art: panel and popup frames, buttons, bars, the bottom menu bar and its tabs, the
// merge board and its cells, the puzzle board and tiles, and a few battlefield props (shadow,
// bonus witch, arrow, magic bolt). Paths and sizes are the constants of art_paths.h; frames,
// buttons and bars carry nine-slice borders.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace game::UiArt {

std::optional<engine::SpriteArt> Draw(std::string_view path);
// Every path drawn here, sorted.
std::vector<std::string> Paths();
void Register();

} // namespace game::UiArt
