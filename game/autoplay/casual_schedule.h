#pragma once
// When the casual player plays, on the wall clock: the first minute of every half hour, except
// through the night (23:00 to 07:00 local time), when the game is closed.
#include "engine/core/clock.h"

namespace game {

class CasualSchedule {
public:
    static constexpr int kActSeconds = 60;
    static constexpr int kEverySeconds = 30 * 60;
    static constexpr int kNightStartHour = 23;
    static constexpr int kNightHours = 8;

    static bool IsActing(engine::DateTime now);
    static bool IsNight(engine::DateTime now);
    // The morning the night that contains `now` ends.
    static engine::DateTime Morning(engine::DateTime now);
};

} // namespace game
