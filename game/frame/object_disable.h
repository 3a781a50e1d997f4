#pragma once
// Switches its own object off when the animation on it reaches its end event.
#include "engine/core/component.h"

namespace game {

class ObjectDisable final : public engine::Component {
public:
    void OnComplate() { gameObject()->SetActive(false); }
};

} // namespace game
