#pragma once
// One pet of the Pet table.
#include <string>

namespace game {

struct PetData {
    int Idx = 0;
    std::string ResourcePath;
    std::string IconPath;
    std::string NameStringId;
    int Grade = 0;  // 1, 2 or 3: the 3-, 4- and 5-grade lists
    int GetGem = 0;
    int MinDmg = 0;
    int MaxDmg = 0;
    int AtkSpeed = 0;
    int SummonBtn_UseGold = 0;
};

} // namespace game
