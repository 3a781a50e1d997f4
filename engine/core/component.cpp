/*
 * Passes a component's changes of state on to the world and its routines to the scheduler, with
 * the component as their owner.
 */
#include "engine/core/component.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

Component::~Component() {
    // The frame walk lists hold plain pointers, so this one must leave them before it dangles.
    if (World::Exists()) World::Current().ForgetFrameSteps(*this);
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    World::Current().OnComponentEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const { return _enabled && _awoken && _owner->ActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_owner->ActiveInHierarchy()) {
        Log::Warning("a routine cannot start on the inactive object " + _owner->Name());
        return {};
    }
    return RoutineScheduler::Start(this, std::move(routine));
}

void Component::StopAllRoutines() { RoutineScheduler::StopAllOf(this); }

namespace {
// The action is taken by value: it lives in the coroutine until the wait ends, long after the
// caller has returned.
Routine CallAfter(float seconds, std::function<void()> action) {
    co_await WaitForSeconds{seconds};
    action();
}
} // namespace

RoutineHandle Component::RunAfter(float seconds, std::function<void()> action) {
    return StartRoutine(CallAfter(seconds, std::move(action)));
}

} // namespace engine
