/*
 * Charges for one mercenary level and raises it. The offer supplies price and currency, and the
 * batch reads the balance anew before it changes anything.
 */
#include "game/menus/mercenary_purchase.h"

#include "game/data/mercenary_data.h"
#include "game/menus/mercenary_offer.h"
#include "game/save/save_data.h"

namespace game {

PurchaseResult MercenaryPurchase::LevelUp(eMercenary kind) {
    const std::optional<MercenaryOffer> offer = MercenaryOffer::Of(kind);
    if (!offer) return PurchaseResult::NoRecord;
    // Tested before isMax, so a saved level above the maximum answers NotAvailable, although
    // clamping has also set isMax.
    if (offer->level == 0 || !offer->savedLevelValid) return PurchaseResult::NotAvailable;
    if (offer->isMax) return PurchaseResult::AtMax;
    // Without a level record the price is only its default 0, so the sale has to stop here.
    if (!offer->record) return PurchaseResult::NoRecord;
    if (!offer->isGold && !offer->isGem) return PurchaseResult::NotAvailable;

    SaveData& save = *SaveData::instance();
    PurchaseResult result = PurchaseResult::Bought;
    const engine::Status stored = save.Batch("MercenaryLevelUp", [&] {
        // One currency flag is set by now, so a row that is not gem is gold.
        const std::int64_t balance = offer->isGem ? save.GemCount() : save.GoldCount();
        if (balance < offer->price) {
            result = offer->isGem ? PurchaseResult::GemLack : PurchaseResult::GoldLack;
            return false;
        }
        if (offer->isGem)
            save.SaveGem(balance - offer->price);
        else
            save.SaveGold(balance - offer->price);
        save.SaveAddMercenary(kind);
        return true;
    });
    if (!stored && result == PurchaseResult::Bought) return PurchaseResult::WriteFailed;
    return result;
}

} // namespace game
