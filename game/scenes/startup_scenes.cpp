/*
 * Gathers the start-up registrations in one call: the art, the manager templates, then the scene
 * builders under their names. It loads no scene itself, so the caller must run it before asking
 * for one.
 */
#include "game/scenes/startup_scenes.h"

#include <string>

#include "engine/core/scene_manager.h"
#include "game/scenes/intro_scene.h"
#include "game/scenes/logo_scene.h"
#include "game/scenes/merge_game_scene.h"
#include "game/scenes/startup_art.h"
#include "game/scenes/startup_templates.h"
#include "game/scenes/zentile_scene.h"

namespace game {

void StartupScenes::Register() {
    StartupArt::Register();
    StartupTemplates::Register();
    ZentileScene::Register(); // "MergeGame" is the puzzle
    engine::SceneManager::Register(std::string(LogoScene::kName), &LogoScene::Build);
    engine::SceneManager::Register(std::string(IntroScene::kName), &IntroScene::Build);
    engine::SceneManager::Register(std::string(MergeGameScene::kName), &MergeGameScene::Build);
}

} // namespace game
