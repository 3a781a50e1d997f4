/*
 * Grows, shortens or leaves the drawn chain for each tile offered, until Close empties it and
 * returns its tiles.
 */
#include "game/puzzle/tile_chain.h"

#include <algorithm>
#include <utility>

namespace game::Zentile {

ChainStep TileChain::Offer(ItemPoint p, const Board& board, bool anyLevel) {
    if (!_open || _tiles.empty() || !board.Contains(p) || board.IsEmpty(p)) return ChainStep::Refused;
    const ItemPoint last = _tiles.back();
    if (p == last) return ChainStep::Same;
    // Tested before Contains, which would refuse the previous tile as a duplicate. With tiles A,
    // B, C, offering B drops C and leaves A, B; offering A is refused.
    if (_tiles.size() >= 2 && p == _tiles[_tiles.size() - 2]) {
        _tiles.pop_back();
        return ChainStep::Backtracked;
    }
    if (Contains(p) || !p.IsNeighbourOf(last)) return ChainStep::Refused;
    if (!anyLevel && board.Level(p) != board.Level(last)) return ChainStep::Refused;
    _tiles.push_back(p);
    return ChainStep::Joined;
}

std::vector<ItemPoint> TileChain::Close() {
    _open = false;
    return std::exchange(_tiles, {});
}

bool TileChain::Contains(ItemPoint p) const { return std::find(_tiles.begin(), _tiles.end(), p) != _tiles.end(); }

} // namespace game::Zentile
