/*
 * Checks how colour, bold and size markup becomes styled spans, plain text and character counts,
 * using tables of input and expected result. Parse turns well-formed tags into spans and leaves
 * other text as written, and VisibleCharacterCount and StripTags are held to the same reading of
 * what a tag is. ParseColor is tested alone, for accepted and refused forms.
 */
#include <gtest/gtest.h>

#include "engine/ui/rich_text.h"

using namespace engine;

namespace {

struct Expected {
    // Not explicit, so the tables can write a span as bare braces; an empty colour or size means
    // the markup set none.
    Expected(std::string t, std::optional<Color> c = std::nullopt, bool b = false, std::optional<int> s = std::nullopt)
        : text(std::move(t)), color(c), bold(b), size(s) {}
    std::string text;
    std::optional<Color> color;
    bool bold;
    std::optional<int> size;
};

const Color kBlack{0, 0, 0, 1};
const Color kGrey{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1};

TEST(RichText, ParsesTheColourMarkupIntoStyledSpans) {
    struct Case {
        const char* markup;
        std::vector<Expected> spans;
    };
    // An inner colour ends by restoring the outer one, as z shows, and an unclosed tag lasts to
    // the end. When an opening tag is refused, its closing tag has nothing to close, so both stay
    // visible.
    const std::vector<Case> cases = {
        {"plain", {{"plain"}}},
        {"<color=#000000>검은 옷</color>", {{"검은 옷", kBlack}}},
        {"a <color=#808080>grey</color> b", {{"a "}, {"grey", kGrey}, {" b"}}},
        {"<color=#FF000080>half</color>", {{"half", Color{1, 0, 0, 128 / 255.0f}}}},
        {"<color=red>x<color=#000000>y</color>z</color>", {{"x", Color{1, 0, 0, 1}}, {"y", kBlack}, {"z", Color{1, 0, 0, 1}}}},
        {"<b>bold</b> <size=40>big</size>", {{"bold", std::nullopt, true}, {" "}, {"big", std::nullopt, false, 40}}},
        {"<i>slanted</i>", {{"slanted"}}},
        {"<color=#000000>unclosed", {{"unclosed", kBlack}}},
        // Not markup: shown as written.
        {"a < b", {{"a < b"}}},
        {"</color>stray", {{"</color>stray"}}},
        {"<color=#12>bad</color>", {{"<color=#12>bad</color>"}}},
        {"<Name>", {{"<Name>"}}},
        {"<size=0>x</size>", {{"<size=0>x</size>"}}},
    };
    for (const Case& c : cases) {
        const std::vector<RichTextSpan> spans = RichText::Parse(c.markup);
        // Stops the test on a mismatch, since the loop indexes both lists by the same i.
        ASSERT_EQ(spans.size(), c.spans.size()) << c.markup;
        for (std::size_t i = 0; i < spans.size(); ++i) {
            EXPECT_EQ(spans[i].text, c.spans[i].text) << c.markup;
            EXPECT_EQ(spans[i].color, c.spans[i].color) << c.markup << " span " << i;
            EXPECT_EQ(spans[i].bold, c.spans[i].bold) << c.markup;
            EXPECT_EQ(spans[i].size, c.spans[i].size) << c.markup;
        }
    }
    EXPECT_EQ(RichText::Parse("<color=#000000>x</color>", false)[0].text, "<color=#000000>x</color>") << "rich text off";
}

TEST(RichText, TheVisibleCountSkipsTagsAndCountsCodePoints) {
    struct Case {
        const char* markup;
        int count;
        const char* plain;
    };
    // The count is of code points, not bytes: the Korean line has seven three-byte letters, a
    // space and a question mark, so 9 rather than 23. A line break counts as one.
    const Case cases[] = {
        {"", 0, ""},
        {"abc", 3, "abc"},
        {"<color=#000000>무기</color>를 버릴까요?", 9, "무기를 버릴까요?"},
        {"line\nbreak", 10, "line\nbreak"},
        {"<b><color=#808080>a</color></b>", 1, "a"},
        {"a < b", 5, "a < b"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RichText::VisibleCharacterCount(c.markup), c.count) << c.markup;
        EXPECT_EQ(RichText::StripTags(c.markup), c.plain) << c.markup;
    }
}

TEST(RichText, ColoursByHexAndName) {
    EXPECT_EQ(RichText::ParseColor("#000000"), kBlack);
    EXPECT_EQ(RichText::ParseColor("#fff"), (Color{1, 1, 1, 1}));
    EXPECT_EQ(RichText::ParseColor("#00FF0000"), (Color{0, 1, 0, 0}));
    EXPECT_EQ(RichText::ParseColor("white"), (Color{1, 1, 1, 1}));
    // Among the refused forms are wrong digit counts (5 or 7), letters outside A to F, an unknown
    // name, and hex without its #.
    for (const char* bad : {"", "#", "#12345", "#GGGGGG", "#1234567", "notacolour", "000000"})
        EXPECT_FALSE(RichText::ParseColor(bad).has_value()) << bad;
}

} // namespace
