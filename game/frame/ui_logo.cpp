#include "game/frame/ui_logo.h"

#include <utility>

#include "game/frame/component_extension.h"
#include "game/frame/timed_scene_loader.h"

namespace game {
namespace {

} // namespace

void UILogo::TouchToScreen() {
    // A second tap while loading would start a second background load of the same scene.
    if (_loadStarted) return;
    _loadStarted = true;
    ComponentExtension::SetActive(_tapToScreen, false);
    ComponentExtension::SetActive(_loading, true);
    StartRoutine(LoadScene("Main"));
}

engine::Routine UILogo::LoadScene(std::string sceneName) { return TimedSceneLoad(std::move(sceneName)); }

} // namespace game
