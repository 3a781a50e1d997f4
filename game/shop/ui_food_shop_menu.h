#pragma once
// The showroom over the shop panel: while it is open its camera shows the hero in the costume
// worn; closing hides both.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Image;
}

namespace game {

class UIFoodShopMenu : public engine::Component {
public:
    void OnClose();

    // Scene wiring: the camera lives beside the menu, not in it.
    engine::Handle<engine::GameObject> _shopCamera;
    engine::Handle<engine::Image> _background;
    engine::Handle<engine::GameObject> _rightObject;

protected:
    void OnEnable() override;
};

} // namespace game
