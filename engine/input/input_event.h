#pragma once
// One event of the platform, as the backend (or a test, or a script) queues it. Positions are
// screen points: logical pixels of the 720 x 1280 portrait screen, origin at the bottom-left
// corner, y up (engine/render/screen.h).
#include <string>

#include "engine/core/math_types.h"
#include "engine/input/key.h"

namespace engine {

enum class InputEventType {
    PointerDown,
    PointerMove,
    PointerUp,
    Scroll, // mouse wheel over `position`: `delta` in notches, y up
    KeyDown,
    TextInput,       // committed text (UTF-8)
    TextComposition, // the IME's uncommitted text; an empty one ends the composition
};

struct InputEvent {
    InputEventType type = InputEventType::PointerMove;
    int pointerId = 0;
    Vec2 position;
    Key key = Key::Unknown;
    std::string text;
    Vec2 delta;

    static InputEvent PointerDown(int id, Vec2 position) { return {InputEventType::PointerDown, id, position, {}, {}, {}}; }
    static InputEvent PointerMove(int id, Vec2 position) { return {InputEventType::PointerMove, id, position, {}, {}, {}}; }
    static InputEvent PointerUp(int id, Vec2 position) { return {InputEventType::PointerUp, id, position, {}, {}, {}}; }
    static InputEvent Scroll(Vec2 position, Vec2 notches) { return {InputEventType::Scroll, 0, position, {}, {}, notches}; }
    static InputEvent KeyDown(Key key) { return {InputEventType::KeyDown, 0, {}, key, {}, {}}; }
    static InputEvent TextInput(std::string utf8) { return {InputEventType::TextInput, 0, {}, {}, std::move(utf8), {}}; }
    static InputEvent TextComposition(std::string utf8) {
        return {InputEventType::TextComposition, 0, {}, {}, std::move(utf8), {}};
    }
};

} // namespace engine
