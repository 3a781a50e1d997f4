#pragma once
// The puzzle's own coins (stored under "VOLKA_COINS"); nothing of them reaches the main game.
#include "game/puzzle/signal.h"

namespace game::Zentile {

class CoinManager {
public:
    static constexpr const char* kCoinsKey = "VOLKA_COINS";

    explicit CoinManager(int initialCoins = 0) : _initialCoins(initialCoins) { Reset(); }

    int Coins() const { return _coins; }
    void Reset();
    void AddCoins(int amount);
    // False (nothing taken) when the coins are short.
    bool RemoveCoins(int amount);

    Signal<int> CoinsUpdated;

private:
    void Store(int coins);

    int _initialCoins;
    int _coins = 0;
};

} // namespace game::Zentile
