/*
 * Answers, from the local time of day alone, whether the casual player sleeps or acts and when the
 * night ends.
 */
#include "game/autoplay/casual_schedule.h"

namespace game {
namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

int SecondOfDay(engine::DateTime now) { return now.Hour() * kSecondsPerHour + now.Minute() * 60 + now.Second(); }

} // namespace

bool CasualSchedule::IsNight(engine::DateTime now) {
    const int hour = now.Hour();
    const int morning = (kNightStartHour + kNightHours) % 24;
    // The night crosses midnight, hence "or": hour 23 passes the first test, hours 0 to 6 the
    // second.
    return hour >= kNightStartHour || hour < morning;
}

bool CasualSchedule::IsActing(engine::DateTime now) { return !IsNight(now) && SecondOfDay(now) % kEverySeconds < kActSeconds; }

engine::DateTime CasualSchedule::Morning(engine::DateTime now) {
    const int morning = ((kNightStartHour + kNightHours) % 24) * kSecondsPerHour;
    int wait = morning - SecondOfDay(now);
    // At 23:30 the difference is -59400 s; a day added makes 27000 s, 7.5 hours.
    if (wait < 0) wait += kSecondsPerDay;
    // Dropping the fraction of the second lands exactly on the hour.
    return now.AddSeconds(wait).AddSeconds(-static_cast<double>(now.Microseconds() % 1000000) / 1e6);
}

} // namespace game
