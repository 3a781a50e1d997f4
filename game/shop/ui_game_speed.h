#pragma once
// The game-speed control: normal, double and triple speed through the engine's time scale,
// the chosen mode kept in the preference "Speedx2" (0, 1, 2) and applied when the control
// starts. Game time is what the battle, the witch and the buffs run on; the reward cool-downs
// run on the wall clock and are not hastened.
#include <optional>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace game {

class UIGameSpeed : public engine::Component {
public:
    static constexpr const char* kSpeedKey = "Speedx2";

    // Applies the stored mode; a value outside 0 .. 2 changes nothing.
    void SetSpeed();
    // The time scale of the stored mode; nothing for a value outside 0 .. 2.
    static std::optional<float> StoredTimeScale();
    // The button: the next mode (0, 1, 2, 0, ...), stored, then applied.
    void OnClick();

    // Scene wiring: the indicator of each mode.
    engine::Handle<engine::GameObject> _x1;
    engine::Handle<engine::GameObject> _x2;
    engine::Handle<engine::GameObject> _x3;

protected:
    void Start() override { SetSpeed(); }
};

} // namespace game
