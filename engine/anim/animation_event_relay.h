#pragma once
// Hands the animation events of its object's animator to actions that scene data sets by
// event name, the way an animation clip calls a method of a scene object with its parameters.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animation_event.h"
#include "engine/core/component.h"

namespace engine {

class AnimationEventRelay : public Component, public AnimationEventReceiver {
public:
    using Action = std::function<void(const AnimationEvent&)>;

    // Every action set for a name runs, in the order set.
    void On(std::string eventName, Action action) { _actions.emplace_back(std::move(eventName), std::move(action)); }
    void OnAnimationEvent(const AnimationEvent& event) override {
        for (const auto& [name, action] : _actions)
            if (name == event.name) action(event);
    }

private:
    std::vector<std::pair<std::string, Action>> _actions;
};

} // namespace engine
