#pragma once
// Runs an action once after a delay in game seconds (so the game speed shortens it) on a
// component's routines: it stops with the component's object, and the handle stops it early.
#include <functional>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace game {

class ComponentExtension {
public:
    // Shows or hides the object if it still lives.
    static void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
        if (engine::GameObject* target = object.Get()) target->SetActive(active);
    }

    static engine::RoutineHandle RunDelayed(engine::Component* component, std::function<void()> action, float delay) {
        return component->RunAfter(delay, std::move(action));
    }

    template <typename Arg>
    static engine::RoutineHandle RunDelayed(engine::Component* component, std::function<void(Arg)> action, float delay,
                                            Arg arg) {
        return component->RunAfter(delay, [action = std::move(action), arg = std::move(arg)] { action(arg); });
    }
};

} // namespace game
