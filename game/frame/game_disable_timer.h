#pragma once
// Switches its own object off once it has been active for longer than `_duration` game seconds
// (short-lived messages).
#include "engine/core/component.h"

namespace game {

class GameDisableTimer final : public engine::Component {
public:
    float _duration = 3.0f;
    bool IsStart = false;
    float curTime = 0.0f;

    // Counts again from zero.
    void ResetTimer();

protected:
    void OnEnable() override { ResetTimer(); }
    void Update() override;
    void OnDisable() override { IsStart = false; }
};

} // namespace game
