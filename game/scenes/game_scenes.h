#pragma once
// Everything the game registers before its first scene: the art, the sounds, the templates and
// every scene. The executable calls RegisterGameScenes once, after it made its audio controller,
// and then loads kFirstScene.
#include <string_view>

#include "engine/core/status.h"

#include "game/scenes/logo_scene.h"

namespace game {

inline constexpr std::string_view kFirstScene = LogoScene::kName;

// Art, templates and scenes; the sounds and their categories go to the current audio
// controller when there is one. Calling it again replaces every registration.
void RegisterGameScenes();

// Starts in the registered scene `name` instead of the title screen (tests and bug reports): the
// tables and the long-lived managers the title screen would make come first, so a new player is
// created and a returning one loaded; the stored name is used. Fails for an unknown scene.
engine::Status StartInScene(std::string_view name);

} // namespace game
