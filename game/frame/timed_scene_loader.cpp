/*
 * The routine polls the load once per frame and stays suspended between polls.
 */
#include "game/frame/timed_scene_loader.h"

#include "engine/core/scene_manager.h"

namespace game {
namespace {

constexpr float kReadyProgress = 0.9f;
constexpr float kShowLoadingSeconds = 1.0f;

} // namespace

engine::Routine TimedSceneLoad(std::string sceneName) {
    const auto operation = engine::SceneManager::LoadSceneAsync(sceneName);
    if (!operation) co_return;
    // Has to precede the first wait, or a quick load could switch scenes before the extra second
    // has run.
    operation->SetAllowSceneActivation(false);
    while (operation->Progress() < kReadyProgress) co_await engine::NextFrame{};
    co_await engine::WaitForSeconds{kShowLoadingSeconds};
    operation->SetAllowSceneActivation(true);
}

} // namespace game
