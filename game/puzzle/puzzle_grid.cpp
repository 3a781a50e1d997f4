/*
 * Applies the puzzle's rules to a board of levels and reports what changed. NewBoard draws random
 * boards until the chain search finds a move. Remove then takes a chain through a fixed sequence:
 * empty its cells, place the merged tile, let tiles fall, refill, and check for a remaining move.
 * Swap and Scramble only exchange levels, leaving the exhaustion check to the caller.
 */
#include "game/puzzle/puzzle_grid.h"

#include <algorithm>
#include <utility>

#include "engine/core/random.h"

namespace game::Zentile {

namespace {

GridSettings Validated(GridSettings settings, int levelCount) {
    settings.Validate(levelCount);
    return settings;
}

} // namespace

PuzzleGrid::PuzzleGrid(GridSettings settings, std::vector<ItemData> levels)
    : _settings(Validated(settings, static_cast<int>(levels.size()))),
      _levels(std::move(levels)),
      _board(_settings.rowCount, _settings.columnCount),
      _search(_settings.minCellMustCombine, TopLevel()) {}

int PuzzleGrid::DrawLevel() const { return engine::Random::Between(_settings.minValueRandom, _settings.maxValueRandom); }

void PuzzleGrid::FillRandom() {
    _board = Board(_settings.rowCount, _settings.columnCount);
    for (int i = 0; i < _settings.rowCount * _settings.columnCount; ++i) _board.SetLevel(_board.PointAt(i), DrawLevel());
}

void PuzzleGrid::LayFallbackChain() {
    // A snake through the rows is a path of adjacent cells; one level along it is a chain.
    for (int i = 0; i < _settings.minCellMustCombine; ++i) {
        // With 6 columns and a minimum of 8, the path fills row 0 from left to right, then cells
        // (1,5) and (1,4). Validate caps the minimum at the cell count, so the path fits the
        // board.
        const int row = i / _settings.columnCount;
        const int step = i % _settings.columnCount;
        const int column = row % 2 == 0 ? step : _settings.columnCount - 1 - step;
        _board.SetLevel({row, column}, _settings.minValueRandom);
    }
}

int PuzzleGrid::NewBoard() {
    _currentMaxID = _settings.maxValueRandom;
    int discarded = 0;
    FillRandom();
    while (CheckGameOver()) {
        // The count passes the limit on the 51st failed board, so a return of 51 means the
        // fallback chain was laid.
        if (++discarded > kMaxRebuilds) {
            LayFallbackChain();
            break;
        }
        FillRandom();
    }
    return discarded;
}

std::vector<ItemPoint> PuzzleGrid::FindPossibleChain() { return _search.Find(_board); }

RemoveOutcome PuzzleGrid::Remove(const std::vector<ItemPoint>& chain, bool spawnMerged) {
    RemoveOutcome outcome;
    if (chain.empty()) return outcome;
    const ItemPoint last = chain.back();
    // Read before the loop below empties the cell, since the merged level is derived from it.
    const int lastLevel = _board.Contains(last) ? _board.Level(last) : Board::kEmpty;
    // Walking backwards keeps the last visit of a repeated cell: A, B, A is removed as B, A once
    // the list is reversed.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!_board.Contains(*it) || _board.IsEmpty(*it)) continue; // already gone: counted once
        outcome.points += _levels[static_cast<std::size_t>(_board.Level(*it))].score;
        _board.SetLevel(*it, Board::kEmpty);
        outcome.removed.push_back(*it);
    }
    std::reverse(outcome.removed.begin(), outcome.removed.end());
    if (spawnMerged && CanMergeLevel(lastLevel)) {
        outcome.mergedAt = last;
        outcome.mergedLevel = lastLevel + 1;
        // Placed before gravity runs, so the merged tile can fall too; mergedAt stays the cell
        // where it was formed.
        _board.SetLevel(last, outcome.mergedLevel);
        _currentMaxID = std::max(_currentMaxID, outcome.mergedLevel);
    }
    outcome.falls = Gravity::Fall(_board);
    outcome.spawns = Gravity::Refill(_board, [this] { return DrawLevel(); });
    outcome.exhausted = CheckGameOver();
    return outcome;
}

bool PuzzleGrid::Swap(ItemPoint a, ItemPoint b) {
    if (!_board.Contains(a) || !_board.Contains(b) || _board.IsEmpty(a) || _board.IsEmpty(b)) return false;
    const int level = _board.Level(a);
    _board.SetLevel(a, _board.Level(b));
    _board.SetLevel(b, level);
    return true;
}

std::vector<std::pair<ItemPoint, ItemPoint>> PuzzleGrid::Scramble(const std::vector<int>& order) {
    std::vector<std::pair<ItemPoint, ItemPoint>> swapped;
    // Comparing i + 1 avoids the unsigned wrap of size() - 1 on an empty list. Order {4, 1, 3}
    // exchanges cells 4 and 1 and leaves 3 alone.
    for (std::size_t i = 0; i + 1 < order.size(); i += 2) {
        const ItemPoint a = _board.PointAt(order[i]), b = _board.PointAt(order[i + 1]);
        if (Swap(a, b)) swapped.emplace_back(a, b);
    }
    return swapped;
}

std::vector<int> PuzzleGrid::GenerateShuffleIndices(int count) {
    std::vector<int> order(static_cast<std::size_t>(std::max(0, count)));
    for (int i = 0; i < count; ++i) order[static_cast<std::size_t>(i)] = i;
    // A Fisher-Yates shuffle: each position trades with one drawn from itself to the end. Leaving
    // itself out of the draw would make some orders impossible.
    for (int i = 0; i < count; ++i) std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(engine::Random::Between(i, count - 1))]);
    return order;
}

} // namespace game::Zentile
