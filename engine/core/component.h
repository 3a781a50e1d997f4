#pragma once
// A behaviour attached to a scene object. The world calls the lifecycle steps:
//   Awake      once, when the object is first active (for a scene or template: after the
//              whole scene/template has been built, before any Start)
//   OnEnable   each time the component becomes enabled and active in the hierarchy
//   Start      once, before the component's first Update (a loaded scene's components: at
//              the end of the load)
//   Update, LateUpdate   every frame while enabled and active (a component that keeps the
//              empty default of one is visited once and then left out of that walk)
//   OnDisable  each time it stops being enabled and active
//   OnDestroy  once, when it is destroyed (only if it was awoken)
#include <functional>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;

class Component : public Object {
public:
    ~Component() override;
    GameObject* gameObject() const { return _owner; }
    bool IsEnabled() const { return _enabled; }
    // Enabling/disabling runs OnEnable/OnDisable when the object is active.
    void SetEnabled(bool enabled);
    // Enabled, awoken and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle) { handle.Stop(); }
    void StopAllRoutines();
    // Runs `action` once after `seconds` of game time; the handle cancels it.
    RoutineHandle RunAfter(float seconds, std::function<void()> action);

    template <typename T> T* GetComponent() const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { _hasUpdate = false; }
    virtual void LateUpdate() { _hasLateUpdate = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class World;
    friend class GameObject;
    friend class FrameSteps;
    GameObject* _owner = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enableCalled = false; // OnEnable ran and OnDisable has not yet
    bool _hasUpdate = true;     // until the empty default ran
    bool _hasLateUpdate = true;
    bool _inUpdates = false;    // on the frame walk's lists
    bool _inLateUpdates = false;
};

} // namespace engine

#include "engine/core/game_object.h"

template <typename T>
T* engine::Component::GetComponent() const {
    return _owner->GetComponent<T>();
}
