/*
 * Checks two text helpers against fixed inputs: one shortens a count with K or M, the other fills
 * numbered placeholders from a list.
 */
#include "game/frame/util_string.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace game {
namespace {

// Shortening starts at 10,000 and drops the remainder: 10,999 / 1,000 gives "10K". M takes over at
// 10,000,000 and is the largest unit, so even the int64 maximum ends in M. Negative counts stay in
// full.
TEST(UtilStringTest, ChangeCurrencyTruncatesAtTheUnitBoundaries) {
    const struct {
        std::int64_t count;
        const char* text;
    } cases[] = {
        {0, "0"},
        {9'999, "9999"},
        {10'000, "10K"},
        {10'999, "10K"},
        {9'999'999, "9999K"},
        {10'000'000, "10M"},
        {1'234'567'890, "1234M"},
        {std::numeric_limits<std::int64_t>::max(), "9223372036854M"},
        {-5, "-5"},
        {-20'000'000, "-20000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(Util_String::ChangeCurrency(c.count), c.text) << c.count;
}

TEST(UtilStringTest, FormatReplacesNumberedPlaceholdersAndKeepsEverythingElse) {
    EXPECT_EQ(Util_String::Format("<b>{0}</b>", {"text"}), "<b>text</b>");
    EXPECT_EQ(Util_String::Format("[{0}|{1}]{2}", {"Table", "7", "not found"}), "[Table|7]not found");
    // Arguments are picked by number, so they can come in any order and more than once.
    EXPECT_EQ(Util_String::Format("{1}{0}{1}", {"a", "b"}), "bab");
    // No argument for the index, no number, or no closing brace: copied unchanged.
    EXPECT_EQ(Util_String::Format("{0} and {1}", {"x"}), "x and {1}");
    EXPECT_EQ(Util_String::Format("{} {a} {0", {"x"}), "{} {a} {0");
    EXPECT_EQ(Util_String::Format("no placeholder", {"x"}), "no placeholder");
}

} // namespace
} // namespace game
