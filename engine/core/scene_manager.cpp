#include "engine/core/scene_manager.h"

#include <map>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {

struct Registry {
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
};

Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

const SceneManager::Builder* FindBuilder(std::string_view name) {
    auto& builders = GetRegistry().builders;
    auto it = builders.find(name);
    if (it != builders.end()) return &it->second;
    Log::Error("no scene named \"" + std::string(name) + "\"");
    return nullptr;
}

struct Staged {
    std::unique_ptr<Scene> scene;
    std::vector<Handle<Component>> components;
};

// Builds the scene's objects without waking them.
Staged Build(std::string_view name, const SceneManager::Builder& builder) {
    World& world = World::Current();
    Staged staged{std::make_unique<Scene>(std::string(name)), {}};
    world.SetBuildTarget(staged.scene.get());
    {
        World::Batch batch;
        builder();
        staged.components = batch.Detach();
    }
    world.SetBuildTarget(nullptr);
    return staged;
}

void Activate(Staged& staged) {
    World::Current().ReplaceActiveScene(std::move(staged.scene));
    World::ActivateAll(staged.components);
}

} // namespace

void SceneManager::Register(std::string name, Builder builder) {
    GetRegistry().builders.insert_or_assign(std::move(name), std::move(builder));
}

bool SceneManager::IsRegistered(std::string_view name) {
    return GetRegistry().builders.find(name) != GetRegistry().builders.end();
}

bool SceneManager::LoadScene(std::string_view name) {
    const Builder* builder = FindBuilder(name);
    if (!builder) return false;
    auto load = [name = std::string(name), builder] {
        Staged staged = Build(name, *builder);
        Activate(staged);
        return true;
    };
    if (World::Current().InFrame()) World::Current().AddEndOfFrameTask(std::move(load));
    else load();
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    const Builder* builder = FindBuilder(name);
    if (!builder) return nullptr;
    auto op = std::make_shared<AsyncOperation>();
    auto staged = std::make_shared<Staged>();
    // One step per frame end: build (progress 0.9), then activate once allowed (progress 1).
    World::Current().AddEndOfFrameTask([name = std::string(name), builder, op, staged] {
        if (!staged->scene) {
            *staged = Build(name, *builder);
            op->_progress = 0.9f;
            return false;
        }
        if (!op->_allow) return false;
        Activate(*staged);
        op->_progress = 1.0f;
        op->_done = true;
        return true;
    });
    return op;
}

const std::string& SceneManager::ActiveSceneName() { return World::Current().ActiveScene().Name(); }

void SceneManager::ClearRegistry() { GetRegistry().builders.clear(); }

} // namespace engine
