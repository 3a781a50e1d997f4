#pragma once
// The input queue and the per-frame input state. The platform backend (or a test, or a
// scripted run) queues events at any time; in the world's Input phase, first thing each frame,
// the queue is drained in order: the frame state is updated and every sink (the UI event
// system, key listeners) sees each event. Events queued during the drain wait for the next
// frame. Owned by the executable or the test, after the World; `Input` is the static face.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/input_event.h"

namespace engine {

class InputSystem {
public:
    explicit InputSystem(World& world);
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    static InputSystem* Current();

    void Enqueue(InputEvent event);
    std::size_t PendingCount() const { return _queue.size(); }

    using SinkId = std::uint64_t;
    using Sink = std::function<void(const InputEvent&)>;
    SinkId AddSink(Sink sink);
    // Safe from inside a sink: a removed sink gets no further events.
    void RemoveSink(SinkId id);

    // Frame state, valid from the Input phase to the end of the frame.
    bool KeyDown(Key key) const;
    bool PointerDown(int pointerId) const;
    bool PointerHeld(int pointerId) const;
    bool PointerUp(int pointerId) const;
    Vec2 PointerPosition(int pointerId) const;

    // Runs by itself in the Input phase.
    void Drain();

private:
    struct PointerState {
        int id = 0;
        Vec2 position;
        bool held = false;
        bool downThisFrame = false;
        bool upThisFrame = false;
    };
    struct SinkEntry {
        SinkId id;
        Sink fn; // empty once removed
    };
    const PointerState* FindPointer(int id) const;
    PointerState& Pointer(int id);
    void Apply(const InputEvent& event);
    void Deliver(const InputEvent& event);

    World& _world;
    World::HookId _hook;
    std::vector<InputEvent> _queue;
    std::vector<PointerState> _pointers;
    std::vector<Key> _keysDown;
    std::vector<SinkEntry> _sinks;
    SinkId _nextSink = 1;
    int _delivering = 0;
};

} // namespace engine
