#pragma once
// A reward button with a waiting time after each use.
// FIXME: minimal: only the availability that the player-info panel reads to resume the gold
// buff. The daily-rewards issue completes this class (kinds, stored next time, label, grant).
#include "engine/core/clock.h"
#include "engine/core/component.h"

namespace game {

class DailyRewardController : public engine::Component {
public:
    // Seconds from now to the next availability; zero or less when available.
    double TimeUntilReward() const { return NextRewardTime().SecondsSince(engine::Clock::Now()); }
    bool CanRewardNow() const { return TimeUntilReward() <= 0; }
    engine::DateTime NextRewardTime() const { return _nextRewardTime; }

    engine::DateTime _nextRewardTime;
};

} // namespace game
