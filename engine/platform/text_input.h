#pragma once
// Turning the platform's text entry (on-screen keyboard, IME) on and off from the interface.
// The backend installs the switch; without one the calls only keep the state.
#include <functional>

#include "engine/render/rect.h"

namespace engine {

class TextInput {
public:
    // `screenRect`: where the edited text is, so the IME can place its candidate window.
    static void Start(const Rect& screenRect);
    static void Stop();
    static bool IsActive();

    using Switch = std::function<void(bool active, const Rect& screenRect)>;
    static void SetSwitch(Switch platformSwitch);
};

} // namespace engine
