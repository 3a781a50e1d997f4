#pragma once
// A price label of the shop: the price of Shop row `Index`, in the text on the same object.
#include "engine/core/component.h"

namespace game {

class UIShopDataPriceSet : public engine::Component {
public:
    int Index = 0;

protected:
    void Start() override;
};

} // namespace game
