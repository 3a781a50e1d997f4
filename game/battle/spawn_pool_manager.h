#pragma once
// A general pool of copies by entry name: each entry's template is copied `count` times under
// the manager at start; GetSpawn hands out a free copy, making another when all are busy.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace game {

class SpawnPoolManager final : public engine::Component {
public:
    struct SpawnObject {
        std::string name;
        int count = 0;
        std::string original; // template path
        std::vector<engine::Handle<engine::GameObject>> list;
    };

    static SpawnPoolManager* instance() { return _instance.Get(); }

    // A free copy of the entry named `name` (ordinal match), shown; null for an unknown name.
    engine::GameObject* GetSpawn(std::string_view name);
    // Every child back to the manager's origin, unturned and hidden.
    void Reset();

    std::vector<SpawnObject> _list;

protected:
    void Awake() override { _instance = this; }
    void Start() override;

private:
    engine::GameObject* AddCopy(SpawnObject& entry);

    static inline engine::Handle<SpawnPoolManager> _instance;
};

} // namespace game
