#pragma once
// The power-up energy (stored) and the selected power-up. Energy is checked before anything is
// spent, so the count never goes below zero.
#include "game/puzzle/powerup_type.h"
#include "game/puzzle/signal.h"

namespace game::Zentile {

class PowerupManager {
public:
    static constexpr const char* kPowerUpsKey = "VOLKA_POWERUPS";

    explicit PowerupManager(int intialPowerUp = 0) : _intialPowerUp(intialPowerUp) { Reset(); }

    int PowerUps() const { return _powerUps; }
    PowerupType CurrentType() const { return _currentType; }
    int Cost(PowerupType type) const;
    bool CanAfford(PowerupType type) const { return _powerUps >= Cost(type); }

    void Reset();
    // Selects `t`, or nothing when `toggle` and `t` is already selected. Raises PowerupChanged
    // when the selection changes.
    void SetType(PowerupType t, bool toggle);
    void AddPowerUps(int amount);
    // Takes the cost of `type`; false (nothing taken) when the energy is short.
    bool TrySpend(PowerupType type);

    int destroyCellCost = 1;
    int swapCellsCost = 2;
    int scrambleCost = 4;

    Signal<PowerupType, PowerupType> PowerupChanged; // new, old
    Signal<int> PowerUpsUpdated;

private:
    void Store(int count);

    int _intialPowerUp;
    int _powerUps = 0;
    PowerupType _currentType = PowerupType::None;
};

} // namespace game::Zentile
