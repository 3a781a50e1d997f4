#pragma once
// How the game's popups close: the root's animator plays "Close" when it is showing "Open",
// and the root is hidden half a second later (on the owner's routines).
namespace engine {
class Component;
class GameObject;
}

namespace game {

class PopupClose {
public:
    static constexpr float HideDelay = 0.5f;
    static void Run(engine::Component& owner, engine::GameObject* root);
};

} // namespace game
