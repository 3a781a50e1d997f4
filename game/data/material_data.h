#pragma once
// One crafting material of the work room.
#include <string>

namespace game {

struct MaterialData {
    int Index = 0;
    std::string IconPath;
    std::string NameStringId;
    float Material_GetNeedTime = 0.0f;
    int Material_Touch_GetGold = 0;
    int Material_Touch_GetExp = 0;
};

} // namespace game
