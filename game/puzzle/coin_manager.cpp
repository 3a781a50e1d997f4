/*
 * Keeps the coin count in memory and in the preferences. Additions and removals go through Store,
 * which saves before it tells listeners; Reset reloads without raising the signal.
 */
#include "game/puzzle/coin_manager.h"

#include "game/puzzle/puzzle_prefs.h"

namespace game::Zentile {

void CoinManager::Reset() { _coins = PuzzlePrefs::GetInt(kCoinsKey, _initialCoins); }

void CoinManager::Store(int coins) {
    _coins = coins;
    PuzzlePrefs::SetInt(kCoinsKey, coins);
    CoinsUpdated.Raise(coins);
}

void CoinManager::AddCoins(int amount) {
    if (amount > 0) Store(_coins + amount);
}

bool CoinManager::RemoveCoins(int amount) {
    // A negative amount would otherwise add coins.
    if (amount < 0 || amount > _coins) return false;
    Store(_coins - amount);
    return true;
}

} // namespace game::Zentile
