/*
 * Moves each layer's current state through time and turns its progress into event calls, poses and
 * end notices. Enabling enters state 0 of every non-empty layer and joins the tick list; Advance
 * then measures the clock and hands the step to AdvanceLayer, which fires due events before it
 * stores the new time, poses the object and handles the end. Every change of state goes through
 * Enter, which raises the layer's play count. Events and end listeners can play states or disable
 * the animator midway, so that count is compared after each one and the rest of the step is
 * dropped if it moved.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/anim/tick_list.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {
namespace {

std::size_t FindState(const std::vector<AnimationState>& states, std::string_view name) {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return i;
    // The size stands for "not found", so an empty layer gives 0, which callers also read as
    // missing.
    return states.size();
}

void LogUnknownOnce(const GameObject& owner, std::string_view state) {
    // Shared by all animators and keyed by object name and state, so two objects of the same name
    // produce one warning between them.
    static std::set<std::string, std::less<>> logged;
    std::string key = owner.Name() + "/" + std::string(state);
    if (logged.insert(key).second) Log::Warning("animator of " + owner.Name() + " has no state '" + std::string(state) + "'");
}

} // namespace

Animator::Animator(std::vector<AnimationState> states) { AddLayer(std::move(states)); }

// A layer added to a running animator starts at its first state through the field defaults,
// without Enter, so its first pose waits for the next Advance.
int Animator::AddLayer(std::vector<AnimationState> states) {
    Layer layer;
    layer.states = std::move(states);
    _layers.push_back(std::move(layer));
    return LayerCount() - 1;
}

// Null for an index out of range and for a layer without states, so a non-null result can be
// indexed by `current`.
const Animator::Layer* Animator::LayerAt(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return nullptr;
    const Layer& l = _layers[static_cast<std::size_t>(layer)];
    return l.states.empty() ? nullptr : &l;
}

void Animator::Play(std::string_view state, int layer) {
    if (layer < 0 || layer >= LayerCount()) return;
    Layer& l = _layers[static_cast<std::size_t>(layer)];
    const std::size_t index = FindState(l.states, state);
    if (index == l.states.size()) {
        LogUnknownOnce(*gameObject(), state);
        return;
    }
    Enter(l, index);
}

void Animator::SetTrigger(std::string_view trigger) {
    for (Layer& l : _layers)
        for (std::size_t i = 0; i < l.states.size(); ++i)
            if (!l.states[i].trigger.empty() && l.states[i].trigger == trigger) {
                Enter(l, i);
                // The first match in a layer wins; later states with the same trigger there are
                // not reached.
                break;
            }
}

bool Animator::HasState(std::string_view state, int layer) const {
    const Layer* l = LayerAt(layer);
    return l && FindState(l->states, state) < l->states.size();
}

bool Animator::IsInState(int layer, std::string_view state) const {
    const Layer* l = LayerAt(layer);
    return l && l->states[l->current].name == state;
}

const std::string& Animator::CurrentStateName(int layer) const {
    static const std::string none;
    const Layer* l = LayerAt(layer);
    return l ? l->states[l->current].name : none;
}

float Animator::StateTime(int layer) const {
    const Layer* l = LayerAt(layer);
    return l ? static_cast<float>(l->time) : 0.0f;
}

float Animator::NormalizedTime(int layer) const {
    const Layer* l = LayerAt(layer);
    if (!l) return 0;
    const float duration = l->states[l->current].duration;
    // A state without length counts as one finished pass, which also avoids dividing by zero.
    return duration > 0 ? static_cast<float>(l->time / duration) : 1.0f;
}

float Animator::CurrentStateSpeed(int layer) const {
    const Layer* l = LayerAt(layer);
    return l ? l->states[l->current].speed : 0.0f;
}

void Animator::AddStateEndListener(StateEndListener listener, const Object* owner) {
    // The last flag tells a listener registered without an owner, which always runs, from one
    // whose owner has died, which is skipped.
    _endListeners.push_back({std::move(listener), Handle<Object>(const_cast<Object*>(owner)), owner != nullptr});
}

void Animator::OnEnable() {
    // Restarting the clock here keeps the time spent disabled out of the first step.
    _lastClock = ClockNow(_timeMode);
    for (Layer& l : _layers)
        if (!l.states.empty()) Enter(l, 0);
    TickList<Animator>::Join(this);
}

void Animator::OnDisable() { TickList<Animator>::Leave(this); }

void Animator::Enter(Layer& layer, std::size_t state) {
    layer.current = state;
    layer.time = 0;
    layer.fresh = true;
    layer.ended = false;
    // Counts restarts of the same state too, which comparing `current` alone would miss.
    ++layer.plays;
    Pose(layer);
}

void Animator::Advance() {
    const double now = ClockNow(_timeMode);
    const double step = (now - _lastClock) * _speed;
    _lastClock = now;
    // Activity is tested again before each layer because a callback from the previous one may have
    // disabled the animator.
    for (int i = 0; i < LayerCount() && IsActiveAndEnabled(); ++i) AdvanceLayer(i, step);
}

void Animator::AdvanceLayer(int index, double seconds) {
    Layer& layer = _layers[static_cast<std::size_t>(index)];
    if (layer.states.empty() || layer.ended) return;
    const AnimationState& state = layer.states[layer.current];
    const std::uint64_t plays = layer.plays;
    const double from = layer.time;
    // Both speeds multiply: 0.1 s at animator speed 2 and state speed 1.5 moves 0.3 s. A negative
    // product is held at 0, so states never run backwards.
    double to = from + std::max(0.0, seconds * state.speed);
    const bool reachesEnd = !state.loop && to >= state.duration;
    // Clamping lets the last window end exactly on the duration: at 0.59 of 0.6 s, a 0.02 s step
    // stops at 0.6 and still fires an event placed there.
    if (!state.loop) to = std::min(to, static_cast<double>(state.duration));
    // On false the time must stay untouched, since Enter may already have reset it for a new
    // state.
    if (!FireEvents(layer, from, to)) return;
    layer.time = to;
    layer.fresh = false;
    Pose(layer);
    if (!reachesEnd) return;
    // Set before the listeners run, so that a listener's Play can clear it through Enter.
    layer.ended = true;
    const std::string ended = state.name;
    const std::string next = state.next;
    const std::vector<EndListener> listeners = _endListeners; // a listener may add more
    for (const EndListener& l : listeners) {
        if (l.owned && !l.owner.IsAlive()) continue;
        l.fn(ended, index);
        // Once a listener has changed the state, the remaining listeners are not called and `next`
        // is not played over its choice.
        if (!StillCurrent(layer, plays)) return;
    }
    if (!next.empty()) Play(next, index);
}

bool Animator::FireEvents(Layer& layer, double from, double to) {
    const AnimationState& state = layer.states[layer.current];
    if (state.events.empty()) return true;
    struct Due {
        double at;
        std::size_t event;
    };
    std::vector<Due> due;
    const double duration = state.duration;
    // An event happens at `pass * duration + time` for every pass the state plays; a window
    // (from, to] takes each once, and the first window of a state also takes its moment 0.
    const bool perPass = state.loop && duration > 0;
    const double firstPass = perPass ? std::floor(from / duration) : 0;
    // With a 0.6 s loop and an event at 0.25, the window from 0.5 to 0.9 covers passes 0 and 1:
    // 0.25 is already past, 0.85 fires.
    const double lastPass = perPass ? std::floor(to / duration) : 0;
    for (double pass = firstPass; pass <= lastPass; ++pass) {
        for (std::size_t e = 0; e < state.events.size(); ++e) {
            const double at = pass * duration + state.events[e].time;
            if ((at > from || (layer.fresh && at >= from)) && at <= to) due.push_back({at, e});
        }
    }
    // Events are gathered in list order, which need not be time order; the stable sort keeps that
    // order for equal times.
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
    const std::uint64_t plays = layer.plays;
    for (const Due& d : due) {
        const AnimationEvent event = state.events[d.event]; // the receiver may replace the states
        Dispatch(event);
        if (!StillCurrent(layer, plays)) return false;
    }
    return true;
}

bool Animator::StillCurrent(const Layer& layer, std::uint64_t plays) const {
    return layer.plays == plays && IsActiveAndEnabled() && !IsDestroyRequested();
}

void Animator::Pose(Layer& layer) {
    const AnimationState& state = layer.states[layer.current];
    if (!state.pose) return;
    double progress = 1;
    if (state.duration > 0) {
        progress = layer.time / state.duration;
        // Looping time keeps growing across passes, so only the fraction is used: 0.9 s of a 0.6 s
        // loop is 1.5 passes, progress 0.5.
        if (state.loop) progress -= std::floor(progress);
    }
    state.pose(*gameObject(), static_cast<float>(progress));
}

void Animator::Dispatch(const AnimationEvent& event) {
    // Receivers may add components to the object; walk by index over what is there now.
    const auto& components = gameObject()->Components();
    // The count taken up front leaves out components added during the walk, while the size test in
    // the loop stops it early if the list shrinks.
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count && i < components.size(); ++i)
        if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(components[i].get())) receiver->OnAnimationEvent(event);
}

} // namespace engine
