/*
 * Converts between grid cells and points in the tiles' parent space, with ItemPoint x as the row
 * and y as the column.
 */
#include "game/puzzle/grid_layout.h"

#include <cmath>

namespace game::Zentile {

// Multiplied out, each coordinate is a constant plus or minus Pitch() times the index, which is
// what lets CellAt invert it.
engine::Vec3 GridLayout::CellPosition(ItemPoint p) const {
    const float x = _s.PosIndex() * static_cast<float>(p.y) - _s.spaceBetweenItems * static_cast<float>(_s.rowCount - 1 - p.y);
    const float y = -_s.PosIndex() * static_cast<float>(p.x) + _s.spaceBetweenItems * static_cast<float>(_s.columnCount + 1 - p.x);
    return {x, y, 1};
}

std::optional<ItemPoint> GridLayout::CellAt(engine::Vec2 local) const {
    const engine::Vec3 origin = CellPosition({0, 0});
    const float column = (local.x - origin.x) / Pitch();
    const float row = (origin.y - local.y) / Pitch();
    // Rounds to the nearest centre, so -0.4 still gives index 0; the half-size test below then
    // rejects points in the gaps.
    const ItemPoint p{static_cast<int>(std::lround(row)), static_cast<int>(std::lround(column))};
    if (p.x < 0 || p.x >= _s.rowCount || p.y < 0 || p.y >= _s.columnCount) return std::nullopt;
    const engine::Vec3 centre = CellPosition(p);
    const float half = _s.itemScale / 2;
    if (std::fabs(local.x - centre.x) > half || std::fabs(local.y - centre.y) > half) return std::nullopt;
    return p;
}

engine::Vec2 GridLayout::Centre() const {
    const engine::Vec3 first = CellPosition({0, 0});
    const engine::Vec3 last = CellPosition({_s.rowCount - 1, _s.columnCount - 1});
    return {(first.x + last.x) / 2, (first.y + last.y) / 2};
}

} // namespace game::Zentile
