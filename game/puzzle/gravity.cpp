#include "game/puzzle/gravity.h"

#include <algorithm>

namespace game::Zentile {

std::vector<TileMove> Gravity::Fall(Board& board) {
    std::vector<TileMove> moves;
    for (int c = board.Columns() - 1; c >= 0; --c) {
        // Walking up the column, a tile falls by the gaps seen below it so far.
        int gaps = 0;
        for (int r = board.Rows() - 1; r >= 0; --r) {
            const ItemPoint at{r, c};
            if (board.IsEmpty(at)) {
                ++gaps;
            } else if (gaps > 0) {
                const ItemPoint to{r + gaps, c};
                board.SetLevel(to, board.Level(at));
                board.SetLevel(at, Board::kEmpty);
                moves.push_back({at, to});
            }
        }
    }
    // Bottom row first, then the last column first: the order the tiles start moving.
    std::stable_sort(moves.begin(), moves.end(), [](const TileMove& a, const TileMove& b) {
        return a.from.x != b.from.x ? a.from.x > b.from.x : a.from.y > b.from.y;
    });
    return moves;
}

std::vector<TileSpawn> Gravity::Refill(Board& board, const std::function<int()>& drawLevel) {
    std::vector<TileSpawn> spawns;
    for (int c = 0; c < board.Columns(); ++c) {
        int empty = 0;
        while (empty < board.Rows() && board.IsEmpty({empty, c})) ++empty;
        for (int j = 1; j <= empty; ++j) {
            const ItemPoint to{empty - j, c};
            const int level = drawLevel();
            board.SetLevel(to, level);
            spawns.push_back({to, level, j});
        }
    }
    return spawns;
}

} // namespace game::Zentile
