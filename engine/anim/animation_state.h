#pragma once
// One state of an animation state machine: a clip of `duration` seconds at its own playback
// speed, looping or not, with events at named moments. A state that does not loop stays on its
// last pose when it ends, or moves on to `next`. `pose` sets the object's look for a progress
// 0..1 of the current pass (a popup's "Open" growing its scale); art without motion leaves it
// empty. `trigger` names the trigger that jumps to this state.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animation_event.h"

namespace engine {

class GameObject;

//   AnimationState("Attack", 0.6f).Looping().At(0.25f, "Attack").At(0.6f, "OnCompleteAnimation")
struct AnimationState {
    using PoseFn = std::function<void(GameObject&, float progress)>;

    AnimationState(std::string stateName, float seconds) : name(std::move(stateName)), duration(seconds) {}
    AnimationState& Looping() { loop = true; return *this; }
    AnimationState& Speed(float playbackSpeed) { speed = playbackSpeed; return *this; }
    AnimationState& At(float seconds, std::string eventName, float number = 0, std::string text = {}) {
        events.emplace_back(std::move(eventName), seconds, number, std::move(text));
        return *this;
    }
    AnimationState& Then(std::string nextState) { next = std::move(nextState); return *this; }
    AnimationState& OnTrigger(std::string triggerName) { trigger = std::move(triggerName); return *this; }
    AnimationState& Posed(PoseFn fn) { pose = std::move(fn); return *this; }

    std::string name;
    float duration = 1;
    bool loop = false;
    float speed = 1;
    std::vector<AnimationEvent> events;
    std::string next;
    std::string trigger;
    PoseFn pose;
};

} // namespace engine
