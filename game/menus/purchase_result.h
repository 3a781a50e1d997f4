#pragma once
// What a menu purchase came to; the menus turn it into their line, toast or sound.
namespace game {

enum class PurchaseResult {
    Bought,        // paid and delivered
    ChanceFailed,  // paid, the chance roll lost: the level stays
    AtMax,         // the row is at its highest level
    NotAvailable,  // nothing to buy (not hired yet, owned already, a saved level out of range)
    NoRecord,      // the tables have no row for it
    LevelLack,
    GemLack,
    GoldLack,
    WriteFailed,   // the store refused the batch; nothing changed
};

} // namespace game
