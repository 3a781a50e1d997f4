#pragma once
// One stage of the Stage table.
#include <string>

namespace game {

struct StageData {
    int Index = 0;
    std::string BgResourceImage;
    int MonHp = 0;
    int GetGold = 0;
    int GetGoldChance = 0;
    int GetGem = 0;
    int GetGemChance = 0;
};

} // namespace game
