#pragma once
// Looks, name, unlock stage and limits of one mercenary.
#include <string>

#include "game/data/e_mercenary.h"

namespace game {

struct MercenaryResourceData {
    eMercenary Index = eMercenary::Gladiator01;
    std::string IconImage;
    std::string UiCharacter;   // template path shown in the mercenary menu and popup
    int GameManagerIndex = 0;
    std::string Name;
    int AbleStage = 0;         // stage from which the mercenary is available
    int MaxLevel = 0;
    std::string AbleText;
    float AttackDelay = 0.0f;  // seconds between two attacks
};

} // namespace game
