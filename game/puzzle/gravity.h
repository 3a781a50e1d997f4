#pragma once
// Gravity and refill of the puzzle board after tiles were removed: every tile falls by the
// number of empty cells below it, then each column receives as many new tiles as it has gaps,
// stacked above its top row, the lowest new tile landing in the lowest gap.
#include <functional>
#include <vector>

#include "game/puzzle/board.h"
#include "game/puzzle/item_point.h"

namespace game::Zentile {

struct TileMove {
    ItemPoint from;
    ItemPoint to;
    bool operator==(const TileMove&) const = default;
};

struct TileSpawn {
    ItemPoint to;
    int level = 0;
    int stack = 1; // 1 = just above the top row, 2 = above that, ...
    bool operator==(const TileSpawn&) const = default;
};

class Gravity {
public:
    // Moves bottom row first, and within a row the last column first.
    static std::vector<TileMove> Fall(Board& board);
    // Column by column from the left; `drawLevel` gives each new tile's level.
    static std::vector<TileSpawn> Refill(Board& board, const std::function<int()>& drawLevel);
};

} // namespace game::Zentile
