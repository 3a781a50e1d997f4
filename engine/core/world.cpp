/*
 * Runs the object world: it gives objects generation-checked ids, takes components through Awake,
 * OnEnable, Start, OnDisable and OnDestroy, and drives the frame. A component on an active object
 * wakes when attached or, inside a Batch, when the batch closes, and then waits in _pendingStart
 * for RunStarts. Destroy requests are queued too, and RunDestroys carries them out after the
 * updates and after each end-of-frame task. The queues hold handles or ids, not raw pointers, so
 * an entry whose object is gone by its turn is skipped.
 */
#include "engine/core/world.h"

#include <cassert>

#include "engine/core/clock.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"

namespace engine {
namespace {
World* gCurrent = nullptr;

// Generations are unique in the process, not per world, so a handle kept in a static field
// from an earlier world can never name an object of a later one.
std::uint32_t NextGeneration() {
    // The first generation is 1, which leaves 0 to mean no object, as Lookup tests.
    static std::uint32_t counter = 0;
    return ++counter;
}
} // namespace

World::World() : _activeScene(std::make_unique<Scene>("")) {
    assert(!gCurrent && "only one World at a time");
    gCurrent = this;
    Time::Reset();
}

World::~World() {
    _tearingDown = true;
    // Routines go first, so none is left waiting on the objects about to die. The second Clear
    // takes those started by OnDisable or OnDestroy in between.
    RoutineScheduler::Clear();
    while (_activeScene->RootCount() > 0) DestroyGameObject(_activeScene->Root(_activeScene->RootCount() - 1));
    while (_persistentScene.RootCount() > 0) DestroyGameObject(_persistentScene.Root(_persistentScene.RootCount() - 1));
    RoutineScheduler::Clear();
    // Kept until here because the callbacks run above may still ask for World::Current().
    gCurrent = nullptr;
}

World& World::Current() {
    assert(gCurrent && "no World exists");
    return *gCurrent;
}

bool World::Exists() { return gCurrent != nullptr; }

// ---- Object slots -------------------------------------------------------------------------

ObjectId World::Register(Object* object) {
    std::uint32_t index;
    if (!_freeSlots.empty()) {
        index = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(_slots.size());
        _slots.emplace_back();
        // Only a new slot needs a generation here; a reused one got its next in Unregister.
        _slots[index].generation = NextGeneration();
    }
    _slots[index].object = object;
    ++_liveObjects;
    return {index, _slots[index].generation};
}

void World::Unregister(Object* object) {
    const ObjectId id = object->InstanceId();
    if (id.index >= _slots.size() || _slots[id.index].generation != id.generation) return;
    _slots[id.index].object = nullptr;
    // A new generation makes old ids fail from now on: if slot 5 held generation 9 and the counter
    // stands at 20, the slot gets 21, and {5, 9} finds nothing even after the slot is reused.
    _slots[id.index].generation = NextGeneration();
    _freeSlots.push_back(id.index);
    --_liveObjects;
}

Object* World::Lookup(ObjectId id) const {
    if (id.generation == 0 || id.index >= _slots.size()) return nullptr;
    const Slot& slot = _slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

// ---- Lifecycle ----------------------------------------------------------------------------

World::Batch::Batch() { World::Current()._batches.emplace_back(); }

World::Batch::~Batch() {
    if (!_open) return;
    // The batch is closed before anything wakes, so a component attached by an Awake goes to the
    // enclosing batch or wakes at once and never grows the list being walked.
    std::vector<Handle<Component>> recorded = Detach();
    ActivateAll(recorded);
}

std::vector<Handle<Component>> World::Batch::Detach() {
    World& w = World::Current();
    // Takes the innermost batch, so batches must be closed or detached in the reverse order of
    // their opening.
    std::vector<Handle<Component>> recorded = std::move(w._batches.back());
    w._batches.pop_back();
    _open = false;
    return recorded;
}

void World::ActivateAll(const std::vector<Handle<Component>>& components) {
    World& w = World::Current();
    // A component under an inactive object is passed over; OnHierarchyActiveChanged wakes it when
    // the object becomes active.
    for (const Handle<Component>& h : components)
        if (Component* c = h.Get(); c && c->_owner->_activeInHierarchy) w.ActivateComponent(*c);
}

void World::ActivateComponent(Component& c) {
    if (!c._awoken) {
        c._awoken = true;
        c.Awake();
    }
    // Tested after Awake, which may itself disable the component, deactivate its object or request
    // its destruction. _enableCalled pairs each OnEnable with one OnDisable.
    if (c._enabled && !c._enableCalled && c._owner->_activeInHierarchy && !c.IsDestroyRequested()) {
        c._enableCalled = true;
        c.OnEnable();
        _steps.Sync(c);
    }
    // A component switched off and on before its Start is queued twice; RunStarts skips the second
    // entry because _started is set by then.
    if (!c._started && c._enableCalled) _pendingStart.emplace_back(&c);
}

void World::DeactivateComponent(Component& c) {
    if (!c._enableCalled) return;
    // Cleared before the calls below, so a nested deactivation from OnDisable returns at the top
    // and OnDisable runs once.
    c._enableCalled = false;
    _steps.Sync(c);
    c.OnDisable();
}

void World::OnComponentAttached(Component* component) {
    if (!_batches.empty()) {
        _batches.back().emplace_back(component);
        return;
    }
    if (component->_owner->_activeInHierarchy) ActivateComponent(*component);
}

void World::OnHierarchyActiveChanged(GameObject& object, bool active) {
    auto& components = object._components;
    // Goes by index and rereads the size, since a callback may attach components and make the
    // vector reallocate.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        if (active) {
            // Inside a batch, a component that was never awake waits with the rest; one that was
            // gets its OnEnable right away.
            if (!c._awoken && !_batches.empty()) _batches.back().emplace_back(&c);
            else ActivateComponent(c);
        } else {
            DeactivateComponent(c);
            RoutineScheduler::StopAllOf(&c);
        }
    }
}

