#pragma once
// The puzzle's board rules without a scene: building a playable board, the possible-chain
// search, removing a chain with its merged tile, gravity and refill, and the board changes of
// the power-ups. The scene's GridItemManager mirrors what these report with tile objects.
#include <optional>
#include <vector>

#include "game/puzzle/board.h"
#include "game/puzzle/chain_search.h"
#include "game/puzzle/grid_settings.h"
#include "game/puzzle/gravity.h"
#include "game/puzzle/item_data.h"

namespace game::Zentile {

struct RemoveOutcome {
    std::vector<ItemPoint> removed;   // in chain order
    std::optional<ItemPoint> mergedAt;
    int mergedLevel = 0;
    int points = 0;                   // the removed tiles' points
    std::vector<TileMove> falls;
    std::vector<TileSpawn> spawns;
    bool exhausted = false;           // no chain is left afterwards
};

class PuzzleGrid {
public:
    // Random boards tried before the fallback board.
    static constexpr int kMaxRebuilds = 50;

    // `levels` must hold at least two levels; the settings are validated against it.
    PuzzleGrid(GridSettings settings, std::vector<ItemData> levels);

    const GridSettings& Settings() const { return _settings; }
    const std::vector<ItemData>& Levels() const { return _levels; }
    int TopLevel() const { return static_cast<int>(_levels.size()) - 1; }
    const Board& GetBoard() const { return _board; }
    // For tests and a scene that restores a board: levels must be valid or empty.
    void SetBoard(Board board) { _board = std::move(board); }
    int CurrentMaxID() const { return _currentMaxID; }
    void SetCurrentMaxID(int level) { _currentMaxID = level; }

    // A fresh random board with a possible chain; the number of boards discarded first. After
    // kMaxRebuilds discarded boards the last one gets a chain laid along its first row(s).
    int NewBoard();
    int DrawLevel() const;

    // The first possible chain (the hint's tiles), or empty when the board is exhausted.
    std::vector<ItemPoint> FindPossibleChain();
    bool CheckGameOver() { return FindPossibleChain().empty(); }
    // A chain of the top level is never formed: there is no level above it.
    bool CanMergeLevel(int level) const { return level >= 0 && level < TopLevel(); }

    // Removes the distinct tiles of `chain`; with `spawnMerged` the tile of the next level takes
    // the chain's last cell. Then gravity and refill, and the exhaustion check.
    RemoveOutcome Remove(const std::vector<ItemPoint>& chain, bool spawnMerged);
    // Exchanges two tiles; false (nothing changed) unless both cells hold tiles.
    bool Swap(ItemPoint a, ItemPoint b);
    // Exchanges the tiles at board indices order[0] and order[1], order[2] and order[3], ...
    // (an odd last index stays); returns the exchanged pairs.
    std::vector<std::pair<ItemPoint, ItemPoint>> Scramble(const std::vector<int>& order);
    // A uniform random order of 0..count-1.
    static std::vector<int> GenerateShuffleIndices(int count);

private:
    void FillRandom();
    void LayFallbackChain();

    GridSettings _settings;
    std::vector<ItemData> _levels;
    Board _board;
    ChainSearch _search;
    int _currentMaxID = 0;
};

} // namespace game::Zentile
