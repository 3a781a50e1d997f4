#include "game/frame/ui_logo.h"

#include "engine/core/scene_manager.h"

namespace game {
namespace {

constexpr float kReadyProgress = 0.9f;
constexpr float kShowLoadingSeconds = 1.0f;

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) target->SetActive(active);
}

} // namespace

void UILogo::TouchToScreen() {
    // A second tap while loading would start a second background load of the same scene.
    if (_loadStarted) return;
    _loadStarted = true;
    SetActive(_tapToScreen, false);
    SetActive(_loading, true);
    StartRoutine(LoadScene("Main"));
}

engine::Routine UILogo::LoadScene(std::string sceneName) {
    const auto operation = engine::SceneManager::LoadSceneAsync(sceneName);
    if (!operation) co_return;
    operation->SetAllowSceneActivation(false);
    while (operation->Progress() < kReadyProgress) co_await engine::NextFrame{};
    co_await engine::WaitForSeconds{kShowLoadingSeconds};
    operation->SetAllowSceneActivation(true);
}

} // namespace game
