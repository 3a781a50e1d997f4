#pragma once
// Buys one level of an enchant row: the price and, when the roll wins, the new level go to the
// save file as one durable batch. The balance is checked again inside the batch, so a
// confirmation that waited while the balance changed cannot overdraw it.
#include "game/data/e_enchant_level_data.h"
#include "game/menus/purchase_result.h"

namespace game {

class EnchantPurchase {
public:
    // `r` is the draw (0 .. 99) the chance is held against. A gold row reports GoldLack, a gem
    // row GemLack; a failed roll still spends the price (ChanceFailed).
    static PurchaseResult Buy(eEnchantLevelData kind, int r);
};

} // namespace game
