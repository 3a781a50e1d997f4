#pragma once
// Buys a cloth or hair costume: the checks run in the order level, gems, gold (the first
// failing one is the answer), before the confirmation and again at the deduction; the
// ownership, the selection and both deductions go to the save file as one durable batch.
#include "game/menus/e_inventory_tab.h"
#include "game/menus/purchase_result.h"

namespace game {

struct ItemData;

class CostumePurchase {
public:
    // The record of costume `index` of the tab, or null.
    static const ItemData* Record(eInventoryTab tab, int index);
    static bool IsOwned(eInventoryTab tab, int index);
    // What buying would answer now, without changing anything (Bought when it would go through).
    static PurchaseResult Check(eInventoryTab tab, int index);
    // Buys, wears and saves it; a refusal changes nothing.
    static PurchaseResult Buy(eInventoryTab tab, int index);
};

} // namespace game
