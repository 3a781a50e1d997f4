/*
 * Checks the command-line parser from both sides: a full set of options must land in the right
 * fields, and each faulty line must yield no options and an error naming the trouble. ParseOptions
 * returns the options or an error text, so the tests look at the options first and print the error
 * when they are unexpectedly absent. The last test covers the switches, the version text and the
 * usage text.
 */
#include <gtest/gtest.h>

#include "app/options.h"

TEST(Options, ParsesEveryOption) {
    const ParsedOptions p = ParseOptions({"--headless", "--seconds", "7200", "--step", "0.0166667", "--seed", "9",
                                          "--clock", "2026-12-23T08:00:00", "--data-dir", "/tmp/x",
                                          "--screenshot-at", "2.5:a.png", "--screenshot-at", "3:b.png",
                                          "--start-scene", "MainBoss"});
    // Stops the test here on failure, because the lines below dereference the options.
    ASSERT_TRUE(p.options) << p.error;
    EXPECT_TRUE(p.options->headless);
    EXPECT_DOUBLE_EQ(*p.options->seconds, 7200);
    EXPECT_DOUBLE_EQ(*p.options->step, 0.0166667);
    EXPECT_EQ(*p.options->seed, 9u);
    EXPECT_EQ(p.options->clock->ToIsoString(), "2026-12-23T08:00:00");
    EXPECT_EQ(*p.options->dataDir, "/tmp/x");
    // A repeated --screenshot-at adds an entry instead of replacing the last one, and the order
    // given is kept. The size is asserted before the entries are indexed.
    ASSERT_EQ(p.options->screenshots.size(), 2u);
    EXPECT_DOUBLE_EQ(p.options->screenshots[0].atSeconds, 2.5);
    EXPECT_EQ(p.options->screenshots[1].file, "b.png");
    EXPECT_EQ(*p.options->startScene, "MainBoss");
}

TEST(Options, BadCommandLinesSayWhy) {
    // `mentions` is a fragment the error must contain, not the whole message, so the wording
    // around it may change.
    struct Case { std::vector<std::string> args; const char* mentions; };
    const Case cases[] = {
        {{"--frobnicate"}, "--frobnicate"},
        {{"--seconds"}, "--seconds"},
        {{"--seconds", "ten"}, "ten"},
        {{"--seconds", "-1"}, "-1"},
        {{"--step", "0"}, "--step"},
        {{"--seed", "-3"}, "--seed"},
        {{"--clock", "2026-02-30T00:00:00"}, "2026-02-30"},
        {{"--screenshot-at", "nofile"}, "S:FILE"},
        {{"--screenshot-at", "x:a.png"}, "x"},
        // A value is never the next option, whatever the option.
        {{"--data-dir", "--seconds", "1"}, "--data-dir needs a value DIR, not the option \"--seconds\""},
        {{"--script", "--headless"}, "--script needs a value FILE"},
        {{"--seed", "-h"}, "--seed needs a value N"},
        {{"--data-dir", ""}, "--data-dir needs a value DIR"},
        {{"--script"}, "--script needs a value FILE"},
    };
    for (const Case& c : cases) {
        const ParsedOptions p = ParseOptions(c.args);
        EXPECT_FALSE(p.options) << c.args[0];
        EXPECT_NE(p.error.find(c.mentions), std::string::npos) << p.error;
    }
}

TEST(Options, SwitchesAndUsage) {
    // Zero seconds is a valid length, whereas the cases above refuse -1 seconds and a step of 0.
    // Asking for the version and the help together sets both flags, and parsing still goes on to
    // the options after them.
    const ParsedOptions p = ParseOptions({"--version", "-h", "--seconds", "0"});
    ASSERT_TRUE(p.options) << p.error;
    EXPECT_TRUE(p.options->version);
    EXPECT_TRUE(p.options->help);
    EXPECT_DOUBLE_EQ(*p.options->seconds, 0);
    // rfind with position 0 tests for a prefix; the next line then requires something to follow
    // it.
    EXPECT_EQ(VersionText().rfind("idlemerge ", 0), 0u);
    EXPECT_GT(VersionText().size(), std::string("idlemerge ").size());
    // Every option a player can give is listed, with its value name.
    const std::string usage = UsageText();
    for (const char* listed : {"--headless", "--seconds S", "--step DT", "--seed N", "--clock YYYY", "--data-dir DIR",
                               "--script FILE", "--start-scene NAME", "--screenshot-at S:FILE", "--version", "--help"})
        EXPECT_NE(usage.find(listed), std::string::npos) << listed;
}
