#pragma once
// The fields that hair and cloth costumes share.
#include <string>

namespace game {

struct ItemData {
    int Index = 0;
    int EnableConditionLevel = 0;  // player level needed before the item can be bought
    std::string ResourceIndex;     // skin on the character model
    std::string IconPath;
    std::string IllustPath;        // cloth only
    std::string NameStringId;
    std::string Item_UniqueText_StringId;
    int GetNeed_Gold = 0;          // negative: not sold for gold
    int GetNeed_Gem = 0;           // negative: not sold for gems
    float AddAttack = 0.0f;
    float AddCriAttack = 0.0f;
    float AddCriChance = 0.0f;
    float MercenaryAddAttack = 0.0f;
    float MercenaryAddCriAttack = 0.0f;
    float MercenaryAddCriChance = 0.0f;
};

} // namespace game
