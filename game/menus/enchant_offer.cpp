/*
 * Joins an enchant's table row with the player's saved level into one snapshot. The menu row and
 * the purchase both build their figures here, so they follow the same price and chance rules.
 */
#include "game/menus/enchant_offer.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "game/data/enchant_data.h"
#include "game/data/game_data_manager.h"
#include "game/save/save_data.h"

namespace game {

std::optional<EnchantOffer> EnchantOffer::Of(eEnchantLevelData kind) {
    const GameDataManager* gameData = GameDataManager::instance();
    const SaveData* save = SaveData::instance();
    if (!gameData || !save || !decltype(save->DicEnchantLevelData)::Contains(kind))
        return std::nullopt;
    const EnchantData* d = gameData->GetEnchantData(kind);
    if (!d) return std::nullopt;

    EnchantOffer offer;
    offer.data = d;
    const int saved = save->DicEnchantLevelData[kind];
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow. A
    // saved 12 with MaxLevel 10 becomes 10 and is marked invalid.
    offer.level = std::clamp(saved, 0, std::max(d->MaxLevel, 0));
    offer.savedLevelValid = offer.level == saved;
    if (!offer.savedLevelValid)
        engine::Log::Warning("enchant " + d->Id + ": saved level " + std::to_string(saved) + " is outside 0.." +
                             std::to_string(d->MaxLevel) + ", shown as " + std::to_string(offer.level));
    // Widened before multiplying, so the product is formed in 64 bits. Start 100, step 50 and
    // level 3 give 250.
    offer.price = static_cast<std::int64_t>(d->CurencyStartValue) +
                  static_cast<std::int64_t>(offer.level) * static_cast<std::int64_t>(d->CurrencyAddValue);
    offer.isGem = d->CurrencyType == 1;
    offer.isGold = d->CurrencyType == 0;
    offer.isChance = d->UseChanceType;
    // Falls with each level: start 100, drop 5 and level 4 give 80. Below 0, no draw succeeds.
    offer.chance = d->ChanceStartValue - d->ChanceDropValue * static_cast<float>(offer.level);
    offer.current = d->EnchantValue * static_cast<float>(offer.level);
    offer.next = d->EnchantValue * static_cast<float>(offer.level + 1);
    offer.isMax = offer.level >= d->MaxLevel;
    return offer;
}

} // namespace game
