#pragma once
// Pumps the platform services once a frame. The logo scene creates one from a long-lived
// template, so it is kept across scene loads.
#include "engine/core/component.h"

namespace game {

class PlatformServicesPump final : public engine::Component {
protected:
    void Update() override;
};

} // namespace game
