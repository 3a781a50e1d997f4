#pragma once
// The static face of the input system, in the manner game code reads it:
//   if (Input::GetKeyDown(Key::Back)) OnExitPopup();
//   if (Input::GetPointerDown()) BeginDragging();
// Pointer 0 is the primary pointer (the mouse, or the first finger on the screen). With no
// InputSystem alive every query reads "nothing pressed" and queued events are dropped.
#include <functional>

#include "engine/input/input_system.h"

namespace engine {

class Input {
public:
    static bool GetKeyDown(Key key);
    static bool GetPointerDown(int pointerId = 0);
    static bool GetPointer(int pointerId = 0);
    static bool GetPointerUp(int pointerId = 0);
    static Vec2 PointerPosition(int pointerId = 0);

    // Tests and scripted play put events here; they take effect in the next frame's Input phase.
    static void Enqueue(InputEvent event);

    // Calls `listener` in the Input phase of each frame in which `key` goes down. A component
    // adds it in OnEnable and removes it in OnDisable.
    static InputSystem::SinkId AddKeyDownListener(Key key, std::function<void()> listener);
    static void RemoveListener(InputSystem::SinkId id);
};

} // namespace engine
