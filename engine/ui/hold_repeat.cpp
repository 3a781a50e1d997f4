#include "engine/ui/hold_repeat.h"

#include <algorithm>

#include "engine/core/time.h"

namespace engine {

void HoldRepeat::OnPointerDown(PointerEventData& /*event*/) {
    _held = true;
    _repeated = false;
    _wait = FirstDelay;
    _interval = StartInterval;
}

void HoldRepeat::OnPointerUp(PointerEventData& /*event*/) { _held = false; }

void HoldRepeat::Update() {
    if (!_held || !_action) return;
    _wait -= Time::UnscaledDeltaTime();
    if (_wait > 0) return;
    _repeated = true;
    if (!_action()) {
        _held = false;
        return;
    }
    _interval = std::max(MinInterval, _interval * Acceleration);
    // Late frames do not pile up repetitions: the next one waits a whole interval.
    _wait = std::max(_wait + _interval, 0.0f);
}

} // namespace engine
