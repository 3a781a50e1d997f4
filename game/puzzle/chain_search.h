#pragma once
// The search for a possible chain: a path of `length` distinct 4-adjacent tiles of one level.
// It decides whether the board is exhausted and gives the hint its tiles. Starting pairs are
// tried in a fixed order (rightward, downward, leftward, upward) and from each the path grows
// right, left, up, down first, backing out of dead ends, so a chain that needs a branch is found
// and no tile is counted twice.
#include <vector>

#include "game/puzzle/board.h"
#include "game/puzzle/item_point.h"

namespace game::Zentile {

class ChainSearch {
public:
    // `topLevel`: tiles of this level or above cannot merge and never form a chain.
    ChainSearch(int length, int topLevel) : _length(length), _topLevel(topLevel) {}

    // The first chain found, in path order, or empty when the board holds none.
    std::vector<ItemPoint> Find(const Board& board);
    bool CanChain(const Board& board) { return !Find(board).empty(); }

private:
    bool Extend(const Board& board, int level);
    bool TryPair(const Board& board, ItemPoint first, ItemPoint second);

    int _length;
    int _topLevel;
    std::vector<ItemPoint> _path;
    std::vector<char> _inPath;
};

} // namespace game::Zentile
