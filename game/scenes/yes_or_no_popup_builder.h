#pragma once
// Scene data of the plain yes-no popup: a dimmed full-screen layer that swallows taps and a
// framed window with the title, the description and the yes and no buttons. Starts hidden.
namespace engine {
class GameObject;
}

namespace game {

class UIYesOrNoPopup;

class YesOrNoPopupBuilder {
public:
    static UIYesOrNoPopup* BuildYesOrNoPopup(engine::GameObject* canvas);
};

} // namespace game
