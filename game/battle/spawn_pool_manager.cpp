/*
 * Fills a pool at start and lends copies out by name, with the active flag as the only sign that a
 * copy is taken. Whoever hides a copy gives it back, and GetSpawn shows the first hidden one it
 * finds.
 */
#include "game/battle/spawn_pool_manager.h"

#include "engine/core/templates.h"

namespace game {

void SpawnPoolManager::Start() {
    for (SpawnObject& entry : _list)
        for (int n = 0; n < entry.count; ++n)
            if (engine::GameObject* copy = AddCopy(entry)) copy->SetActive(false);
}

engine::GameObject* SpawnPoolManager::AddCopy(SpawnObject& entry) {
    engine::GameObject* copy = engine::Templates::Instantiate(entry.original, gameObject());
    if (copy) entry.list.push_back(copy);
    return copy;
}

engine::GameObject* SpawnPoolManager::GetSpawn(std::string_view name) {
    for (SpawnObject& entry : _list) {
        // If two entries share a name, the first one answers and the second is not reached.
        if (entry.name != name) continue;
        for (const auto& handle : entry.list) {
            engine::GameObject* copy = handle.Get();
            if (copy && !copy->ActiveSelf()) {
                copy->SetActive(true);
                return copy;
            }
        }
        // The extra copy joins the entry's list, so it is reused later like the others.
        return AddCopy(entry);
    }
    return nullptr;
}

void SpawnPoolManager::Reset() {
    engine::GameObject* root = gameObject();
    for (std::size_t i = 0; i < root->ChildCount(); ++i) {
        engine::GameObject* child = root->Child(i);
        child->SetLocalPosition({});
        child->SetLocalRotation(0);
        child->SetActive(false);
    }
}

} // namespace game
