#pragma once
// One hair costume of the Hair table.
#include <string>

#include "game/data/item_data.h"

namespace game {

struct HairData : ItemData {
    std::string IllustPathFront;
    std::string IllustPathBack;
};

} // namespace game
