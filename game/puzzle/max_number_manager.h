#pragma once
// The highest level of the running game and the best level ever reached (stored).
#include "game/puzzle/signal.h"

namespace game::Zentile {

class MaxNumberManager {
public:
    static constexpr const char* kHighMaxNumberKey = "High max number";

    MaxNumberManager() { Reset(); }

    int MaxNumber() const { return _maxNumber; }
    int HighMaxNumber() const { return _highMaxNumber; }
    bool HasNewHighMaxNumber() const { return _hasNewHighMaxNumber; }

    void Reset();
    void UpdateMaxNumber(int newValue);
    void UpdateHighMaxNumber(int newHighValue);

    Signal<int> MaxNumberUpdated;
    Signal<int> HighMaxNumberUpdated;

private:
    int _maxNumber = 0;
    int _highMaxNumber = 0;
    bool _hasNewHighMaxNumber = false;
};

} // namespace game::Zentile
