/*
 * Keeps builder functions in a map keyed by path and runs one on demand to make a fresh object
 * tree.
 */
#include "engine/core/templates.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {

std::map<std::string, Templates::Builder, std::less<>>& BuilderRegistry() {
    static std::map<std::string, Templates::Builder, std::less<>> registry;
    return registry;
}

} // namespace

void Templates::Register(std::string path, Builder builder) { BuilderRegistry().insert_or_assign(std::move(path), std::move(builder)); }

bool Templates::Has(std::string_view path) { return BuilderRegistry().find(path) != BuilderRegistry().end(); }

GameObject* Templates::Instantiate(std::string_view path, GameObject* parent) {
    auto it = BuilderRegistry().find(path);
    if (it == BuilderRegistry().end()) {
        Log::Error("no template at \"" + std::string(path) + "\"");
        return nullptr;
    }
    // "Prefabs/UI/UIShop" has its last slash at index 10, so the name is "UIShop"; a path without
    // a slash is used whole.
    const std::size_t slash = path.rfind('/');
    const std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    GameObject* root;
    {
        // The end of this block closes the batch, which wakes the finished copy before it is
        // returned, provided it is active in the hierarchy.
        World::Batch batch;
        root = GameObject::Create(name, parent);
        it->second(*root);
    }
    return root;
}

void Templates::ClearRegistry() { BuilderRegistry().clear(); }

} // namespace engine
