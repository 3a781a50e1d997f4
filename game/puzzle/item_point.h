#pragma once
// A cell address of the puzzle grid: x is the row (0 = top), y the column (0 = left).
#include <string>

namespace game::Zentile {

struct ItemPoint {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const ItemPoint&) const = default;
    // 4-neighbours only: a diagonal step is no step.
    constexpr bool IsNeighbourOf(ItemPoint o) const {
        const int dx = x - o.x, dy = y - o.y;
        return (dx == 0 && (dy == 1 || dy == -1)) || (dy == 0 && (dx == 1 || dx == -1));
    }
    std::string ToString() const { return " (" + std::to_string(x) + ", " + std::to_string(y) + ") "; }
};

} // namespace game::Zentile
