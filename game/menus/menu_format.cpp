/*
 * Trailing zeros are dropped and large values turn to exponents: 12345678 gives "1.234568e+07".
 */
#include "game/menus/menu_format.h"

#include <cstdio>

namespace game {

std::string MenuFormat::General(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

} // namespace game
