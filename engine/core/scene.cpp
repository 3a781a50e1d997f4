/*
 * Moves root objects in and out of a scene's ordered list and sets or clears each object's back
 * pointer to its scene along with it.
 */
#include "engine/core/scene.h"

#include <algorithm>

namespace engine {

void Scene::AddRoot(std::unique_ptr<GameObject> root, std::size_t at) {
    root->_scene = this;
    root->_parent = nullptr;
    // Clamping lets the default SIZE_MAX mean append: with 3 roots it becomes 3, the end.
    at = std::min(at, _roots.size());
    _roots.insert(_roots.begin() + static_cast<std::ptrdiff_t>(at), std::move(root));
}

std::size_t Scene::IndexOf(const GameObject* root) const {
    for (std::size_t i = 0; i < _roots.size(); ++i)
        if (_roots[i].get() == root) return i;
    return SIZE_MAX;
}

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject* root) {
    const std::size_t i = IndexOf(root);
    if (i == SIZE_MAX) return nullptr;
    std::unique_ptr<GameObject> taken = std::move(_roots[i]);
    _roots.erase(_roots.begin() + static_cast<std::ptrdiff_t>(i));
    taken->_scene = nullptr;
    return taken;
}

} // namespace engine
