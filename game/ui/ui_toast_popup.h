#pragma once
// A self-hiding message: shown by SetEnable, hidden once it has been up for maxTime seconds of
// frame time. A new message while one shows restarts the time. No static instance: its users
// hold a reference set in the scene.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Text;
}

namespace game {

class UIToastPopup : public engine::Component {
public:
    void SetEnable(const std::string& text);

    engine::Handle<engine::Text> uiText;
    float curTime = 0;
    float maxTime = 1.0f;

protected:
    void Update() override;
};

} // namespace game
