#pragma once
// Raises a hired mercenary one level: the price and the new level go to the save file as one
// durable batch, the balance checked again inside it.
#include "game/data/e_mercenary.h"
#include "game/menus/purchase_result.h"

namespace game {

class MercenaryPurchase {
public:
    // NotAvailable while the mercenary is not hired (level 0); AtMax at its highest level.
    static PurchaseResult LevelUp(eMercenary kind);
};

} // namespace game
