#pragma once
// Scenes are builder functions registered by name. Loading replaces the active scene: every
// object not kept by DontDestroyOnLoad is destroyed. A load requested during a frame happens at
// the end of that frame; a background load builds the new scene first and waits with its
// activation until the caller allows it:
//
//   auto op = SceneManager::LoadSceneAsync("Main");
//   op->SetAllowSceneActivation(false);
//   auto built = [op] { return op->Progress() >= 0.9f; };
//   co_await WaitUntil{built};
//   op->SetAllowSceneActivation(true);
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

class AsyncOperation {
public:
    // 0 when requested, 0.9 once the scene is built and waiting for activation, 1 when done.
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    bool AllowSceneActivation() const { return _allow; }
    void SetAllowSceneActivation(bool allow) { _allow = allow; }

    // Written by the loader.
    float _progress = 0;
    bool _done = false;
    bool _allow = true;
};

class SceneManager {
public:
    using Builder = std::function<void()>; // creates the scene's root objects
    // Work a load does after building the scene and before it becomes active (the art its first
    // seconds show), as steps: a load runs them all; a background load runs one a frame end, its
    // progress rising to 0.9 as they finish. The steps are made before the build and run after.
    using Preparation = std::function<std::vector<std::function<void()>>()>;

    static void Register(std::string name, Builder builder, Preparation prepare = {});
    static bool IsRegistered(std::string_view name);
    // False (and a log line) when no scene has that name.
    static bool LoadScene(std::string_view name);
    // Null (and a log line) when no scene has that name.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    static const std::string& ActiveSceneName();
    // True while a load builds, prepares or activates a scene.
    static bool Loading();
    // Called at the end of every load, the new scene active, awake and started, still within
    // the load (a render system draws it there once, so its first frame finds its textures
    // made). Returns an id for RemoveLoadedListener.
    static int AddLoadedListener(std::function<void()> listener);
    static void RemoveLoadedListener(int id);
    // Forgets every registration (tests).
    static void ClearRegistry();
};

} // namespace engine
