/*
 * Tracks the running game's top level in memory and writes the all-time record to the preferences
 * only when it is beaten.
 */
#include "game/puzzle/max_number_manager.h"

#include "game/puzzle/puzzle_prefs.h"

namespace game::Zentile {

void MaxNumberManager::Reset() {
    _maxNumber = 0;
    _highMaxNumber = PuzzlePrefs::GetInt(kHighMaxNumberKey, 0);
    _hasNewHighMaxNumber = false;
}

// Stores the value without comparing it to the last one, so callers check first. The flag
// describes this update only: with a record of 5, a 6 sets it and a second 6 clears it.
void MaxNumberManager::UpdateMaxNumber(int newValue) {
    _maxNumber = newValue;
    MaxNumberUpdated.Raise(newValue);
    if (_maxNumber > _highMaxNumber) {
        UpdateHighMaxNumber(_maxNumber);
        _hasNewHighMaxNumber = true;
    } else {
        _hasNewHighMaxNumber = false;
    }
}

void MaxNumberManager::UpdateHighMaxNumber(int newHighValue) {
    if (newHighValue <= _highMaxNumber) return;
    _highMaxNumber = newHighValue;
    PuzzlePrefs::SetInt(kHighMaxNumberKey, newHighValue);
    HighMaxNumberUpdated.Raise(newHighValue);
}

} // namespace game::Zentile
