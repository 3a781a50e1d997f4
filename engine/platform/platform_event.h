#pragma once
// Input as the platform delivers it, already in screen points of the logical screen (origin
// bottom-left, y up; letterbox bars mapped away). The backend's event pump hands these to the
// input layer; nothing here depends on the platform library.
#include <cstdint>
#include <string>

#include "engine/core/math_types.h"
#include "engine/input/key.h"

namespace engine {

enum class PlatformEventType {
    PointerDown,
    PointerUp,
    PointerMove,   // also while no button is held (mouse hover)
    Wheel,         // `delta` in notches, y up
    KeyDown,
    KeyUp,
    TextInput,     // committed UTF-8 text (IME included)
    TextEditing,   // IME composition in progress: `text` is the composition
    Quit,          // the window was closed
    Minimized,     // the window was minimised (the game keeps running)
    Restored,      // ... and shown again
};

struct PlatformEvent {
    PlatformEventType type = PlatformEventType::PointerMove;
    Vec2 position;            // pointer events: screen points
    Vec2 delta;               // Wheel
    int pointerId = 0;        // 0 the mouse, else a touch finger (1-based)
    int button = 0;           // 0 primary, 1 middle, 2 secondary
    Key key = Key::Unknown;   // KeyDown, KeyUp
    bool repeat = false;      // KeyDown held down
    std::string text;         // TextInput, TextEditing
};

} // namespace engine
