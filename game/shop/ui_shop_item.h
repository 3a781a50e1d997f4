#pragma once
// One buyable entry of the shop: row `_index` of the Shop table. A tap asks to confirm the
// price; the gems, both grants and nothing else are then settled as one batch, and the result
// shows only once it is stored.
#include "engine/core/component.h"

namespace game {

class UIShopItem : public engine::Component {
public:
    void OnClick();
    // Settles the purchase against the player state; false when it is refused (too few gems,
    // not a gem price) or not stored.
    bool Buy() const;

    // Scene wiring.
    int _index = 0;

protected:
    void Start() override;
};

} // namespace game
