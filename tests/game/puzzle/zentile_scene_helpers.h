#pragma once
// Helpers for tests of the running puzzle scene: where a cell is on the screen, and a board
// with a single chain that one swap destroys.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "game/puzzle/grid_item_manager.h"
#include "game/puzzle/match_item.h"

namespace game::Zentile::test {

// The screen point over a cell's tile.
inline engine::Vec2 ScreenOf(ItemPoint p) {
    GridItemManager& grid = *GridItemManager::Instance();
    const engine::Vec3 world = grid._tilesParent->TransformPoint(grid.Layout().CellPosition(p));
    const engine::Vec3 screen = engine::Camera::Main()->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

inline std::vector<engine::Vec2> ScreenPath(const std::vector<ItemPoint>& cells) {
    std::vector<engine::Vec2> points;
    for (ItemPoint p : cells) points.push_back(ScreenOf(p));
    return points;
}

// 7 x 6 with no chain but three 7s along the top-left of the first row: no two orthogonal
// neighbours of the pattern (r + 2c) mod 5 are equal. Swapping (0,2) with (0,3) leaves no chain.
inline Board OneChainBoard() {
    Board board(7, 6);
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 6; ++c) board.SetLevel({r, c}, (r + 2 * c) % 5);
    for (int c = 0; c < 3; ++c) board.SetLevel({0, c}, 7);
    return board;
}

// Puts `board` under the tiles of the running game: their levels and pictures follow it.
inline void UseBoard(const Board& board) {
    GridItemManager& grid = *GridItemManager::Instance();
    grid.Grid().SetBoard(board);
    for (int i = 0; i < board.Rows() * board.Columns(); ++i) {
        const ItemPoint p = board.PointAt(i);
        grid.FindItem(p)->SetItemData(board.Level(p), grid.Grid().Levels()[static_cast<std::size_t>(board.Level(p))]);
    }
}

} // namespace game::Zentile::test
