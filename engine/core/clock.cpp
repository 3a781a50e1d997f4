/*
 * Converts between calendar fields and one signed count of microseconds, and tells the time either
 * from the machine or from a fixed moment. A DateTime stores only the count; the year, hour and
 * other fields are worked out again on each call. Clock keeps its mode, fixed local time and
 * offset in one shared state without a lock. SetFixed has to come before SetFixedUtcOffset and
 * Advance, which do nothing while the system clock is in use.
 */
#include "engine/core/clock.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

constexpr std::int64_t kUsPerSecond = 1'000'000;
constexpr std::int64_t kSecondsPerDay = 86'400;

// Days from 1970-01-01 for a proleptic Gregorian date (Howard Hinnant's algorithm).
constexpr std::int64_t DaysFromCivil(int y, int m, int d) {
    // Years are counted from March, which puts the leap day at the very end; January and February
    // belong to the year before.
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    // Months run from 0 for March to 11 for February, and (153 * month + 2) / 5 gives the days
    // before each. 1 January is month 10: 1532 / 5 = 306 days after 1 March.
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era is 400 years, always 146097 days, and 719468 moves the zero from 1 March of year 0 to
    // 1970-01-01. That date has era 4 and doe 135080: 584388 + 135080 - 719468 = 0.
    return static_cast<std::int64_t>(era) * 146097 + doe - 719468;
}

struct Civil { int year, month, day; };

constexpr Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int doe = static_cast<int>(z - era * 146097);
    // Leap days are taken out before dividing by 365, or the last days of an era would spill into
    // a year too many. For doe 146096 this is 146096 - 100 + 4 - 1 = 145999, so year 399 and not
    // 400.
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    const int d = doy - (153 * mp + 2) / 5 + 1;
    const int m = mp + (mp < 10 ? 3 : -9);
    return {static_cast<int>(yoe + era * 400) + (m <= 2), m, d};
}

// Rounds down where plain division rounds towards zero, so moments before 1970 fall in the right
// day: -1 over 86400 gives -1, not 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Stays within 0 to 86399 for negative counts too: one microsecond before 1970 is second -1 of day
// -1, so -1 + 86400 = 86399, or 23:59:59.
std::int64_t SecondsOfDay(std::int64_t us) { return FloorDiv(us, kUsPerSecond) - FloorDiv(us, kUsPerSecond * kSecondsPerDay) * kSecondsPerDay; }

struct ClockState {
    bool fixed = false;
    DateTime now; // local
    std::int64_t utcOffset = 0;
};

ClockState& State() {
    static ClockState state;
    return state;
}

// The offset in force right now, daylight saving included, so it can change while the program
// runs.
std::int64_t SystemUtcOffset() {
    const std::time_t secs = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&secs, &local);
    return local.tm_gmtoff;
}

DateTime SystemUtcNow() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromMicroseconds(std::chrono::duration_cast<std::chrono::microseconds>(since).count());
}

DateTime SystemNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t secs = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&secs, &local);
    // The calendar fields carry whole seconds only. The fraction comes from the same clock
    // reading, so it cannot belong to a different second.
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count() % kUsPerSecond;
    return DateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                               local.tm_sec)
        .AddSeconds(static_cast<double>(us) / 1e6);
}

bool ParseField(std::string_view text, std::size_t pos, std::size_t len, int& out) {
    if (pos + len > text.size()) return false;
    const char* first = text.data() + pos;
    auto [end, ec] = std::from_chars(first, first + len, out);
    // from_chars stops quietly at the first character that does not fit, so "3x" would pass as 3
    // without the check on the end.
    return ec == std::errc() && end == first + len;
}

} // namespace

// No ranges are checked here. Hour 24 simply becomes midnight of the next day, but the month must
// be 1 to 12 for the day formula to hold.
DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
    const std::int64_t seconds = DaysFromCivil(year, month, day) * kSecondsPerDay + hour * 3600LL + minute * 60LL + second;
    return FromMicroseconds(seconds * kUsPerSecond);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // The length is tested first, which keeps the fixed positions below inside the text.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || (text[10] != 'T' && text[10] != ' ') ||
        text[13] != ':' || text[16] != ':')
        return std::nullopt;
    int y, mo, d, h, mi, s;
    if (!ParseField(text, 0, 4, y) || !ParseField(text, 5, 2, mo) || !ParseField(text, 8, 2, d) ||
        !ParseField(text, 11, 2, h) || !ParseField(text, 14, 2, mi) || !ParseField(text, 17, 2, s))
        return std::nullopt;
    if (mo < 1 || mo > 12 || d < 1 || h > 23 || mi > 59 || s > 59) return std::nullopt;
    // A day past the month's end rolls into the next month and comes back changed: 30 February
    // 2023 returns as day 2.
    if (CivilFromDays(DaysFromCivil(y, mo, d)).day != d) return std::nullopt; // 31 April and the like
    return FromCivil(y, mo, d, h, mi, s);
}

int DateTime::Year() const { return CivilFromDays(FloorDiv(_us, kUsPerSecond * kSecondsPerDay)).year; }
int DateTime::Month() const { return CivilFromDays(FloorDiv(_us, kUsPerSecond * kSecondsPerDay)).month; }
int DateTime::Day() const { return CivilFromDays(FloorDiv(_us, kUsPerSecond * kSecondsPerDay)).day; }
int DateTime::Hour() const { return static_cast<int>(SecondsOfDay(_us) / 3600); }
int DateTime::Minute() const { return static_cast<int>(SecondsOfDay(_us) / 60 % 60); }
int DateTime::Second() const { return static_cast<int>(SecondsOfDay(_us) % 60); }

// The part below a second is dropped, so a text read back with Parse may be slightly earlier than
// the original.
std::string DateTime::ToIsoString() const {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", Year(), Month(), Day(), Hour(), Minute(),
                  Second());
    return buffer;
}

DateTime DateTime::AddSeconds(double seconds) const {
    // The cast cuts towards zero, so anything smaller than a microsecond is lost.
    return FromMicroseconds(_us + static_cast<std::int64_t>(seconds * static_cast<double>(kUsPerSecond)));
}

DateTime Clock::Now() { return State().fixed ? State().now : SystemNow(); }

void Clock::SetFixed(DateTime start) {
    State().fixed = true;
    State().now = start;
    State().utcOffset = 0;
}

void Clock::UseSystem() {
    State().fixed = false;
    State().utcOffset = 0;
}
bool Clock::IsFixed() { return State().fixed; }

DateTime Clock::UtcNow() {
    return State().fixed ? State().now.AddSeconds(static_cast<double>(-State().utcOffset)) : SystemUtcNow();
}

std::int64_t Clock::UtcOffsetSeconds() { return State().fixed ? State().utcOffset : SystemUtcOffset(); }

void Clock::SetFixedUtcOffset(std::int64_t seconds) {
    if (!State().fixed) return;
    // UTC has to be read before the offset is replaced, because UtcNow uses the old one. At 12:00
    // local with offset 0, a new offset of 7200 keeps UTC at 12:00 and makes local time 14:00.
    const DateTime utc = UtcNow();
    State().utcOffset = seconds;
    State().now = utc.AddSeconds(static_cast<double>(seconds));
}

void Clock::Advance(double seconds) {
    if (State().fixed) State().now = State().now.AddSeconds(seconds);
}

} // namespace engine
