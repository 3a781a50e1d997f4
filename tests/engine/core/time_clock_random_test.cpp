/*
 * Checks game time, the settable clock and the seeded random numbers. The time tests step a driver
 * over a fresh world, so frame count times frame length gives the expected values exactly. A fixed
 * clock outlasts the world that advanced it, so the tests that set one go back to the system
 * clock.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/clock.h"
#include "engine/core/frame_driver.h"
#include "engine/core/random.h"
#include "engine/core/world.h"

using namespace engine;

TEST(TimeTest, ScaledAndUnscaledTimeAdvanceWithFrames) {
    World world;
    FrameDriver driver(world, 0.25);
    driver.StepFrames(2);
    // The new scale applies to later frames only: 2 x 0.25 at scale 1 gives 0.5, then 2 x 0.25 x 3
    // gives 1.5, while unscaled time reaches 4 x 0.25 = 1.0.
    Time::SetTimeScale(3);
    driver.StepFrames(2);
    EXPECT_DOUBLE_EQ(Time::UnscaledTime(), 1.0);
    EXPECT_DOUBLE_EQ(Time::GameTime(), 0.5 + 1.5);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.75f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.25f);
    EXPECT_EQ(Time::FrameCount(), 4);
    Time::SetTimeScale(-1);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.0f) << "a negative scale would run time backwards";
}

TEST(TimeTest, RunForCountsGameSecondsAndEndsWhilePaused) {
    World world;
    FrameDriver driver(world, 0.5);
    Time::SetTimeScale(2);
    // A frame is worth 0.5 x 2 = 1 game second, so 10 seconds take 10 frames.
    driver.RunFor(10);
    EXPECT_EQ(Time::FrameCount(), 10);
    Time::SetTimeScale(0);
    // At scale 0 game time stands still and would never reach the goal, so unscaled time counts
    // instead: 1 / 0.5 = 2 more frames.
    driver.RunFor(1);
    EXPECT_EQ(Time::FrameCount(), 12);
}

TEST(TimeTest, TheWindowDrawsTheScenesRateWithinThePlayersLimit) {
    struct Case {
        int target, limit, drawn;
    };
    // The lower of the two rates wins, and 0 on either side means that side sets none.
    for (const Case c : {Case{60, 0, 60}, Case{60, 60, 60}, Case{60, 30, 30}, Case{30, 60, 30}, Case{30, 30, 30},
                         Case{0, 30, 30}}) {
        World world; // starts without a limit
        EXPECT_EQ(Time::FrameRateLimit(), 0);
        Time::SetTargetFrameRate(c.target);
        Time::SetFrameRateLimit(c.limit);
        EXPECT_EQ(Time::FrameRate(), c.drawn) << "target " << c.target << ", limit " << c.limit;
    }
}

TEST(ClockTest, FixedClockAdvancesWithUnscaledFrames) {
    Clock::SetFixed(*DateTime::Parse("2026-12-31T23:59:59"));
    {
        World world;
        FrameDriver driver(world, 0.5);
        // The clock follows unscaled time, so two frames of 0.5 s carry it over the year's end
        // even while the game is paused.
        Time::SetTimeScale(0);
        driver.StepFrames(2);
    }
    EXPECT_EQ(Clock::Now().ToIsoString(), "2027-01-01T00:00:00");
    Clock::UseSystem();
    EXPECT_FALSE(Clock::IsFixed());
}

TEST(ClockTest, FixedClockKeepsUtcAcrossTimeZones) {
    Clock::SetFixed(*DateTime::Parse("2026-06-01T12:00:00"));
    EXPECT_EQ(Clock::UtcNow(), Clock::Now());
    // The offset moves the local reading only; UTC stays at 12:00.
    Clock::SetFixedUtcOffset(9 * 3600); // a flight to UTC+9
    EXPECT_EQ(Clock::Now().ToIsoString(), "2026-06-01T21:00:00");
    EXPECT_EQ(Clock::UtcNow().ToIsoString(), "2026-06-01T12:00:00");
    EXPECT_EQ(Clock::UtcOffsetSeconds(), 9 * 3600);
    Clock::Advance(60);
    EXPECT_EQ(Clock::UtcNow().ToIsoString(), "2026-06-01T12:01:00");
    Clock::SetFixed(*DateTime::Parse("2026-06-01T12:00:00"));
    EXPECT_EQ(Clock::UtcOffsetSeconds(), 0); // a new start forgets the zone
    Clock::UseSystem();
    // The system's UTC and local readings differ by its offset (to the second they were read in).
    EXPECT_NEAR(Clock::Now().SecondsSince(Clock::UtcNow()), static_cast<double>(Clock::UtcOffsetSeconds()), 2.0);
}

TEST(ClockTest, ParsesAndRejectsDateTimes) {
    struct Case { const char* text; bool valid; };
    const Case cases[] = {
        {"2024-02-29T12:30:45", true}, {"2024-02-29 12:30:45", true}, {"2023-02-29T00:00:00", false},
        {"2024-04-31T00:00:00", false}, {"2024-13-01T00:00:00", false}, {"2024-01-01T24:00:00", false},
        {"2024-1-01T00:00:00", false}, {"", false}, {"1969-12-31T23:59:59", true},
    };
    for (const Case& c : cases) {
        auto parsed = DateTime::Parse(c.text);
        EXPECT_EQ(parsed.has_value(), c.valid) << c.text;
        if (parsed && c.valid) {
            std::string expected = c.text;
            // Parsing takes a space or a 'T' after the ten characters of the date, but output has
            // 'T', so the expected text is adjusted.
            expected[10] = 'T';
            EXPECT_EQ(parsed->ToIsoString(), expected);
        }
    }
    const DateTime a = DateTime::FromCivil(2026, 3, 1);
    // 2026 is no leap year, so 28 February and 1 March are one day apart.
    EXPECT_DOUBLE_EQ(a.SecondsSince(DateTime::FromCivil(2026, 2, 28)), 86400.0);
    // Before 1970 the seconds must still come out as 59, not as a negative remainder.
    EXPECT_EQ(DateTime::FromCivil(1969, 12, 31, 23, 59, 59).Second(), 59);
}

TEST(RandomTest, SameSeedSameSequenceAndRangesHold) {
    Random::Seed(42);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) first.push_back(Random::Below(1000));
    // Seeding again restarts the sequence, so the second run must repeat the first draw for draw.
    Random::Seed(42);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Random::Below(1000), first[static_cast<std::size_t>(i)]);

    std::set<int> between;
    for (int i = 0; i < 2000; ++i) {
        // Between includes both ends, giving five values from -2 to 2; Range leaves out its upper
        // end, so 5 to 8 gives 5, 6 or 7.
        const int b = Random::Between(-2, 2);
        ASSERT_GE(b, -2);
        ASSERT_LE(b, 2);
        between.insert(b);
        const int r = Random::Range(5, 8);
        ASSERT_GE(r, 5);
        ASSERT_LT(r, 8);
        const float f = Random::Range(0.5f, 0.75f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LT(f, 0.75f);
    }
    EXPECT_EQ(between.size(), 5u) << "both ends are reachable";
    // An empty range gives back its lower end.
    EXPECT_EQ(Random::Below(0), 0);
    EXPECT_EQ(Random::Range(3, 3), 3);
}
