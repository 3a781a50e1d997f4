/*
 * Searches depth first, with backtracking, for a path of equal tiles. Find tries the neighbouring
 * pairs in both directions, TryPair seeds the path and its marks, and Extend grows it to _length.
 * These calls share _path and _inPath, so Find returns a copy that the next search cannot
 * overwrite.
 */
#include "game/puzzle/chain_search.h"

namespace game::Zentile {

namespace {

constexpr ItemPoint kSteps[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}}; // right, left, up, down

} // namespace

// Grows from the last tile of _path; on failure both _path and _inPath are back as they were on
// entry.
bool ChainSearch::Extend(const Board& board, int level) {
    if (static_cast<int>(_path.size()) >= _length) return true;
    const ItemPoint from = _path.back();
    for (const ItemPoint step : kSteps) {
        const ItemPoint next{from.x + step.x, from.y + step.y};
        if (!board.Contains(next) || board.Level(next) != level) continue;
        const int index = board.Index(next);
        if (_inPath[static_cast<std::size_t>(index)]) continue;
        _inPath[static_cast<std::size_t>(index)] = 1;
        _path.push_back(next);
        if (Extend(board, level)) return true;
        _path.pop_back();
        _inPath[static_cast<std::size_t>(index)] = 0;
    }
    return false;
}

bool ChainSearch::TryPair(const Board& board, ItemPoint first, ItemPoint second) {
    const int level = board.Level(first);
    // Empty cells share one level value, so without the first test two blanks would pass as a
    // pair.
    if (level == Board::kEmpty || level >= _topLevel || board.Level(second) != level) return false;
    _path.assign({first, second});
    _inPath.assign(board.Levels().size(), 0);
    _inPath[static_cast<std::size_t>(board.Index(first))] = 1;
    _inPath[static_cast<std::size_t>(board.Index(second))] = 1;
    return Extend(board, level);
}

std::vector<ItemPoint> ChainSearch::Find(const Board& board) {
    const int rows = board.Rows(), columns = board.Columns();
    auto found = [&] { return std::vector<ItemPoint>(_path.begin(), _path.end()); };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c + 1 < columns; ++c)
            if (TryPair(board, {r, c}, {r, c + 1})) return found();
    for (int r = 0; r + 1 < rows; ++r)
        for (int c = 0; c < columns; ++c)
            if (TryPair(board, {r, c}, {r + 1, c})) return found();
    // Reversed pairs are needed because a path grows only from its second tile. With equal tiles
    // at {0, 0}, {0, 1} and {1, 0} and length 3, both forward pairs dead-end, but {0, 1} to {0, 0}
    // goes on to {1, 0}.
    for (int r = rows - 1; r >= 0; --r)
        for (int c = columns - 1; c >= 1; --c)
            if (TryPair(board, {r, c}, {r, c - 1})) return found();
    for (int r = rows - 1; r >= 1; --r)
        for (int c = columns - 1; c >= 0; --c)
            if (TryPair(board, {r, c}, {r - 1, c})) return found();
    _path.clear();
    return {};
}

} // namespace game::Zentile
