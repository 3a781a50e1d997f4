#pragma once
// Where the grid's cells sit in the tiles' parent space, and which cell a point falls on (a
// tile answers within its own square, not in the gaps).
#include <optional>

#include "engine/core/math_types.h"
#include "game/puzzle/grid_settings.h"
#include "game/puzzle/item_point.h"

namespace game::Zentile {

class GridLayout {
public:
    explicit GridLayout(const GridSettings& settings) : _s(settings) {}

    engine::Vec3 CellPosition(ItemPoint p) const;
    std::optional<ItemPoint> CellAt(engine::Vec2 local) const;
    // Centre of the whole grid, for the camera.
    engine::Vec2 Centre() const;
    // Distance between neighbouring centres.
    float Pitch() const { return _s.PosIndex() + _s.spaceBetweenItems; }

private:
    const GridSettings& _s;
};

} // namespace game::Zentile
