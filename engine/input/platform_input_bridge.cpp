/*
 * Translates platform events into input events and queues them, choosing the pointer id each
 * carries and dropping those that don't count. Mouse and fingers share one set of ids: a mouse
 * press keeps id 0 from new fingers, and a finger on id 0 blocks the mouse. ForwardPointer looks
 * up the id before it changes any press state; a finger's press takes an id that its release gives
 * back.
 */
#include "engine/input/platform_input_bridge.h"

#include <algorithm>

#include "engine/input/input_system.h"

namespace engine {

void PlatformInputBridge::Forward(const PlatformEvent& event) {
    switch (event.type) {
    case PlatformEventType::PointerDown:
    case PlatformEventType::PointerMove:
    case PlatformEventType::PointerUp:
        ForwardPointer(event);
        break;
    case PlatformEventType::Wheel:
        _input.Enqueue(InputEvent::Scroll(_mousePosition, event.delta));
        break;
    case PlatformEventType::KeyDown:
        if (event.key == Key::Unknown || (event.repeat && event.key != Key::Backspace)) break;
        _input.Enqueue(InputEvent::KeyDown(event.key));
        break;
    case PlatformEventType::TextInput:
        _input.Enqueue(InputEvent::TextInput(event.text));
        break;
    case PlatformEventType::TextEditing:
        _input.Enqueue(InputEvent::TextComposition(event.text));
        break;
    case PlatformEventType::KeyUp:
    case PlatformEventType::Quit:
    case PlatformEventType::Minimized:
    case PlatformEventType::Restored:
        break;
    }
}

void PlatformInputBridge::ForwardPointer(const PlatformEvent& event) {
    const bool mouse = event.pointerId == kMouse;
    // Stored ahead of the early returns, so the wheel scrolls at the latest mouse position even
    // when the pointer event itself is dropped.
    if (mouse) _mousePosition = event.position;
    if (mouse && event.type != PlatformEventType::PointerMove && event.button != 0) return;

    int id = PointerIdOf(event.pointerId);
    switch (event.type) {
    case PlatformEventType::PointerDown:
        if (mouse) {
            if (id < 0 || _mouseDown) return;
            _mouseDown = true;
        } else {
            if (id >= 0) return; // already down
            id = TakeFingerId(event.pointerId);
        }
        _input.Enqueue(InputEvent::PointerDown(id, event.position));
        break;
    case PlatformEventType::PointerMove:
        if (id >= 0) _input.Enqueue(InputEvent::PointerMove(id, event.position));
        break;
    case PlatformEventType::PointerUp:
        // A release counts only after an accepted press. A button pressed while a finger held id 0
        // was refused, so its release is dropped even if that finger has lifted since.
        if (id < 0 || (mouse && !_mouseDown)) return;
        if (mouse) _mouseDown = false;
        else std::erase_if(_fingers, [&](const Finger& f) { return f.platformId == event.pointerId; });
        _input.Enqueue(InputEvent::PointerUp(id, event.position));
        break;
    default:
        break;
    }
}

int PlatformInputBridge::PointerIdOf(int platformId) const {
    const auto holds = [this](int pointerId) {
        return std::any_of(_fingers.begin(), _fingers.end(), [&](const Finger& f) { return f.pointerId == pointerId; });
    };
    if (platformId == kMouse) return holds(0) ? -1 : 0;
    for (const Finger& f : _fingers)
        if (f.platformId == platformId) return f.pointerId;
    return -1;
}

// With fingers on 0 and 1, lifting the first frees 0: the next finger gets 0 and the other keeps
// 1. While the mouse is down, a first finger gets 1.
int PlatformInputBridge::TakeFingerId(int platformId) {
    int id = 0;
    const auto taken = [&](int candidate) {
        if (candidate == 0 && _mouseDown) return true;
        return std::any_of(_fingers.begin(), _fingers.end(), [&](const Finger& f) { return f.pointerId == candidate; });
    };
    while (taken(id)) ++id;
    _fingers.push_back({platformId, id});
    return id;
}

} // namespace engine
