#pragma once
// The start-game popup: its coin counter shows how many coin objects the popup holds.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Text;
}

namespace game {

class UIStartGamePopup : public engine::Component {
public:
    engine::Handle<engine::GameObject> _coins;
    engine::Handle<engine::Text> _textCoinCount;

protected:
    void Awake() override;
};

} // namespace game
