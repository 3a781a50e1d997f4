#pragma once
// One game of the puzzle without a scene: the player's press, move and release on the grid,
// the merge's score, highest level and free power-up, and the power-ups with their energy.
// Every operation reports what changed so the scene can animate it.
#include <optional>
#include <utility>
#include <vector>

#include "game/puzzle/max_number_manager.h"
#include "game/puzzle/powerup_manager.h"
#include "game/puzzle/puzzle_grid.h"
#include "game/puzzle/score_manager.h"
#include "game/puzzle/tile_chain.h"

namespace game::Zentile {

struct ReleaseResult {
    enum class Kind { Ignored, TooShort, Removed };
    Kind kind = Kind::Ignored;
    std::vector<ItemPoint> chain;   // the released chain's tiles
    RemoveOutcome outcome;          // Removed only
    bool freePowerUp = false;
};

struct PressResult {
    bool opened = false;                    // a chain started on the tile
    std::optional<ReleaseResult> destroyed; // the destroy power-up took the tile
};

struct MoveResult {
    ChainStep step = ChainStep::Refused;
    std::optional<std::pair<ItemPoint, ItemPoint>> swapped; // the swap power-up exchanged them
    std::optional<ReleaseResult> released;                 // the swap closed the chain
    bool exhausted = false;                                // the swap left no chain
};

enum class SelectResult { Selected, Deselected, NotEnoughEnergy };

struct ScrambleResult {
    std::vector<std::pair<ItemPoint, ItemPoint>> swapped;
    bool exhausted = false;
};

class PuzzleSession {
public:
    PuzzleSession(PuzzleGrid& grid, PowerupManager& powerups, ScoreManager& score, MaxNumberManager& maxNumber)
        : _grid(grid), _powerups(powerups), _score(score), _maxNumber(maxNumber) {}

    PuzzleGrid& Grid() { return _grid; }
    const TileChain& Chain() const { return _chain; }
    bool CanPlayGame() const { return _canPlayGame; }

    // A fresh board, the score back to 0; the number of boards discarded while building it.
    int StartGame();
    // The board is over: no input until the next StartGame.
    void EndBoard() {
        _canPlayGame = false;
        _grid.SetCurrentMaxID(0);
    }

    PressResult Press(ItemPoint p);
    MoveResult Move(ItemPoint p);
    ReleaseResult Release(bool mustCombineEnoughCellToMatch = true, bool spawnNewItemAtLastDragPos = true);

    // A power-up button: selects (when the energy covers the cost) or deselects it. Scramble
    // takes effect at once: see Scramble().
    SelectResult Select(PowerupType type);
    // Charges the scramble and exchanges the tiles in random pairs; then the board is checked.
    // Nothing happens (empty result) when the energy is short.
    std::optional<ScrambleResult> Scramble();

private:
    bool CheckExhausted();

    PuzzleGrid& _grid;
    PowerupManager& _powerups;
    ScoreManager& _score;
    MaxNumberManager& _maxNumber;
    TileChain _chain;
    bool _canPlayGame = false;
};

} // namespace game::Zentile
