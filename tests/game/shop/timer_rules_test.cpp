// The wall-clock rules every timer of the game shares: cool-downs, the offline absence, the
// countdown text and the legacy stored form, under rollbacks, forward jumps and time zones.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/clock.h"
#include "game/save/legacy_time_text.h"
#include "game/shop/cooldown.h"
#include "game/shop/countdown_text.h"
#include "game/shop/offline_absence.h"

namespace game {
namespace {

using engine::DateTime;

const DateTime kT0 = DateTime::FromCivil(2026, 12, 24, 20, 0, 0);
constexpr double kMinute = 60, kHour = 3600, kDay = 86400, kYear = 365 * kDay;
constexpr double kLength = 15 * kMinute;

// A button used at kT0 whose clock then reads kT0 + `shift`; what is left of its wait.
struct CooldownCase {
    const char* name;
    double shift;
    double expected;
};

TEST(CooldownTest, WaitAfterUseUnderClockChanges) {
    const CooldownCase cases[] = {
        {"just used", 0, kLength},
        {"half waited", kLength / 2, kLength / 2},
        {"waited out", kLength, 0},
        {"clock back 10 minutes", -10 * kMinute, kLength},
        {"clock back 2 days", -2 * kDay, kLength},
        {"clock forward a year", kYear, 0},
    };
    for (const CooldownCase& c : cases) {
        const DateTime now = kT0.AddSeconds(c.shift);
        const auto kept = Cooldown::Settle(kT0.AddSeconds(kLength), now, kLength);
        EXPECT_DOUBLE_EQ(Cooldown::Remaining(kept, now), c.expected) << c.name;
    }
}

TEST(CooldownTest, NothingStoredIsAvailable) {
    EXPECT_FALSE(Cooldown::Settle(std::nullopt, kT0, kLength));
    EXPECT_EQ(Cooldown::Remaining(std::nullopt, kT0), 0);
}

TEST(CooldownTest, RollbackWaitsOneLengthFromThenAndNoMore) {
    // Set back 2 days: the pulled-in end is kept, so one length of real waiting ends it even
    // though the clock is still 2 days behind.
    DateTime now = kT0.AddSeconds(-2 * kDay);
    auto end = Cooldown::Settle(kT0.AddSeconds(kLength), now, kLength);
    now = now.AddSeconds(kLength);
    end = Cooldown::Settle(end, now, kLength);
    EXPECT_EQ(Cooldown::Remaining(end, now), 0);
}

TEST(CooldownTest, UseAfterForwardJumpIsNotReplayedByRollback) {
    // A year forward, used there, then back to the real time: a whole length to wait again.
    const DateTime future = kT0.AddSeconds(kYear);
    const auto end = Cooldown::Settle(future.AddSeconds(kLength), kT0, kLength);
    EXPECT_DOUBLE_EQ(Cooldown::Remaining(end, kT0), kLength);
}

struct AwayCase {
    const char* name;
    double awaySeconds;
    int expectedMinutes;
};

TEST(OfflineAbsenceTest, PaidMinutesForTimeAway) {
    const int maxMinutes = 720;
    const AwayCase cases[] = {
        {"first start", 0, 0},
        {"2:59", 2 * kMinute + 59, 0},
        {"3:00", 3 * kMinute, 3},
        {"3:59 pays whole minutes", 3 * kMinute + 59, 3},
        {"clock set back", -10 * kMinute, 0},
        {"clock set back 2 days", -2 * kDay, 0},
        {"exactly the cap", 720 * kMinute, 720},
        {"a year forward is capped", kYear, 720},
    };
    for (const AwayCase& c : cases) {
        const double away = OfflineAbsence::AwayMinutes(kT0, kT0.AddSeconds(c.awaySeconds));
        EXPECT_EQ(OfflineAbsence::PaidMinutes(away, maxMinutes), c.expectedMinutes) << c.name;
    }
}

TEST(OfflineAbsenceTest, GoldPerMinuteGrowsWithStageWithoutWrapping) {
    EXPECT_EQ(OfflineAbsence::Gold(3, 50, 3, 0), 150);
    EXPECT_EQ(OfflineAbsence::Gold(3, 50, 3, 10), 3 * 80);
    // 720 minutes at a stage far past what 32 bits can multiply.
    EXPECT_EQ(OfflineAbsence::Gold(720, 50, 3, 2'000'000'000), 720LL * (50 + 6'000'000'000LL));
}

TEST(OfflineAbsenceTest, ClockSetBackThenForwardPaysOnlyRealTime) {
    // Seen at kT0; the player sets the clock back 2 days and plays an hour there, then sets it
    // right and comes back 3 real hours after kT0.
    DateTime seen = OfflineAbsence::NextLastSeen(std::nullopt, kT0);
    DateTime now = kT0.AddSeconds(-2 * kDay);
    EXPECT_EQ(OfflineAbsence::PaidMinutes(OfflineAbsence::AwayMinutes(seen, now), 720), 0);
    for (int minute = 0; minute < 60; ++minute) {
        now = now.AddSeconds(kMinute);
        seen = OfflineAbsence::NextLastSeen(seen, now);
    }
    EXPECT_EQ(seen, kT0);
    now = kT0.AddSeconds(3 * kHour);
    EXPECT_EQ(OfflineAbsence::PaidMinutes(OfflineAbsence::AwayMinutes(seen, now), 720), 180);
}

TEST(CountdownTextTest, HoursMinutesSecondsAndDaysWhenNeeded) {
    const std::pair<double, const char*> cases[] = {
        {0, "00:00:00"},          {-5, "00:00:00"},          {59.9, "00:00:59"},
        {86399, "23:59:59"},      {86400, "1d 00:00:00"},    {kDay + 2 * kHour, "1d 02:00:00"},
        {400 * kDay + 61, "400d 00:01:01"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(CountdownText::Format(seconds), text) << seconds;
}

TEST(LegacyTimeTextTest, ReadsThePackedLocalFormAtTheCurrentOffset) {
    const std::int64_t seoul = 9 * 3600;
    const std::string text = LegacyTimeText::Format(kT0, seoul);
    const LegacyTimeText::Read read = LegacyTimeText::Parse(text, seoul);
    ASSERT_EQ(read.kind, LegacyTimeText::Kind::Time);
    EXPECT_EQ(read.utc, kT0);
    // 2026-12-25 05:00 local in Seoul, packed by hand: ticks | local kind.
    const std::int64_t localTicks = (kT0.Microseconds() + seoul * 1'000'000) * 10 + 621'355'968'000'000'000LL;
    EXPECT_EQ(text, std::to_string(static_cast<std::int64_t>(static_cast<std::uint64_t>(localTicks) | (1ULL << 63))));
    // The UTC kind carries no offset.
    const std::string utcText = std::to_string(static_cast<std::int64_t>(
        static_cast<std::uint64_t>(kT0.Microseconds() * 10 + 621'355'968'000'000'000LL) | (1ULL << 62)));
    EXPECT_EQ(LegacyTimeText::Parse(utcText, seoul).utc, kT0);
}

TEST(LegacyTimeTextTest, EmptyIsAbsentAndAnythingElseUnparsable) {
    EXPECT_EQ(LegacyTimeText::Parse("", 0).kind, LegacyTimeText::Kind::Absent);
    for (const char* text : {"2024-01-02", "abc", "12 ", "-", "99999999999999999999", "4611686018427387903"})
        EXPECT_EQ(LegacyTimeText::Parse(text, 0).kind, LegacyTimeText::Kind::Unparsable) << text;
}

} // namespace
} // namespace game
