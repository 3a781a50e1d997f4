/*
 * Holds the energy count and the selected power-up; spending and adding both go through Store,
 * which updates memory, preferences and listeners together.
 */
#include "game/puzzle/powerup_manager.h"

#include "game/puzzle/puzzle_prefs.h"

namespace game::Zentile {

int PowerupManager::Cost(PowerupType type) const {
    switch (type) {
    case PowerupType::DestroyCell: return destroyCellCost;
    case PowerupType::SwapCells: return swapCellsCost;
    case PowerupType::Scramble: return scrambleCost;
    case PowerupType::None: break;
    }
    // None costs nothing, so clearing the selection is affordable even at zero energy.
    return 0;
}

// Falls back to the initial amount only while no count is stored, and raises no signal.
void PowerupManager::Reset() { _powerUps = PuzzlePrefs::GetInt(kPowerUpsKey, _intialPowerUp); }

void PowerupManager::SetType(PowerupType t, bool toggle) {
    const PowerupType old = _currentType;
    // Passing None with toggle set still ends at None, whatever was selected.
    _currentType = toggle && t == old ? PowerupType::None : t;
    if (_currentType != old) PowerupChanged.Raise(_currentType, old);
}

void PowerupManager::Store(int count) {
    _powerUps = count;
    PuzzlePrefs::SetInt(kPowerUpsKey, count);
    PowerUpsUpdated.Raise(count);
}

void PowerupManager::AddPowerUps(int amount) { Store(_powerUps + amount); }

bool PowerupManager::TrySpend(PowerupType type) {
    if (!CanAfford(type)) return false;
    Store(_powerUps - Cost(type));
    return true;
}

} // namespace game::Zentile
