#pragma once
// Whether the display may dim and sleep while the game runs. The game states its wish; the
// platform backend applies it (now, and again when it starts later).
#include <functional>

namespace engine {

class ScreenSleep {
public:
    static void SetNeverSleep(bool neverSleep);
    static bool NeverSleep();

    using Switch = std::function<void(bool neverSleep)>;
    // The backend's way to apply the wish; it is applied at once. Null removes it.
    static void SetSwitch(Switch platformSwitch);
};

} // namespace engine
