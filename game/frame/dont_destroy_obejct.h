#pragma once
// Keeps its object (a long-lived manager) alive across scene loads.
#include "engine/core/component.h"

namespace game {

class DontDestroyObejct final : public engine::Component {
protected:
    void Awake() override;
};

} // namespace game
