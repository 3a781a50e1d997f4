/*
 * Counts tiles by scanning the cells; no running total is kept.
 */
#include "game/puzzle/board.h"

#include <algorithm>

namespace game::Zentile {

int Board::TileCount() const {
    return static_cast<int>(std::count_if(_levels.begin(), _levels.end(), [](int level) { return level != kEmpty; }));
}

} // namespace game::Zentile
