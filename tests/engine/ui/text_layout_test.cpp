/*
 * Lays out parsed markup in a box with fixed-width metrics and checks line breaks, run positions
 * and sizes against sums done by hand. Lay parses the markup and passes the fixture's settings as
 * they stand at that call, so a test changes a setting and lays out again; a change stays in force
 * for the rest of that test. In the result rects y goes up, so the first line has the highest y.
 */
#include <gtest/gtest.h>

#include "engine/ui/text_layout.h"

using namespace engine;

namespace {

// Fixed-width metrics: size 10 gives 5 units per character, 2.5 per space, 12 per line.
struct TextLayouts : ::testing::Test {
    FixedWidthFontMetrics fonts;
    TextSettings settings;
    TextLayouts() { settings.fontSize = 10; }

    TextLayoutResult Lay(std::string_view markup, Rect rect) {
        return TextLayout::Layout(RichText::Parse(markup), settings, rect, fonts);
    }
    static std::vector<std::string> Texts(const TextLayoutResult& r) {
        std::vector<std::string> texts;
        for (const auto& run : r.runs) texts.push_back(run.run.utf8);
        return texts;
    }
};

TEST_F(TextLayouts, WrapsAtSpacesBreaksLongWordsAndHonoursLineBreaks) {
    // 50 units wide: ten characters a line.
    const Rect box{0, 0, 50, 100};
    // "hello brave" is ten letters and a space, 52.5 units, just too wide; "brave new" is 42.5 and
    // fits. The space at a break is dropped.
    EXPECT_EQ(Texts(Lay("hello brave new world", box)), (std::vector<std::string>{"hello", "brave new", "world"}));
    EXPECT_EQ(Texts(Lay("abcdefghijklmno", box)), (std::vector<std::string>{"abcdefghij", "klmno"})) << "a word longer than a line";
    EXPECT_EQ(Texts(Lay("ab\ncd\n\nef", box)), (std::vector<std::string>{"ab", "cd", "ef"}));
    EXPECT_EQ(Lay("ab\ncd\n\nef", box).lineCount, 4) << "the empty line counts";
    EXPECT_EQ(Texts(Lay("가나다라마 바사아자차", box)), (std::vector<std::string>{"가나다라마", "바사아자차"})) << "Korean counts code points";

    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_EQ(Texts(Lay("hello brave new world", box)), (std::vector<std::string>{"hello brave new world"}));
}

TEST_F(TextLayouts, LinesStackDownFromTheTopAndAlign) {
    const Rect box{0, 0, 100, 60};
    settings.alignment = TextAnchor::UpperLeft;
    TextLayoutResult r = Lay("ab\ncdef", box);
    ASSERT_EQ(r.runs.size(), 2u);
    EXPECT_EQ(r.runs[0].rect, (Rect{0, 48, 10, 12}));
    EXPECT_EQ(r.runs[1].rect, (Rect{0, 36, 20, 12}));

    settings.alignment = TextAnchor::MiddleCenter;
    r = Lay("ab\ncdef", box);
    // The block is 24 high, so it sits from 18 to 42 in the box of 60, while x is worked out per
    // line: (100 - 10) / 2 = 45 and (100 - 20) / 2 = 40.
    EXPECT_EQ(r.runs[0].rect, (Rect{45, 30, 10, 12}));
    EXPECT_EQ(r.runs[1].rect, (Rect{40, 18, 20, 12}));

    settings.alignment = TextAnchor::LowerRight;
    r = Lay("ab\ncdef", box);
    EXPECT_EQ(r.runs[1].rect, (Rect{80, 0, 20, 12}));

    settings.alignment = TextAnchor::UpperLeft;
    settings.lineSpacing = 2;
    // The first line keeps y 48 and the second moves down by 2 * 12.
    EXPECT_EQ(Lay("ab\ncd", box).runs[1].rect.y, 24) << "line spacing scales the advance";
}

TEST_F(TextLayouts, TruncationDropsLinesThatDoNotFitButKeepsTheFirst) {
    // Two lines need 24 of the 30 units; a third would need 36.
    EXPECT_EQ(Lay("a\nb\nc\nd", {0, 0, 100, 30}).lineCount, 2);
    EXPECT_EQ(Lay("a\nb", {0, 0, 100, 5}).lineCount, 1) << "a box lower than a line still shows one";
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_EQ(Lay("a\nb\nc\nd", {0, 0, 100, 30}).lineCount, 4);
}

TEST_F(TextLayouts, StylesSplitRunsAndTheVisibleLimitKeepsEveryCharacterInPlace) {
    const Rect box{0, 0, 40, 100};
    // "go grey" takes 32.5 of the 40 units and " now" would bring it to 50, so "now" wraps.
    TextLayoutResult full = Lay("go <color=#808080>grey</color> now", box);
    ASSERT_EQ(Texts(full), (std::vector<std::string>{"go ", "grey", "now"}));
    EXPECT_EQ(full.runs[1].color, (Color{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}));
    EXPECT_FALSE(full.runs[0].color.has_value());
    EXPECT_EQ(full.runs[1].rect.x, 13) << "after \"go \" (12.5 units, rounded)";

    // The typewriter shows "go gr": the runs shown keep their places, so nothing jumps.
    settings.maxVisibleCharacters = 5;
    TextLayoutResult typed = Lay("go <color=#808080>grey</color> now", box);
    ASSERT_EQ(Texts(typed), (std::vector<std::string>{"go ", "gr"}));
    EXPECT_EQ(typed.runs[1].rect.x, full.runs[1].rect.x);
    EXPECT_EQ(typed.runs[1].rect.width, 10);

    settings.maxVisibleCharacters = 0;
    EXPECT_TRUE(Lay("go", box).runs.empty());

    // Centred lines keep the position of the whole line while typing.
    settings.alignment = TextAnchor::UpperCenter;
    settings.maxVisibleCharacters = 1;
    // Centring the one visible letter by itself would put it at 17.5 before rounding.
    const TextLayoutResult centred = Lay("abcd", box);
    EXPECT_EQ(centred.runs[0].rect.x, 10) << "(40 - 20) / 2";
    EXPECT_EQ(Lay("<size=20>A</size>b", box).runs[0].run.pixelSize, 20);
}

TEST_F(TextLayouts, PreferredSizeIsTheUnwrappedText) {
    // The box would wrap and cut this text, but the preferred size is that of the two written
    // lines: 8 * 5 + 2.5 wide and 2 * 12 high.
    const TextLayoutResult r = Lay("abcd efgh\nij", {0, 0, 20, 10});
    EXPECT_EQ(r.preferredSize, (Vec2{42.5f, 24}));
}

} // namespace
