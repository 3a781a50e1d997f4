/*
 * Turns presses, drags and releases into grid changes, score, energy and record updates. Press
 * opens a chain, Move offers it further cells, and Release closes it and either rejects or removes
 * it. Selected power-ups branch off this path: destroying happens within Press and swapping within
 * Move, while Scramble acts at once without a selection. Input is ignored while _canPlayGame is
 * false, and a board left without a chain is passed to EndBoard.
 */
#include "game/puzzle/puzzle_session.h"

#include "engine/core/random.h"

namespace game::Zentile {

int PuzzleSession::StartGame() {
    _canPlayGame = true;
    _chain.Close();
    _score.SetStoredCurrentScore(0);
    _score.UpdateScore(_score.StoredCurrentScore());
    const int discarded = _grid.NewBoard();
    // Guarded because UpdateMaxNumber stores whatever it is given, even a lower level.
    if (_maxNumber.MaxNumber() < _grid.CurrentMaxID()) _maxNumber.UpdateMaxNumber(_grid.CurrentMaxID());
    return discarded;
}

bool PuzzleSession::CheckExhausted() {
    if (!_grid.CheckGameOver()) return false;
    EndBoard();
    return true;
}

PressResult PuzzleSession::Press(ItemPoint p) {
    PressResult result;
    const Board& board = _grid.GetBoard();
    // An open chain blocks a second press, so one drag cannot replace another.
    if (!_canPlayGame || _chain.IsOpen() || !board.Contains(p) || board.IsEmpty(p)) return result;
    if (_powerups.CurrentType() == PowerupType::DestroyCell) {
        if (!_powerups.TrySpend(PowerupType::DestroyCell)) {
            _powerups.SetType(PowerupType::None, true);
            return result;
        }
        _chain.Begin(p);
        // With both arguments false, the one-cell chain skips the length check and leaves no
        // merged tile, so destroying earns neither points nor free energy.
        result.destroyed = Release(false, false);
        _powerups.SetType(PowerupType::None, true);
        return result;
    }
    _chain.Begin(p);
    result.opened = true;
    return result;
}

MoveResult PuzzleSession::Move(ItemPoint p) {
    MoveResult result;
    if (!_canPlayGame || !_chain.IsOpen()) return result;
    const bool swapping = _powerups.CurrentType() == PowerupType::SwapCells;
    // The last argument is true only for the second tile of a swap.
    result.step = _chain.Offer(p, _grid.GetBoard(), swapping && _chain.Tiles().size() == 1);
    if (!swapping || result.step != ChainStep::Joined) return result;
    const ItemPoint a = _chain.Tiles()[0], b = _chain.Tiles()[1];
    const Board& board = _grid.GetBoard();
    // The order of the tests matters: equal levels stop before TrySpend, so a swap that would
    // change nothing costs no energy.
    if (board.Level(a) != board.Level(b) && _powerups.TrySpend(PowerupType::SwapCells) && _grid.Swap(a, b))
        result.swapped = std::make_pair(a, b);
    // With the default minimum of 3, a two-tile chain is TooShort, so this just closes it.
    result.released = Release(true, true);
    _powerups.SetType(PowerupType::None, true);
    // A swap can leave no chain: the board ends rather than strand the player.
    if (result.swapped && _canPlayGame) result.exhausted = CheckExhausted();
    return result;
}

ReleaseResult PuzzleSession::Release(bool mustCombineEnoughCellToMatch, bool spawnNewItemAtLastDragPos) {
    ReleaseResult result;
    if (!_canPlayGame || !_chain.IsOpen()) return result;
    result.chain = _chain.Close();
    // Read before Remove empties the cells. An open chain holds at least the pressed cell, so
    // back() is valid.
    const int level = _grid.GetBoard().Level(result.chain.back());
    // A chain of the top level counts as too short at any length, as it has no level to merge
    // into.
    const bool tooShort = static_cast<int>(result.chain.size()) < _grid.Settings().minCellMustCombine || !_grid.CanMergeLevel(level);
    if (mustCombineEnoughCellToMatch && tooShort) {
        result.kind = ReleaseResult::Kind::TooShort;
        return result;
    }
    result.kind = ReleaseResult::Kind::Removed;
    result.outcome = _grid.Remove(result.chain, spawnNewItemAtLastDragPos);
    if (result.outcome.mergedAt) {
        if (_maxNumber.MaxNumber() < result.outcome.mergedLevel) _maxNumber.UpdateMaxNumber(result.outcome.mergedLevel);
        _score.AddScore(result.outcome.points);
        // The draw reaches slightly past 1, so the default frequency of 0.01 gives about 0.01 /
        // 1.01, just under 1%.
        if (engine::Random::Range(0.0f, 1.01f) < _grid.Settings().powerUpFrequency) {
            _powerups.AddPowerUps(1);
            result.freePowerUp = true;
        }
    }
    if (result.outcome.exhausted) EndBoard();
    return result;
}

SelectResult PuzzleSession::Select(PowerupType type) {
    // Energy is only checked here and is spent on use; dropping the current selection is allowed
    // even when energy is short.
    if (type != _powerups.CurrentType() && !_powerups.CanAfford(type)) return SelectResult::NotEnoughEnergy;
    _powerups.SetType(type, true);
    return _powerups.CurrentType() == type ? SelectResult::Selected : SelectResult::Deselected;
}

std::optional<ScrambleResult> PuzzleSession::Scramble() {
    // The game state is tested first, so no energy is taken once play has stopped.
    if (!_canPlayGame || !_powerups.TrySpend(PowerupType::Scramble)) return std::nullopt;
    _chain.Close();
    ScrambleResult result;
    // Each cell index occurs once, so no tile moves twice: a full 7 by 6 board gives 21 exchanges.
    result.swapped = _grid.Scramble(PuzzleGrid::GenerateShuffleIndices(_grid.GetBoard().Rows() * _grid.GetBoard().Columns()));
    result.exhausted = CheckExhausted();
    return result;
}

} // namespace game::Zentile