void World::OnComponentEnabledChanged(Component& c) {
    // Nothing is lost by returning here: ActivateComponent reads _enabled when the component wakes
    // or its object becomes active. Unlike deactivating the object, disabling a component does not
    // stop its routines here.
    if (!c._awoken || !c._owner->_activeInHierarchy) return;
    if (c._enabled) ActivateComponent(c);
    else DeactivateComponent(c);
}

void World::RunStarts() {
    while (!_pendingStart.empty()) {
        std::vector<Handle<Component>> starting;
        // Components that a Start wakes land in the emptied queue and are started by the next
        // pass, before this call returns.
        starting.swap(_pendingStart);
        for (const Handle<Component>& h : starting) {
            Component* c = h.Get();
            // A component disabled since it was queued is dropped; ActivateComponent queues it
            // again once it is enabled.
            if (!c || c->_started || !c->_enableCalled) continue;
            // Set before the call, so a Start that switches its own component off and on does not
            // queue it again.
            c->_started = true;
            c->Start();
            _steps.Sync(*c);
        }
    }
}

// ---- Destruction --------------------------------------------------------------------------

void World::RequestDestroy(Object* object, float delay) {
    if (delay > 0.0f) {
        // Due by game time: a delay of 2 asked for at 10 falls due at 12, and a time scale of 0
        // holds it off. The object is not marked yet, so an immediate request can still overtake
        // this one.
        _delayedDestroy.push_back({object->InstanceId(), Time::GameTime() + delay});
        return;
    }
    if (object->_destroyRequested) return;
    object->_destroyRequested = true;
    _destroyQueue.push_back(object->InstanceId());
}

