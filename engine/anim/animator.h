#pragma once
// An animation state machine on a scene object: layers of named states, one current state per
// layer, advanced in game time (or real time) every frame. Playing a state starts it from its
// beginning; enabling the object starts every layer's first state again. Events of a state
// fire once per pass when its time reaches them, in time order; a state that does not loop
// fires its end listeners once when it reaches its end.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_state.h"
#include "engine/anim/time_mode.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {

class Animator : public Component {
public:
    using StateEndListener = std::function<void(const std::string& state, int layer)>;

    // Layer 0 with its states; the first state is the one that plays on enable.
    explicit Animator(std::vector<AnimationState> states);
    // Adds a layer; returns its index.
    int AddLayer(std::vector<AnimationState> states);
    int LayerCount() const { return static_cast<int>(_layers.size()); }

    // Starts `state` from its beginning (also when it is already playing). An unknown name is
    // logged once and changes nothing.
    void Play(std::string_view state, int layer = 0);
    // Plays, on each layer, the state that names this trigger.
    void SetTrigger(std::string_view trigger);
    bool HasState(std::string_view state, int layer = 0) const;

    bool IsInState(int layer, std::string_view state) const;
    const std::string& CurrentStateName(int layer = 0) const;
    // Seconds into the current state.
    float StateTime(int layer = 0) const;
    // Passes of the current state done: 0.5 halfway through the first; above 1 when looping.
    float NormalizedTime(int layer = 0) const;
    // The current state's own playback speed (the animator's speed not included).
    float CurrentStateSpeed(int layer = 0) const;

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    void SetTimeMode(TimeMode mode) { _timeMode = mode; }

    void AddStateEndListener(StateEndListener listener, const Object* owner = nullptr);

    // Tick list only.
    void Advance();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Layer {
        std::vector<AnimationState> states;
        std::size_t current = 0;
        double time = 0;
        bool fresh = true;   // nothing advanced since the state started: events at 0 still due
        bool ended = false;
        std::uint64_t plays = 0;
    };
    struct EndListener {
        StateEndListener fn;
        Handle<Object> owner;
        bool owned;
    };

    const Layer* LayerAt(int layer) const;
    void Enter(Layer& layer, std::size_t state);
    void AdvanceLayer(int index, double seconds);
    // Fires the events of the current state between the state times `from` and `to`; false
    // when an event changed the state or stopped the animator.
    bool FireEvents(Layer& layer, double from, double to);
    bool StillCurrent(const Layer& layer, std::uint64_t plays) const;
    void Pose(Layer& layer);
    void Dispatch(const AnimationEvent& event);

    std::vector<Layer> _layers;
    std::vector<EndListener> _endListeners;
    float _speed = 1;
    TimeMode _timeMode = TimeMode::Game;
    double _lastClock = 0;
};

} // namespace engine
