#pragma once
// Tap-to-continue: hides the prompt, shows the loading indicator and loads "Main" in the
// background, letting it in only a second after it is ready, so the indicator is seen.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace game {

class UILogo final : public engine::Component {
public:
    engine::Handle<engine::GameObject> _tapToScreen;
    engine::Handle<engine::GameObject> _loading;

    void TouchToScreen();
    // The timed loader (TimedSceneLoad).
    engine::Routine LoadScene(std::string sceneName);

private:
    bool _loadStarted = false;
};

} // namespace game
