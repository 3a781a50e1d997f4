#pragma once
// The world runs the frame loop over the loaded scenes. One frame, in this order:
//   1. Input        pointer and key events (hooks of the input layer)
//   2. Start        pending Start steps (objects created or enabled since the last frame; a
//                   loaded scene's components start at the end of its load instead)
//   3. Update       frame steps, tree order
//   4. Routines     timed routines and delayed calls whose wait is over
//   5. LateUpdate   late-frame steps
//   6. Animation    tweens, animation state machines, particles (hooks)
//   7. Destroy      deferred destruction (requests of this frame and delays that ran out)
//   8. SceneLoad    a requested scene switch or background-load step
//   9. Render       drawing (hooks of the render layer)
// Exactly one World exists while the program or a test runs; its statics reach it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/frame_steps.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace engine {

enum class FramePhase { Input, Animation, Render };

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool Exists();

    // Runs one frame with `unscaledStep` real seconds (time, wall clock and phases).
    void Step(double unscaledStep);
    bool InFrame() const { return _inFrame; }

    Scene& ActiveScene() { return *_activeScene; }
    Scene& PersistentScene() { return _persistentScene; }
    // Loaded scenes: the persistent one first, then the active one.
    template <typename Fn> void ForEachRoot(Fn&& fn) {
        for (std::size_t i = 0; i < _persistentScene.RootCount(); ++i) fn(*_persistentScene.Root(i));
        for (std::size_t i = 0; i < _activeScene->RootCount(); ++i) fn(*_activeScene->Root(i));
    }
    template <typename T> T* FindObjectOfType(bool includeInactive = false);
    template <typename T> std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    std::size_t ObjectCount() const { return _liveObjects; }
    // The persistent scene or the active one (a scene being built in the background is not).
    bool IsLoaded(const Scene* scene) const { return scene == &_persistentScene || scene == _activeScene.get(); }
    // Tree order of the loaded scenes: the persistent one first.
    int SceneOrder(const Scene* scene) const { return scene == &_persistentScene ? 0 : 1; }
    const FrameSteps& Steps() const { return _steps; }

    using HookId = std::uint64_t;
    HookId AddHook(FramePhase phase, std::function<void()> hook);
    void RemoveHook(HookId id);

    // Scene switching (SceneManager is the public face).
    void ReplaceActiveScene(std::unique_ptr<Scene> scene);
    // Runs the task at the end of every frame (SceneLoad step) until it returns true.
    void AddEndOfFrameTask(std::function<bool()> task);

    // Construction: while a batch is open, new components are only recorded; closing the
    // batch awakes and enables them in creation order, so builders can wire everything first.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        // Keeps the recorded components for a later Activate (background scene loads).
        std::vector<Handle<Component>> Detach();
    private:
        bool _open = true;
    };
    static void ActivateAll(const std::vector<Handle<Component>>& components);
    // Runs the pending Start steps, those they add included, in the order they became due.
    void RunStarts();

    // The scene that Create() puts new roots into while a scene builder runs.
    void SetBuildTarget(Scene* scene) { _buildTarget = scene; }
    Scene* BuildTarget() { return _buildTarget ? _buildTarget : _activeScene.get(); }

    // Object internals.
    ObjectId Register(Object* object);
    void Unregister(Object* object);
    Object* Lookup(ObjectId id) const;
    void RequestDestroy(Object* object, float delay);
    void OnComponentAttached(Component* component);
    void OnHierarchyActiveChanged(GameObject& object, bool active);
    void OnComponentEnabledChanged(Component& component);
    void OnHierarchyOrderChanged() { _steps.OrderChanged(); }
    void ForgetFrameSteps(Component& component) { _steps.Forget(component); }
    void DestroyNow(Object* object);

private:
    void RunDestroys();
    void ActivateComponent(Component& c);
    void DeactivateComponent(Component& c);
    void DestroyGameObject(GameObject* object);
    void RunHooks(FramePhase phase);

    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    struct DelayedDestroy {
        ObjectId id;
        double at;
    };
    struct Hook {
        HookId id;
        FramePhase phase;
        std::function<void()> fn;
    };

    std::vector<Slot> _slots;
    std::vector<std::uint32_t> _freeSlots;
    std::size_t _liveObjects = 0;
    Scene _persistentScene{"DontDestroyOnLoad"};
    std::unique_ptr<Scene> _activeScene;
    Scene* _buildTarget = nullptr;
    std::vector<Handle<Component>> _pendingStart;
    std::vector<ObjectId> _destroyQueue;
    std::vector<DelayedDestroy> _delayedDestroy;
    std::vector<std::vector<Handle<Component>>> _batches;
    std::vector<Hook> _hooks;
    HookId _nextHook = 1;
    std::vector<std::function<bool()>> _endOfFrame;
    FrameSteps _steps{*this};
    bool _inFrame = false;
    bool _tearingDown = false;
};

template <typename T>
T* World::FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    ForEachRoot([&](GameObject& root) {
        if (!found) found = root.GetComponentInChildren<T>(includeInactive);
    });
    return found;
}

template <typename T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    ForEachRoot([&](GameObject& root) {
        auto more = root.GetComponentsInChildren<T>(includeInactive);
        found.insert(found.end(), more.begin(), more.end());
    });
    return found;
}

} // namespace engine
