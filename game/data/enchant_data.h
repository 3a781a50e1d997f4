#pragma once
// One enchantment kind of the Enchant table.
#include <string>

namespace game {

struct EnchantData {
    std::string Id;  // member name of eEnchantLevelData
    std::string Name;
    std::string Icon;
    int CaculateType = 0;      // non-zero: shown as a per-cent
    float EnchantValue = 0.0f; // effect per level
    int MaxLevel = 0;
    int CurrencyType = 0;      // 1 gems, otherwise gold
    int CurencyStartValue = 0;
    int CurrencyAddValue = 0;
    bool UseChanceType = false;
    float ChanceStartValue = 0.0f;
    float ChanceDropValue = 0.0f;
};

} // namespace game
