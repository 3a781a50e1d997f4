/*
 * Stores the grid as one flat vector, row after row, which Index and PointAt translate to and from
 * points; x is the row and y the column. Level, SetLevel and IsEmpty do no range check, so callers
 * test Contains first.
 */
#pragma once
// The puzzle board as levels: rows x columns cells, each empty or holding a tile's level.
#include <cstdint>
#include <vector>

#include "game/puzzle/item_point.h"

namespace game::Zentile {

class Board {
public:
    static constexpr int kEmpty = -1;

    Board() = default;
    Board(int rows, int columns) : _rows(rows), _columns(columns), _levels(static_cast<std::size_t>(rows * columns), kEmpty) {}

    int Rows() const { return _rows; }
    int Columns() const { return _columns; }
    bool Contains(ItemPoint p) const { return p.x >= 0 && p.x < _rows && p.y >= 0 && p.y < _columns; }
    int Level(ItemPoint p) const { return _levels[Index(p)]; }
    void SetLevel(ItemPoint p, int level) { _levels[Index(p)] = level; }
    bool IsEmpty(ItemPoint p) const { return Level(p) == kEmpty; }
    int TileCount() const;
    // With 5 columns, {2, 3} becomes 2 * 5 + 3 = 13, and PointAt(13) gives {2, 3} back.
    int Index(ItemPoint p) const { return p.x * _columns + p.y; }
    // Needs at least one column, as it divides by _columns.
    ItemPoint PointAt(int index) const { return {index / _columns, index % _columns}; }
    const std::vector<int>& Levels() const { return _levels; }
    bool operator==(const Board&) const = default;

private:
    int _rows = 0;
    int _columns = 0;
    std::vector<int> _levels;
};

} // namespace game::Zentile
