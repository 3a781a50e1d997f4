#pragma once
// Feeds the platform's events (engine/platform/platform_event.h, already in screen points) into
// the input queue. Ids: the mouse is pointer 0; each finger takes the lowest free id from 0 on,
// so the first finger on a touch screen is the primary pointer just as the mouse is. Only the
// primary mouse button presses; held keys repeat only for Backspace.
//
//   loop.SetEventHandler([&bridge](const PlatformEvent& e) { bridge.Forward(e); });
#include <vector>

#include "engine/core/math_types.h"
#include "engine/platform/platform_event.h"

namespace engine {

class InputSystem;

class PlatformInputBridge {
public:
    explicit PlatformInputBridge(InputSystem& input) : _input(input) {}
    void Forward(const PlatformEvent& event);

private:
    static constexpr int kMouse = 0;
    struct Finger {
        int platformId;
        int pointerId;
    };
    // The input id of a platform pointer; -1 when it has none (a finger not down, the mouse
    // while a finger holds id 0).
    int PointerIdOf(int platformId) const;
    int TakeFingerId(int platformId);
    void ForwardPointer(const PlatformEvent& event);

    InputSystem& _input;
    std::vector<Finger> _fingers;
    bool _mouseDown = false;
    Vec2 _mousePosition;
};

} // namespace engine
