/*
 * Decides whether a costume can be bought and carries out the purchase. Buy asks Check once for an
 * early answer and again inside the batch, where the costume is unlocked, put on and paid for. The
 * shared result variable carries a refusal out of the batch.
 */
#include "game/menus/costume_purchase.h"

#include <string>

#include "engine/core/log.h"
#include "game/data/game_data_manager.h"
#include "game/save/save_data.h"

namespace game {

// Also null for a tab other than Cloth and Hair, and while there is no data manager.
const ItemData* CostumePurchase::Record(eInventoryTab tab, int index) {
    const GameDataManager* data = GameDataManager::instance();
    if (!data) return nullptr;
    if (tab == eInventoryTab::Cloth) return data->GetClothData(index);
    if (tab == eInventoryTab::Hair) return data->GetHairData(index);
    return nullptr;
}

bool CostumePurchase::IsOwned(eInventoryTab tab, int index) {
    const SaveData* save = SaveData::instance();
    if (!save) return false;
    // Every tab but Cloth is read as Hair here; Check gets this far only after Record has turned
    // other tabs away.
    return tab == eInventoryTab::Cloth ? save->IsUnlockCloth(index) : save->IsUnlockHair(index);
}

PurchaseResult CostumePurchase::Check(eInventoryTab tab, int index) {
    const ItemData* item = Record(tab, index);
    const SaveData* save = SaveData::instance();
    if (!item || !save) return PurchaseResult::NoRecord;
    // The unlock lists hold a fixed number of entries; a table row beyond them cannot be owned.
    if (!decltype(save->ListCloth)::Contains(index)) {
        engine::Log::Warning("costume " + std::to_string(index) + " has no entry in the saved unlock lists");
        return PurchaseResult::NotAvailable;
    }
    // Ownership is tested before level and price, so an owned costume answers NotAvailable even to
    // a player who could not afford it.
    if (IsOwned(tab, index)) return PurchaseResult::NotAvailable;
    if (save->Level < item->EnableConditionLevel) return PurchaseResult::LevelLack;
    // A balance equal to the price is enough: 50 gems against a price of 50 pass and leave 0.
    if (save->GemCount() < item->GetNeed_Gem) return PurchaseResult::GemLack;
    if (save->GoldCount() < item->GetNeed_Gold) return PurchaseResult::GoldLack;
    return PurchaseResult::Bought;
}

PurchaseResult CostumePurchase::Buy(eInventoryTab tab, int index) {
    // May be null, but Check then answers NoRecord and Buy returns before using it.
    SaveData* save = SaveData::instance();
    PurchaseResult result = Check(tab, index);
    if (result != PurchaseResult::Bought) return result;
    const ItemData& item = *Record(tab, index);
    const engine::Status stored = save->Batch("CostumePurchase", [&] {
        // The balance may have changed while the confirmation was open.
        result = Check(tab, index);
        // Leaves before the first setter is called, so a refusal has nothing to undo.
        if (result != PurchaseResult::Bought) return false;
        if (tab == eInventoryTab::Cloth) {
            save->SaveListCloth(index, 1);
            save->SaveCurrentCloth(index);
        } else {
            save->SaveListHair(index, 1);
            save->SaveCurrentHair(index);
        }
        if (item.GetNeed_Gem > 0) save->SaveGem(save->GemCount() - item.GetNeed_Gem);
        if (item.GetNeed_Gold > 0) save->SaveGold(save->GoldCount() - item.GetNeed_Gold);
        return true;
    });
    // A result still at Bought means the checks passed and the store failed; any other result is
    // the refusal set inside the batch.
    if (!stored && result == PurchaseResult::Bought) return PurchaseResult::WriteFailed;
    return result;
}

} // namespace game
