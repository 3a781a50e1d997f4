/*
 * Turns queued events into per-frame state and passes each one on to the sinks. Drain, hooked into
 * the world's Input phase, clears the one-frame flags, takes the whole queue, then applies and
 * delivers event by event. A sink that asks for the state therefore sees its own event already
 * applied, but not the later ones of the same frame.
 */
#include "engine/input/input_system.h"

#include <algorithm>
#include <cassert>

namespace engine {
namespace {
InputSystem* gInputSystem = nullptr;
} // namespace

InputSystem::InputSystem(World& world) : _world(world), _hook(world.AddHook(FramePhase::Input, [this] { Drain(); })) {
    assert(!gInputSystem && "one InputSystem at a time");
    gInputSystem = this;
}

InputSystem::~InputSystem() {
    // The hook holds `this`, so it must go while the World is still alive.
    _world.RemoveHook(_hook);
    gInputSystem = nullptr;
}

InputSystem* InputSystem::Current() { return gInputSystem; }

void InputSystem::Enqueue(InputEvent event) { _queue.push_back(std::move(event)); }

InputSystem::SinkId InputSystem::AddSink(Sink sink) {
    _sinks.push_back({_nextSink, std::move(sink)});
    return _nextSink++;
}

void InputSystem::RemoveSink(SinkId id) {
    for (SinkEntry& entry : _sinks)
        if (entry.id == id) entry.fn = nullptr;
    // During a delivery the entry is only emptied, because erasing would shift the indices Deliver
    // is walking; Deliver erases it at the end.
    if (_delivering == 0) std::erase_if(_sinks, [](const SinkEntry& e) { return !e.fn; });
}

void InputSystem::Drain() {
    _keysDown.clear();
    // Position and `held` carry over between frames; only the edges are cleared.
    for (PointerState& p : _pointers) p.downThisFrame = p.upThisFrame = false;
    std::vector<InputEvent> events;
    events.swap(_queue);
    for (const InputEvent& event : events) {
        Apply(event);
        Deliver(event);
    }
}

void InputSystem::Apply(const InputEvent& event) {
    switch (event.type) {
    case InputEventType::PointerDown: {
        PointerState& p = Pointer(event.pointerId);
        p.position = event.position;
        p.held = true;
        p.downThisFrame = true;
        break;
    }
    case InputEventType::PointerMove:
        Pointer(event.pointerId).position = event.position;
        break;
    case InputEventType::PointerUp: {
        PointerState& p = Pointer(event.pointerId);
        p.position = event.position;
        // An up without a down before it is no release. A down and an up drained in the same frame
        // leave both edge flags set and `held` false, so a quick tap still shows.
        p.upThisFrame = p.held;
        p.held = false;
        break;
    }
    case InputEventType::KeyDown:
        _keysDown.push_back(event.key);
        break;
    case InputEventType::Scroll:
    case InputEventType::TextInput:
    case InputEventType::TextComposition:
        break;
    }
}

void InputSystem::Deliver(const InputEvent& event) {
    // A counter rather than a flag: if a sink runs Drain again, the inner pass must not erase
    // entries the outer loop still indexes.
    ++_delivering;
    // Sinks added while delivering see the next event, not this one.
    const std::size_t count = _sinks.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!_sinks[i].fn) continue;
        Sink fn = _sinks[i].fn; // the entry may be cleared (or the vector grow) during the call
        fn(event);
    }
    if (--_delivering == 0) std::erase_if(_sinks, [](const SinkEntry& e) { return !e.fn; });
}

bool InputSystem::KeyDown(Key key) const { return std::find(_keysDown.begin(), _keysDown.end(), key) != _keysDown.end(); }

const InputSystem::PointerState* InputSystem::FindPointer(int id) const {
    for (const PointerState& p : _pointers)
        if (p.id == id) return &p;
    return nullptr;
}

InputSystem::PointerState& InputSystem::Pointer(int id) {
    for (PointerState& p : _pointers)
        if (p.id == id) return p;
    // Entries stay after release, so the last position remains readable. Adding one can move the
    // others, so don't keep a returned reference.
    _pointers.push_back({id, {}, false, false, false});
    return _pointers.back();
}

bool InputSystem::PointerDown(int id) const {
    const PointerState* p = FindPointer(id);
    return p && p->downThisFrame;
}

bool InputSystem::PointerHeld(int id) const {
    const PointerState* p = FindPointer(id);
    return p && p->held;
}

bool InputSystem::PointerUp(int id) const {
    const PointerState* p = FindPointer(id);
    return p && p->upThisFrame;
}

Vec2 InputSystem::PointerPosition(int id) const {
    const PointerState* p = FindPointer(id);
    return p ? p->position : Vec2{};
}

} // namespace engine
