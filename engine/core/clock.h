#pragma once
// The wall clock (local date-time). The game reads it through Clock::Now(); the executable and
// tests may fix it to a start moment that then advances with the frames. UtcNow is the same
// moment in UTC: what stored times use, so a trip across time zones moves nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A local date-time with microsecond resolution, counted from 1970-01-01 00:00:00.
class DateTime {
public:
    constexpr DateTime() = default;
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static constexpr DateTime FromMicroseconds(std::int64_t us) { DateTime t; t._us = us; return t; }
    // "YYYY-MM-DDTHH:MM:SS" (a space may stand for the T); nothing when malformed or out of range.
    static std::optional<DateTime> Parse(std::string_view text);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    std::int64_t Microseconds() const { return _us; }
    double SecondsSinceEpoch() const { return static_cast<double>(_us) / 1e6; }
    // "YYYY-MM-DDTHH:MM:SS".
    std::string ToIsoString() const;

    DateTime AddSeconds(double seconds) const;
    // this - other, in seconds.
    double SecondsSince(DateTime other) const { return static_cast<double>(_us - other._us) / 1e6; }
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t _us = 0;
};

class Clock {
public:
    static DateTime Now();
    // Fixes the clock at `start`; from then on it moves only through Advance.
    static void SetFixed(DateTime start);
    // Back to the machine's local time.
    static void UseSystem();
    static bool IsFixed();
    // The same moment as Now() in UTC, and local minus UTC in seconds. A fixed clock's start is
    // taken as UTC plus the fixed offset (0 until SetFixedUtcOffset).
    static DateTime UtcNow();
    static std::int64_t UtcOffsetSeconds();
    // A fixed clock moved to another time zone: local time jumps, UTC stays.
    static void SetFixedUtcOffset(std::int64_t seconds);
    // Frame driver: a fixed clock moves with the unscaled frame steps.
    static void Advance(double seconds);
};

} // namespace engine
