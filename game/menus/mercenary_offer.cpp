/*
 * Joins a mercenary's resource record, saved level and level record into one snapshot. Missing
 * base data gives no offer at all, while a missing level record still gives one, without attack,
 * price or currency.
 */
#include "game/menus/mercenary_offer.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "game/data/game_data_manager.h"
#include "game/save/save_data.h"

namespace game {

std::optional<MercenaryOffer> MercenaryOffer::Of(eMercenary kind) {
    const GameDataManager* gameData = GameDataManager::instance();
    const SaveData* save = SaveData::instance();
    if (!gameData || !save || !decltype(save->DicMercenaryData)::Contains(kind)) return std::nullopt;
    const MercenaryResourceData* resource = gameData->GetMercenaryResourceData(kind);
    if (!resource) return std::nullopt;

    MercenaryOffer offer;
    offer.resource = resource;
    const int saved = save->DicMercenaryData[kind];
    // std::clamp needs an upper bound no lower than 0, hence the inner max.
    offer.level = std::clamp(saved, 0, std::max(resource->MaxLevel, 0));
    offer.savedLevelValid = offer.level == saved;
    if (!offer.savedLevelValid)
        engine::Log::Warning("mercenary " + resource->Name + ": saved level " + std::to_string(saved) +
                             " is outside 0.." + std::to_string(resource->MaxLevel) + ", shown as " +
                             std::to_string(offer.level));
    // Level 0 has no figures of its own and borrows those of level 1. From level 1 on, the record
    // of the current level holds the cost of the next step.
    offer.record = gameData->GetMercenaryData(kind, offer.level == 0 ? 1 : offer.level);
    if (offer.record) {
        // Damage 3 to 6 gives 4.5, stored as 4.
        offer.attack = static_cast<int>((offer.record->MinDamage + offer.record->MaxDamage) * 0.5f);
        offer.price = offer.record->BuyCost;
        offer.isGold = offer.record->BuyCostType == 0;
        offer.isGem = offer.record->BuyCostType == 1;
    }
    offer.isMax = offer.level >= resource->MaxLevel;
    offer.locked = save->Stage < resource->AbleStage;
    return offer;
}

} // namespace game
