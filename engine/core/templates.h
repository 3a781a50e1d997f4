#pragma once
// Templates: builder functions registered under a resource path ("Prefabs/UI/UIShop").
// Instantiating one builds a fresh copy under a parent and then wakes its components, so the
// builder can wire the whole copy before any Awake runs.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

class Templates {
public:
    using Builder = std::function<void(GameObject& root)>;

    static void Register(std::string path, Builder builder);
    static bool Has(std::string_view path);
    // The new root (named after the path's last segment), or null with a log line when no
    // template has that path.
    static GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);
    static void ClearRegistry();
};

} // namespace engine
