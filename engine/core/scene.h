/*
 * Owns the root objects of one scene in order; the list is changed through private members that
 * World and GameObject reach as friends.
 */
#pragma once
// A loaded scene: a name and its root objects, in order.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace engine {

class Scene {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}
    const std::string& Name() const { return _name; }
    std::size_t RootCount() const { return _roots.size(); }
    // The index must be below RootCount(). The scene keeps ownership of the object.
    GameObject* Root(std::size_t index) const { return _roots[index].get(); }

private:
    friend class World;
    friend class GameObject;
    void AddRoot(std::unique_ptr<GameObject> root, std::size_t at = SIZE_MAX);
    std::unique_ptr<GameObject> TakeRoot(GameObject* root);
    std::size_t IndexOf(const GameObject* root) const;

    std::string _name;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

} // namespace engine
