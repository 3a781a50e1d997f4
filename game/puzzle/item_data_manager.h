#pragma once
// The level list of the puzzle's tiles, set by the scene: a level must be below its length.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/puzzle/item_data.h"

namespace game::Zentile {

class ItemDataManager : public engine::Component {
public:
    static ItemDataManager* Instance() { return _instance.Get(); }

    std::vector<ItemData> ItemDataList;
    engine::Color outLineColor{0.1f, 0.08f, 0.2f, 0.8f};

protected:
    void Awake() override { _instance = this; }

private:
    static inline engine::Handle<ItemDataManager> _instance;
};

} // namespace game::Zentile
