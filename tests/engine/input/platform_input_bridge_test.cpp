/*
 * Checks how raw platform events are translated into the engine's input events. A test hands
 * events to the bridge, which queues the ones it accepts in the InputSystem. Frame then steps the
 * world, and a sink records each delivered event as a short string. All events forwarded before a
 * Frame call arrive in that one step, so a test compares a whole sequence at once and an ignored
 * event shows as a gap.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/platform_input_bridge.h"

using namespace engine;

namespace {

// In these tests platform id 0 is the mouse and other ids are fingers. Button 0 is the primary
// one, so finger events can leave it at the default.
PlatformEvent Pointer(PlatformEventType type, int platformId, Vec2 position, int button = 0) {
    PlatformEvent e;
    e.type = type;
    e.pointerId = platformId;
    e.position = position;
    e.button = button;
    return e;
}

PlatformEvent KeyDown(Key key, bool repeat) {
    PlatformEvent e;
    e.type = PlatformEventType::KeyDown;
    e.key = key;
    e.repeat = repeat;
    return e;
}

struct Bridge : ::testing::Test {
    World world;
    InputSystem input{world};
    PlatformInputBridge bridge{input};
    std::vector<std::string> seen;

    Bridge() {
        input.AddSink([this](const InputEvent& e) { seen.push_back(Describe(e)); });
    }
    static std::string Describe(const InputEvent& e) {
        // Coordinates are cut to whole numbers, which is exact for the values used here. A wheel
        // turn reads as position and then vertical delta, such as "scroll 31,31 -1".
        const auto at = [&] { return std::to_string(int(e.position.x)) + "," + std::to_string(int(e.position.y)); };
        switch (e.type) {
        case InputEventType::PointerDown: return "down " + std::to_string(e.pointerId) + " " + at();
        case InputEventType::PointerMove: return "move " + std::to_string(e.pointerId) + " " + at();
        case InputEventType::PointerUp: return "up " + std::to_string(e.pointerId) + " " + at();
        case InputEventType::Scroll: return "scroll " + at() + " " + std::to_string(int(e.delta.y));
        case InputEventType::KeyDown: return "key " + std::to_string(static_cast<int>(e.key));
        case InputEventType::TextInput: return "text " + e.text;
        case InputEventType::TextComposition: return "compose " + e.text;
        }
        return "?";
    }
    std::vector<std::string> Frame() {
        // Cleared before the step, so the result holds this frame's events only.
        seen.clear();
        world.Step(1.0 / 60);
        return seen;
    }
};

// Eight platform events go in and four come out: the two of button 2, the second down and the
// second up leave no trace in the queue.
TEST_F(Bridge, TheMouseIsPointerZeroAndOnlyItsPrimaryButtonPresses) {
    using T = PlatformEventType;
    bridge.Forward(Pointer(T::PointerMove, 0, {5, 5}));
    bridge.Forward(Pointer(T::PointerDown, 0, {10, 10}, 2)); // right button
    bridge.Forward(Pointer(T::PointerDown, 0, {10, 10}));
    bridge.Forward(Pointer(T::PointerDown, 0, {11, 11})); // a second primary down without an up
    bridge.Forward(Pointer(T::PointerUp, 0, {20, 20}, 2));
    bridge.Forward(Pointer(T::PointerUp, 0, {30, 30}));
    // No press is left to release, so no up is sent. The position still counts, which is why the
    // wheel below reports 31,31 and not 30,30.
    bridge.Forward(Pointer(T::PointerUp, 0, {31, 31}));
    PlatformEvent wheel;
    wheel.type = T::Wheel;
    wheel.delta = {0, -1};
    bridge.Forward(wheel); // at the mouse's last position
    EXPECT_EQ(Frame(), (std::vector<std::string>{"move 0 5,5", "down 0 10,10", "up 0 30,30", "scroll 31,31 -1"}));
}

// Finger 7 gets id 0 and finger 9 gets id 1. When 7 lifts, 0 is free again and goes to finger 4,
// while 9 keeps 1 until its own up. An id therefore never changes during a touch.
TEST_F(Bridge, FingersTakeTheLowestFreeIdSoTheFirstFingerIsPrimary) {
    using T = PlatformEventType;
    bridge.Forward(Pointer(T::PointerDown, 7, {1, 1}));
    bridge.Forward(Pointer(T::PointerDown, 9, {2, 2}));
    bridge.Forward(Pointer(T::PointerMove, 9, {3, 3}));
    // The mouse would also be pointer 0, so letting this through would make finger 7's pointer
    // jump to 50,50.
    bridge.Forward(Pointer(T::PointerMove, 0, {50, 50})); // a mouse while finger 7 holds id 0
    bridge.Forward(Pointer(T::PointerUp, 7, {1, 1}));
    bridge.Forward(Pointer(T::PointerDown, 4, {4, 4}));
    // Without a down it was given no id, so its move is dropped.
    bridge.Forward(Pointer(T::PointerMove, 5, {6, 6})); // a finger that never went down
    bridge.Forward(Pointer(T::PointerUp, 9, {3, 3}));
    bridge.Forward(Pointer(T::PointerUp, 4, {4, 4}));
    EXPECT_EQ(Frame(), (std::vector<std::string>{"down 0 1,1", "down 1 2,2", "move 1 3,3", "up 0 1,1", "down 0 4,4",
                                                 "up 1 3,3", "up 0 4,4"}));
}

// A held Back key must act once, while a held Backspace goes on deleting. An unknown key and a key
// release produce nothing.
TEST_F(Bridge, KeysRepeatOnlyForBackspaceAndTextPassesThrough) {
    bridge.Forward(KeyDown(Key::Back, false));
    bridge.Forward(KeyDown(Key::Back, true));
    bridge.Forward(KeyDown(Key::Backspace, true));
    bridge.Forward(KeyDown(Key::Unknown, false));
    PlatformEvent up;
    up.type = PlatformEventType::KeyUp;
    up.key = Key::Enter;
    bridge.Forward(up);
    PlatformEvent text;
    text.type = PlatformEventType::TextEditing;
    text.text = "하";
    bridge.Forward(text);
    // The same object is sent again with another type: editing text arrives as a composition,
    // committed text as plain text.
    text.type = PlatformEventType::TextInput;
    text.text = "한";
    bridge.Forward(text);
    // Taken from the enum, so the test does not depend on the numbers behind the keys.
    const std::string back = std::to_string(static_cast<int>(Key::Back));
    const std::string backspace = std::to_string(static_cast<int>(Key::Backspace));
    EXPECT_EQ(Frame(), (std::vector<std::string>{"key " + back, "key " + backspace, "compose 하", "text 한"}));
}

} // namespace
