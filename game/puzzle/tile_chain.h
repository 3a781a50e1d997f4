#pragma once
// The chain the player is drawing: distinct tiles, each a 4-neighbour of the one before it.
// Stepping back onto the previous tile shortens it; a tile already in the chain never joins
// again, so a tile is counted once.
#include <vector>

#include "game/puzzle/board.h"
#include "game/puzzle/item_point.h"

namespace game::Zentile {

enum class ChainStep { Same, Backtracked, Joined, Refused };

class TileChain {
public:
    bool IsOpen() const { return _open; }
    void Begin(ItemPoint p) {
        _open = true;
        _tiles.assign({p});
    }
    // `anyLevel`: while swapping, a neighbour of another level joins.
    ChainStep Offer(ItemPoint p, const Board& board, bool anyLevel);
    // Closes the chain and hands over its tiles.
    std::vector<ItemPoint> Close();
    const std::vector<ItemPoint>& Tiles() const { return _tiles; }
    bool Contains(ItemPoint p) const;

private:
    bool _open = false;
    std::vector<ItemPoint> _tiles;
};

} // namespace game::Zentile