void World::RunDestroys() {
    for (std::size_t i = 0; i < _delayedDestroy.size();) {
        if (_delayedDestroy[i].at <= Time::GameTime()) {
            if (Object* o = Lookup(_delayedDestroy[i].id); o && !o->_destroyRequested) {
                o->_destroyRequested = true;
                _destroyQueue.push_back(o->InstanceId());
            }
            // Erasing moves the next entry to index i, so i advances only in the other branch.
            _delayedDestroy.erase(_delayedDestroy.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    // An OnDisable or OnDestroy may request more destroys; the loop goes on until no new ones come
    // in.
    while (!_destroyQueue.empty()) {
        std::vector<ObjectId> dying;
        dying.swap(_destroyQueue);
        for (ObjectId id : dying)
            if (Object* o = Lookup(id)) DestroyNow(o);
    }
}

void World::DestroyNow(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyGameObject(go);
        return;
    }
    auto* c = static_cast<Component*>(object);
    DeactivateComponent(*c);
    RoutineScheduler::StopAllOf(c);
    // A component whose Awake never ran gets no OnDestroy either.
    if (c->_awoken) c->OnDestroy();
    auto& list = c->_owner->_components;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == c) {
            // Drops the owner's pointer to the component, so c must not be used after this.
            list.erase(it);
            break;
        }
    }
}

void World::DestroyGameObject(GameObject* object) {
    // Two passes: the whole subtree is disabled before the first OnDestroy runs, so that callback
    // does not meet neighbours still waiting for their OnDisable. The objects themselves are
    // released after both.
    object->VisitSubtree([&](GameObject& o) {
        for (std::size_t i = 0; i < o._components.size(); ++i) DeactivateComponent(*o._components[i]);
    });
    object->VisitSubtree([&](GameObject& o) {
        for (std::size_t i = 0; i < o._components.size(); ++i) {
            Component& c = *o._components[i];
            RoutineScheduler::StopAllOf(&c);
            if (c._awoken) {
                c._awoken = false; // OnDestroy runs once
                c.OnDestroy();
            }
        }
    });
    std::unique_ptr<GameObject> owned = object->DetachFromParent();
    owned.reset();
}

// ---- Scenes and frames --------------------------------------------------------------------

void World::ReplaceActiveScene(std::unique_ptr<Scene> scene) {
    while (_activeScene->RootCount() > 0) DestroyGameObject(_activeScene->Root(_activeScene->RootCount() - 1));
    // Until here the old scene is still the active one, which is what callbacks of its dying
    // objects see. Roots of the persistent scene are left alone.
    _activeScene = std::move(scene);
    _steps.OrderChanged();
}

// The task returns true when it is finished; false has Step run it again at the next frame end.
void World::AddEndOfFrameTask(std::function<bool()> task) { _endOfFrame.push_back(std::move(task)); }

World::HookId World::AddHook(FramePhase phase, std::function<void()> hook) {
    _hooks.push_back({_nextHook, phase, std::move(hook)});
    return _nextHook++;
}

void World::RemoveHook(HookId id) {
    for (auto it = _hooks.begin(); it != _hooks.end(); ++it) {
        if (it->id == id) {
            _hooks.erase(it);
            return;
        }
    }
}

void World::RunHooks(FramePhase phase) {
    for (std::size_t i = 0; i < _hooks.size(); ++i) {
        if (_hooks[i].phase != phase) continue;
        auto fn = _hooks[i].fn; // a hook may remove itself
        fn();
    }
}

void World::Step(double unscaledStep) {
    _inFrame = true;
    Time::Advance(unscaledStep);
    Clock::Advance(unscaledStep);
    RunHooks(FramePhase::Input);
    // Before the Update step, so components woken since the last frame or by an input hook get
    // their Start first.
    RunStarts();
    _steps.Run(FrameSteps::Step::Update);
    RoutineScheduler::Tick();
    _steps.Run(FrameSteps::Step::LateUpdate);
    RunHooks(FramePhase::Animation);
    RunDestroys();
    if (!_endOfFrame.empty()) {
        std::vector<std::function<bool()>> tasks;
        // Swapped out first, so a task that returns false or adds another puts it off to the next
        // frame end; a load waiting for permission would otherwise loop here forever.
        tasks.swap(_endOfFrame);
        for (auto& task : tasks) {
            if (!task()) _endOfFrame.push_back(std::move(task));
            // Destroys requested by one task are done before the next task runs.
            RunDestroys();
        }
    }
    _inFrame = false;
    // Render hooks come after the destroys and end-of-frame tasks, so they draw the state the
    // frame ends with, including a scene loaded in it.
    RunHooks(FramePhase::Render);
}

} // namespace engine
