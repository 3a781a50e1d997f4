/*
 * Static calls that each look up the current InputSystem anew and pass the request on, so this
 * class holds no state and keeps no pointer to a system that may be gone.
 */
#include "engine/input/input.h"

namespace engine {

bool Input::GetKeyDown(Key key) {
    const InputSystem* system = InputSystem::Current();
    return system && system->KeyDown(key);
}

bool Input::GetPointerDown(int pointerId) {
    const InputSystem* system = InputSystem::Current();
    return system && system->PointerDown(pointerId);
}

bool Input::GetPointer(int pointerId) {
    const InputSystem* system = InputSystem::Current();
    return system && system->PointerHeld(pointerId);
}

bool Input::GetPointerUp(int pointerId) {
    const InputSystem* system = InputSystem::Current();
    return system && system->PointerUp(pointerId);
}

Vec2 Input::PointerPosition(int pointerId) {
    const InputSystem* system = InputSystem::Current();
    return system ? system->PointerPosition(pointerId) : Vec2{};
}

void Input::Enqueue(InputEvent event) {
    if (InputSystem* system = InputSystem::Current()) system->Enqueue(std::move(event));
}

InputSystem::SinkId Input::AddKeyDownListener(Key key, std::function<void()> listener) {
    InputSystem* system = InputSystem::Current();
    // InputSystem numbers its sinks from 1, so 0 matches none and can be handed to RemoveListener
    // without effect.
    if (!system) return 0;
    // Runs once per matching event: two presses drained in one frame call the listener twice,
    // while GetKeyDown just reads true.
    return system->AddSink([key, listener = std::move(listener)](const InputEvent& event) {
        if (event.type == InputEventType::KeyDown && event.key == key) listener();
    });
}

void Input::RemoveListener(InputSystem::SinkId id) {
    if (InputSystem* system = InputSystem::Current()) system->RemoveSink(id);
}

} // namespace engine
