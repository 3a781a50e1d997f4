// The casual player's day on the wall clock.
#include <gtest/gtest.h>

#include "game/autoplay/casual_schedule.h"

namespace game {
namespace {

// All times fall on one fixed date, so cases differ only in the time of day.
engine::DateTime At(int hour, int minute, int second = 0) { return engine::DateTime::FromCivil(2026, 12, 23, hour, minute, second); }

TEST(CasualScheduleTest, ActsTheFirstMinuteOfEveryHalfHourOfTheDay) {
    struct Case {
        engine::DateTime at;
        bool acting;
        bool night;
    };
    // Night wins over the half-hour rule: 23:00:00 and 3:00:00 begin a half hour, yet nobody acts.
    // The minute ends at its 60th second, so 9:00:59 acts and 9:01:00 does not.
    const Case cases[] = {
        {At(9, 0, 0), true, false},   {At(9, 0, 59), true, false}, {At(9, 1, 0), false, false},
        {At(9, 30, 30), true, false}, {At(22, 59, 59), false, false}, {At(23, 0, 0), false, true},
        {At(3, 0, 0), false, true},   {At(6, 59, 59), false, true}, {At(7, 0, 0), true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CasualSchedule::IsActing(c.at), c.acting) << c.at.ToIsoString();
        EXPECT_EQ(CasualSchedule::IsNight(c.at), c.night) << c.at.ToIsoString();
    }
}

TEST(CasualScheduleTest, TheNightEndsAtSevenInTheMorningOfTheRightDay) {
    // Before midnight the morning is the next day's; after it, the same day's.
    EXPECT_EQ(CasualSchedule::Morning(At(23, 0)).ToIsoString(), "2026-12-24T07:00:00");
    EXPECT_EQ(CasualSchedule::Morning(At(2, 30, 15)).ToIsoString(), "2026-12-23T07:00:00");
}

} // namespace
} // namespace game
