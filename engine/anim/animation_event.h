#pragma once
// Events placed at named moments of an animation state. When the state's time reaches an
// event, the animator hands it to every component of its own object that receives animation
// events, the way scene data wires "Attack" or "OnDeathAnimationComplete" to a behaviour.
#include <string>
#include <utility>

namespace engine {

struct AnimationEvent {
    AnimationEvent(std::string eventName, float atSeconds, float number = 0, std::string text = {})
        : name(std::move(eventName)), time(atSeconds), floatParameter(number), stringParameter(std::move(text)) {}

    std::string name;
    float time = 0;            // seconds into the state (0 to its duration)
    float floatParameter = 0;  // e.g. the speed handed to PlayParticle3
    std::string stringParameter;
};

class AnimationEventReceiver {
public:
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;

protected:
    ~AnimationEventReceiver() = default;
};

} // namespace engine
