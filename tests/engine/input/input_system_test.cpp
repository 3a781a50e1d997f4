/*
 * Checks how queued input events turn into state that is read frame by frame. Each test enqueues
 * events, steps the world, which is when they take effect, and then reads the result through the
 * static Input calls, key listeners or sinks. The fixture's InputSystem is what those static calls
 * reach; the last test runs without one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/input.h"

using namespace engine;

namespace {

constexpr double kInputStep = 1.0 / 60.0;

// Names just the types the sink test sends. Anything else reads "other" and so shows up as a
// mismatch in the expected list.
std::string Name(InputEventType type) {
    switch (type) {
    case InputEventType::PointerDown: return "down";
    case InputEventType::KeyDown: return "key";
    case InputEventType::TextInput: return "text";
    default: return "other";
    }
}

struct InputFrames : ::testing::Test {
    World world;
    InputSystem input{world};
};

TEST_F(InputFrames, EventsTakeEffectInTheNextFrameAndFrameFlagsLastOneFrame) {
    Input::Enqueue(InputEvent::PointerDown(0, {10, 20}));
    EXPECT_FALSE(Input::GetPointerDown()) << "nothing happens before the Input phase";
    world.Step(kInputStep);
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_TRUE(Input::GetPointer());
    EXPECT_EQ(Input::PointerPosition(), (Vec2{10, 20}));

    // Nothing is queued for this step: the down flag clears by itself, while the held state lasts
    // until an up arrives.
    world.Step(kInputStep);
    EXPECT_FALSE(Input::GetPointerDown());
    EXPECT_TRUE(Input::GetPointer()) << "still held";

    // Both events fall in one frame, so the position read afterwards is that of the last one, (16,
    // 26).
    Input::Enqueue(InputEvent::PointerMove(0, {15, 25}));
    Input::Enqueue(InputEvent::PointerUp(0, {16, 26}));
    world.Step(kInputStep);
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_FALSE(Input::GetPointer());
    EXPECT_EQ(Input::PointerPosition(), (Vec2{16, 26}));
    world.Step(kInputStep);
    EXPECT_FALSE(Input::GetPointerUp());
}

// The up does not cancel the down flag of the same frame. Code that polls once per frame would
// otherwise miss a quick tap.
TEST_F(InputFrames, ATapWithinOneFrameReadsAsDownAndUpButNotHeld) {
    Input::Enqueue(InputEvent::PointerDown(0, {1, 1}));
    Input::Enqueue(InputEvent::PointerUp(0, {1, 1}));
    world.Step(kInputStep);
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_FALSE(Input::GetPointer());
}

TEST_F(InputFrames, PointersAreTrackedApartAndAStrayUpIsNotARelease) {
    Input::Enqueue(InputEvent::PointerDown(1, {5, 5}));
    Input::Enqueue(InputEvent::PointerUp(2, {9, 9}));
    world.Step(kInputStep);
    EXPECT_TRUE(Input::GetPointer(1));
    EXPECT_FALSE(Input::GetPointer(0));
    EXPECT_FALSE(Input::GetPointerUp(2)) << "an up without a down is not a release";
}

TEST_F(InputFrames, BackKeyIsReadDuringItsFrameAndReachesListenersOnce) {
    int heard = 0;
    const auto id = Input::AddKeyDownListener(Key::Back, [&] { ++heard; });
    // Another key first, to show that the listener is called for its own key only.
    Input::Enqueue(InputEvent::KeyDown(Key::Enter));
    world.Step(kInputStep);
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(Input::GetKeyDown(Key::Back));

    Input::Enqueue(InputEvent::KeyDown(Key::Back));
    world.Step(kInputStep);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(Input::GetKeyDown(Key::Back));
    world.Step(kInputStep);
    EXPECT_FALSE(Input::GetKeyDown(Key::Back));

    Input::RemoveListener(id);
    Input::Enqueue(InputEvent::KeyDown(Key::Back));
    world.Step(kInputStep);
    EXPECT_EQ(heard, 1);
}

TEST_F(InputFrames, SinksSeeEventsInQueueOrderAndARemovedSinkGetsNoMore) {
    std::vector<std::string> seen;
    // Declared before the first sink, which captures it by reference, and filled in before the
    // step that runs that sink.
    InputSystem::SinkId second = 0;
    input.AddSink([&](const InputEvent& e) {
        seen.push_back("a " + Name(e.type));
        // Runs again for each later event, when the id is already gone, so removing a sink twice
        // has to be harmless.
        input.RemoveSink(second); // removes the next sink before it sees even this event
    });
    second = input.AddSink([&](const InputEvent&) { seen.push_back("b"); });
    input.AddSink([&](const InputEvent& e) {
        seen.push_back("c " + Name(e.type));
        if (e.type == InputEventType::KeyDown) input.Enqueue(InputEvent::TextInput("x")); // next frame
    });
    input.Enqueue(InputEvent::PointerDown(0, {}));
    input.Enqueue(InputEvent::KeyDown(Key::Back));
    world.Step(kInputStep);
    // Each event passes through all sinks before the next event starts, and "b" never appears. The
    // text queued during dispatch is still pending after the step.
    EXPECT_EQ(seen, (std::vector<std::string>{"a down", "c down", "a key", "c key"}));
    EXPECT_EQ(input.PendingCount(), 1u);
    seen.clear();
    world.Step(kInputStep);
    EXPECT_EQ(seen, (std::vector<std::string>{"a text", "c text"}));
}

// A world with no InputSystem attached: the event is dropped, reads are false and the listener
// gets id 0, which stands for no registration.
TEST(InputWithoutSystem, ReadsNothingAndDropsEvents) {
    World world;
    Input::Enqueue(InputEvent::PointerDown(0, {1, 1}));
    world.Step(kInputStep);
    EXPECT_FALSE(Input::GetPointer());
    EXPECT_FALSE(Input::GetKeyDown(Key::Back));
    EXPECT_EQ(Input::AddKeyDownListener(Key::Back, [] {}), 0u);
}

} // namespace
