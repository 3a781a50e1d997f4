#pragma once
// One event of the platform, as the backend (or a test, or a script) queues it. Positions are
// logical-screen pixels (720 x 1280 portrait, origin top-left, y down).
#include <string>

#include "engine/core/math_types.h"
#include "engine/input/key.h"

namespace engine {

enum class InputEventType {
    PointerDown,
    PointerMove,
    PointerUp,
    KeyDown,
    TextInput,       // committed text (UTF-8)
    TextComposition, // the IME's uncommitted text; an empty one ends the composition
};

struct InputEvent {
    InputEventType type = InputEventType::PointerMove;
    int pointerId = 0;
    Vec2 position;
    Key key = Key::Back;
    std::string text;

    static InputEvent PointerDown(int id, Vec2 position) { return {InputEventType::PointerDown, id, position, {}, {}}; }
    static InputEvent PointerMove(int id, Vec2 position) { return {InputEventType::PointerMove, id, position, {}, {}}; }
    static InputEvent PointerUp(int id, Vec2 position) { return {InputEventType::PointerUp, id, position, {}, {}}; }
    static InputEvent KeyDown(Key key) { return {InputEventType::KeyDown, 0, {}, key, {}}; }
    static InputEvent TextInput(std::string utf8) { return {InputEventType::TextInput, 0, {}, {}, std::move(utf8)}; }
    static InputEvent TextComposition(std::string utf8) {
        return {InputEventType::TextComposition, 0, {}, {}, std::move(utf8)};
    }
};

} // namespace engine
