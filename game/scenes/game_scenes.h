#pragma once
// Everything the game registers before its first scene: the art, the sounds, the templates and
// every scene. The executable calls RegisterGameScenes once, after it made its audio controller,
// and then loads kFirstScene.
#include <string_view>

#include "game/scenes/logo_scene.h"

namespace game {

inline constexpr std::string_view kFirstScene = LogoScene::kName;

// Art, templates and scenes; the sounds and their categories go to the current audio
// controller when there is one. Calling it again replaces every registration.
void RegisterGameScenes();

} // namespace game
