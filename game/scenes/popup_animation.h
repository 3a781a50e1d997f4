#pragma once
// The open and close motion of the game's popups: "Open" (played when the popup is shown)
// grows the window from nothing with a small overshoot, "Close" shrinks it away. Both are
// shorter than PopupClose::HideDelay, so a closing popup is gone before it hides.
#include <string>

namespace engine {
class Animator;
class GameObject;
} // namespace engine

namespace game {

class PopupAnimation {
public:
    static constexpr float kOpenSeconds = 0.25f;
    static constexpr float kCloseSeconds = 0.2f;

    // An animator on `root` that scales its child `window` ("" scales the root itself).
    static engine::Animator* AddTo(engine::GameObject* root, const std::string& window = "");
};

} // namespace game
