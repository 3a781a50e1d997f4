/*
 * Turns registered builder functions into live scenes in three stages: build the objects asleep,
 * run the preparation steps, then activate. LoadScene goes through the stages in one call, while
 * LoadSceneAsync spreads them over frame ends with a queued task that keeps its progress in a
 * shared Staged. Both finish in Activate, which swaps the scene in, wakes the recorded components,
 * runs their starts and then tells the listeners.
 */
#include "engine/core/scene_manager.h"

#include <map>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {

struct SceneEntry {
    SceneManager::Builder builder;
    SceneManager::Preparation prepare;
};

struct Registry {
    // A map keeps its entries in place while others are added or a name is registered again; a
    // queued load relies on this, as it holds a pointer to its entry.
    std::map<std::string, SceneEntry, std::less<>> builders;
};

// A count, not a flag, so a load step nested in another leaves Loading() true until the outer one
// ends.
int loading = 0;

struct Listeners {
    int next = 1;
    // Ordered by id, and ids only grow, so listeners run in the order they were added.
    std::map<int, std::function<void()>> loaded;
};

Listeners& GetListeners() {
    static Listeners listeners;
    return listeners;
}

// Marks the span of a load's step.
class LoadStep {
public:
    LoadStep() { ++loading; }
    ~LoadStep() { --loading; }
    LoadStep(const LoadStep&) = delete;
    LoadStep& operator=(const LoadStep&) = delete;
};

Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

const SceneEntry* FindBuilder(std::string_view name) {
    auto& builders = GetRegistry().builders;
    auto it = builders.find(name);
    if (it != builders.end()) return &it->second;
    Log::Error("no scene named \"" + std::string(name) + "\"");
    return nullptr;
}

struct Staged {
    std::unique_ptr<Scene> scene;
    std::vector<Handle<Component>> components;
    std::vector<std::function<void()>> preparation;
    // Steps already run, which is also the index of the next one.
    std::size_t prepared = 0;
};

// Builds the scene's objects without waking them.
Staged Build(std::string_view name, const SceneEntry& entry) {
    World& world = World::Current();
    Staged staged{std::make_unique<Scene>(std::string(name)), {}, {}, 0};
    // Made first, so work it hands to other threads overlaps the build.
    if (entry.prepare) staged.preparation = entry.prepare();
    world.SetBuildTarget(staged.scene.get());
    {
        World::Batch batch;
        entry.builder();
        // Detach closes the batch, so its destructor wakes nothing; the components stay asleep
        // until Activate gets this list.
        staged.components = batch.Detach();
    }
    world.SetBuildTarget(nullptr);
    return staged;
}

// Runs the next preparation step; false when none is left.
bool PrepareStep(Staged& staged) {
    if (staged.prepared >= staged.preparation.size()) return false;
    staged.preparation[staged.prepared++]();
    return true;
}

void Activate(Staged& staged) {
    World& world = World::Current();
    // The old scene's objects are destroyed here, so their OnDisable and OnDestroy calls come
    // before the recorded components wake.
    world.ReplaceActiveScene(std::move(staged.scene));
    World::ActivateAll(staged.components);
    // Started within the load, so the scene's first frame carries none of that work.
    world.RunStarts();
    for (const auto& [id, listener] : GetListeners().loaded) listener();
}

} // namespace

void SceneManager::Register(std::string name, Builder builder, Preparation prepare) {
    GetRegistry().builders.insert_or_assign(std::move(name), SceneEntry{std::move(builder), std::move(prepare)});
}

bool SceneManager::IsRegistered(std::string_view name) {
    return GetRegistry().builders.find(name) != GetRegistry().builders.end();
}

bool SceneManager::LoadScene(std::string_view name) {
    const SceneEntry* builder = FindBuilder(name);
    if (!builder) return false;
    auto load = [name = std::string(name), builder] {
        const LoadStep step;
        Staged staged = Build(name, *builder);
        while (PrepareStep(staged)) {
        }
        Activate(staged);
        return true;
    };
    // During a frame the load is queued, because the code now running may belong to an object the
    // load destroys. The closure has its own copy of the name, as the caller's view may be gone by
    // then.
    if (World::Current().InFrame()) World::Current().AddEndOfFrameTask(std::move(load));
    else load();
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    const SceneEntry* builder = FindBuilder(name);
    if (!builder) return nullptr;
    auto op = std::make_shared<AsyncOperation>();
    // Shared because std::function needs a copyable callable, and Staged cannot be copied: it owns
    // its scene through a unique_ptr.
    auto staged = std::make_shared<Staged>();
    // One step per frame end: build, prepare step by step (progress to 0.9), then activate once
    // allowed (progress 1).
    World::Current().AddEndOfFrameTask([name = std::string(name), builder, op, staged] {
        constexpr float kBuilt = 0.1f, kReady = 0.9f;
        const LoadStep step;
        // No scene yet marks the task's first run. Returning false keeps the task for the next
        // frame end.
        if (!staged->scene) {
            *staged = Build(name, *builder);
            op->_progress = staged->preparation.empty() ? kReady : kBuilt;
            return false;
        }
        if (PrepareStep(*staged)) {
            const std::size_t steps = staged->preparation.size();
            const float share = static_cast<float>(staged->prepared) / static_cast<float>(steps);
            // With 4 steps the first gives 0.1 + 0.8 * 0.25 = 0.3. The last one assigns 0.9
            // directly, so rounding cannot leave it just short of a caller's >= 0.9 test.
            op->_progress = staged->prepared == steps ? kReady : kBuilt + (kReady - kBuilt) * share;
            return false;
        }
        // Reached once the steps have run out; the flag is then read at each frame end until the
        // caller allows activation.
        if (!op->_allow) return false;
        Activate(*staged);
        op->_progress = 1.0f;
        op->_done = true;
        return true;
    });
    return op;
}

const std::string& SceneManager::ActiveSceneName() { return World::Current().ActiveScene().Name(); }

bool SceneManager::Loading() { return loading > 0; }

int SceneManager::AddLoadedListener(std::function<void()> listener) {
    Listeners& listeners = GetListeners();
    listeners.loaded.emplace(listeners.next, std::move(listener));
    return listeners.next++;
}

void SceneManager::RemoveLoadedListener(int id) { GetListeners().loaded.erase(id); }

void SceneManager::ClearRegistry() { GetRegistry().builders.clear(); }

} // namespace engine
