#pragma once
// One cloth costume of the Cloth table.
#include "game/data/item_data.h"

namespace game {

struct ClothData : ItemData {};

} // namespace game
