#pragma once
// One mercenary as the menu shows it now: saved level, the level record its figures come
// from, attack, the price of the next level and its currency, and whether it is still locked.
#include <cstdint>
#include <optional>

#include "game/data/e_mercenary.h"

namespace game {

struct MercenaryData;
struct MercenaryResourceData;

struct MercenaryOffer {
    const MercenaryResourceData* resource = nullptr;
    // The level record at `level`, or at level 1 while `level` is 0; null past the table.
    const MercenaryData* record = nullptr;
    int level = 0;               // the saved level, clamped into 0 .. MaxLevel
    bool savedLevelValid = true; // false when the saved level was outside 0 .. MaxLevel
    int attack = 0;              // (MinDamage + MaxDamage) x 0.5, truncated
    std::int64_t price = 0;
    bool isGold = false;         // BuyCostType 0
    bool isGem = false;          // BuyCostType 1
    bool isMax = false;
    bool locked = false;         // the current stage is below AbleStage

    // The mercenary for the current player, or nothing without a resource record or a player.
    // An out-of-range saved level is clamped for the view and logged.
    static std::optional<MercenaryOffer> Of(eMercenary kind);
};

} // namespace game
