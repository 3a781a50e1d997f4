#pragma once
// Scene data of the small message surfaces: the self-hiding toast and the connecting overlay
// shown while the cloud save works.
namespace engine {
class GameObject;
}

namespace game {

class UIConnecting;
class UIToastPopup;

class MessageOverlaysBuilder {
public:
    // A dark pill in the lower middle of the screen; taps pass through it. Starts hidden.
    static UIToastPopup* BuildToast(engine::GameObject* canvas);
    // A dimmed full-screen layer that swallows taps, with a spinner and a waiting line.
    static UIConnecting* BuildConnectingOverlay(engine::GameObject* canvas);
};

} // namespace game
