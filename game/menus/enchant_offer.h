#pragma once
// One enchant row as the player sees it now: its level, price and currency, chance and the
// effect before and after the next level, from the Enchant table and the saved level.
#include <cstdint>
#include <optional>

#include "game/data/e_enchant_level_data.h"

namespace game {

struct EnchantData;

struct EnchantOffer {
    const EnchantData* data = nullptr;
    int level = 0;             // the saved level, clamped into 0 .. MaxLevel
    bool savedLevelValid = true; // false when the saved level was outside 0 .. MaxLevel
    std::int64_t price = 0;
    bool isGem = false;
    bool isGold = false;       // CurrencyType 0; any value but 0 and 1 sells for neither
    bool isChance = false;
    float chance = 0.0f;       // per cent, not clamped
    float current = 0.0f;
    float next = 0.0f;
    bool isMax = false;

    // The row of `kind` for the current player, or nothing without a record or a player.
    // An out-of-range saved level is clamped for the view and logged.
    static std::optional<EnchantOffer> Of(eEnchantLevelData kind);
    // A chance row succeeds when the chance is at least the draw r (0 .. 99).
    bool Succeeds(int r) const { return !isChance || chance >= static_cast<float>(r); }
};

} // namespace game
