#pragma once
// What a tile level looks like and is worth: its tint, the weapon level whose icon is its
// picture, and its points.
#include "engine/core/math_types.h"

namespace game::Zentile {

struct ItemData {
    engine::Color color;
    int number = 1;      // weapon table level of the picture
    char character = ' ';
    int score = 0;
};

} // namespace game::Zentile
