/*
 * Sells one enchant level from a freshly built offer. Rows that cannot be sold are refused first;
 * the batch then takes the price and raises the level if the roll won.
 */
#include "game/menus/enchant_purchase.h"

#include "game/menus/enchant_offer.h"
#include "game/save/save_data.h"

namespace game {

PurchaseResult EnchantPurchase::Buy(eEnchantLevelData kind, int r) {
    const std::optional<EnchantOffer> offer = EnchantOffer::Of(kind);
    if (!offer) return PurchaseResult::NoRecord;
    // A saved level above the maximum is clamped to it and so already answers AtMax here.
    if (offer->isMax) return PurchaseResult::AtMax;
    // A saved level below 0 would be raised for the price of level 0; refuse instead.
    if (!offer->savedLevelValid) return PurchaseResult::NotAvailable;
    if (!offer->isGem && !offer->isGold) return PurchaseResult::NotAvailable;

    // Not null: EnchantOffer::Of returns nothing without save data.
    SaveData& save = *SaveData::instance();
    // The roll is settled before the batch, which replaces the result only when the balance is too
    // low.
    const bool succeeds = offer->Succeeds(r);
    PurchaseResult result = succeeds ? PurchaseResult::Bought : PurchaseResult::ChanceFailed;
    const engine::Status stored = save.Batch("EnchantPurchase", [&] {
        const std::int64_t balance = offer->isGem ? save.GemCount() : save.GoldCount();
        if (balance < offer->price) {
            result = offer->isGem ? PurchaseResult::GemLack : PurchaseResult::GoldLack;
            return false;
        }
        if (offer->isGem)
            save.SaveGem(balance - offer->price);
        else
            save.SaveGold(balance - offer->price);
        if (succeeds) save.SaveAddEnchant(kind);
        return true;
    });
    // Won and lost rolls both need the write; a lack of currency keeps its own answer.
    if (!stored && (result == PurchaseResult::Bought || result == PurchaseResult::ChanceFailed))
        return PurchaseResult::WriteFailed;
    return result;
}

} // namespace game
