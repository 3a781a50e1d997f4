#pragma once
// What a pointer handler is told. Objects are handles: they read null once destroyed.
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math_types.h"

namespace engine {

struct PointerEventData {
    int pointerId = 0;
    Vec2 position;      // logical screen
    Vec2 delta;         // since this pointer's previous event
    Vec2 pressPosition; // where it went down
    Vec2 scrollDelta;   // scroll events: wheel notches, y up
    Handle<GameObject> pointerPress;       // the object that took the down (or the click handler)
    Handle<GameObject> pointerDrag;        // the object being dragged by this pointer
    Handle<GameObject> objectUnderPointer; // topmost hit-testable object at `position`
    bool dragging = false;
    // This pointer's drag began while another pointer's drag was running (a second finger);
    // the flag holds for the whole drag, so a handler that allows one drag at a time can
    // ignore begin, drag, drop and end of the secondary one alike.
    bool isSecondaryDrag = false;
};

} // namespace engine
