/*
 * Turns marked-up text into styled spans, plain text or a count of visible characters. ReadTag
 * recognises a single tag; Walk goes through the text once, keeps track of the open styles and
 * hands out each stretch of text between applied tags. The public functions built on Walk differ
 * only in what they do with those stretches, so they agree on what is a tag and what is text.
 * ParseColor also reads the values of colour tags.
 */
#include "engine/ui/rich_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "engine/render/utf8.h"

namespace engine {

namespace {

enum class TagKind { Color, Bold, Italic, Size };

// ReadTag sets color on each opening colour tag and size on each opening size tag; Walk
// dereferences them without a check and relies on this.
struct Tag {
    TagKind kind = TagKind::Bold;
    bool closing = false;
    std::optional<Color> color;
    std::optional<int> size;
    std::size_t length = 0; // bytes, '<' to '>'
};

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// The tag that starts at text[at] ('<'), or nothing when it is not one we know.
std::optional<Tag> ReadTag(std::string_view text, std::size_t at) {
    // The first '>' ends the tag, even one inside quotes.
    const std::size_t close = text.find('>', at);
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view body = text.substr(at + 1, close - at - 1);
    Tag tag;
    tag.kind = TagKind::Bold;
    tag.length = close - at + 1;
    if (body.starts_with('/')) {
        tag.closing = true;
        body.remove_prefix(1);
        // Closing names must match exactly, so "</b >" stays text.
        if (body == "color") tag.kind = TagKind::Color;
        else if (body == "b") tag.kind = TagKind::Bold;
        else if (body == "i") tag.kind = TagKind::Italic;
        else if (body == "size") tag.kind = TagKind::Size;
        else return std::nullopt;
        return tag;
    }
    if (body == "b") return tag;
    if (body == "i") {
        tag.kind = TagKind::Italic;
        return tag;
    }
    auto value = [&](std::string_view name) -> std::optional<std::string_view> {
        // The '=' must follow the name directly: "color =red" and "colors=red" are both refused.
        if (!body.starts_with(name) || body.size() <= name.size() || body[name.size()] != '=') return std::nullopt;
        std::string_view v = body.substr(name.size() + 1);
        // Quotes are taken off only as a matching pair, single or double.
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
        return v;
    };
    if (auto v = value("color")) {
        tag.kind = TagKind::Color;
        tag.color = RichText::ParseColor(*v);
        if (!tag.color) return std::nullopt;
        return tag;
    }
    if (auto v = value("size")) {
        int size = 0;
        const auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), size);
        // The number must fill the whole value and be positive, so "12px", "0" and numbers too
        // large for int leave the tag as text.
        if (ec != std::errc() || end != v->data() + v->size() || size <= 0) return std::nullopt;
        tag.kind = TagKind::Size;
        tag.size = size;
        return tag;
    }
    return std::nullopt;
}

// Colours and sizes are stacks because closing a tag brings back the enclosing value. Bold and
// italic only need a depth.
struct Style {
    std::vector<Color> colors;
    int bold = 0;
    int italic = 0;
    std::vector<int> sizes;
};

// Calls text(piece, style) for every run of shown text and skips the tags.
template <typename OnText>
void Walk(std::string_view utf8, OnText&& onText) {
    Style style;
    // Start of the text not handed out yet; everything from here to the current position has one
    // style.
    std::size_t runStart = 0;
    auto flush = [&](std::size_t end) {
        if (end > runStart) onText(utf8.substr(runStart, end - runStart), style);
    };
    // Stepping by bytes works in UTF-8, since no byte of a multi-byte sequence equals '<'.
    for (std::size_t at = 0; at < utf8.size();) {
        if (utf8[at] != '<') {
            ++at;
            continue;
        }
        const std::optional<Tag> tag = ReadTag(utf8, at);
        bool applied = tag.has_value();
        if (tag && tag->closing) {
            // A closing tag without its opening one is text.
            switch (tag->kind) {
            case TagKind::Color: applied = !style.colors.empty(); break;
            case TagKind::Bold: applied = style.bold > 0; break;
            case TagKind::Italic: applied = style.italic > 0; break;
            case TagKind::Size: applied = !style.sizes.empty(); break;
            }
        }
        if (!applied) {
            // Only the '<' itself is passed, because a real tag may begin inside the refused one:
            // "<<b>" shows one '<' and then turns bold on.
            ++at;
            continue;
        }
        // The pending text belongs to the old style, so it goes out before the style changes.
        flush(at);
        switch (tag->kind) {
        case TagKind::Color:
            if (tag->closing) style.colors.pop_back();
            else style.colors.push_back(*tag->color);
            break;
        // The check above lets a closing tag through only at a depth over zero, so the count
        // cannot go negative.
        case TagKind::Bold: style.bold += tag->closing ? -1 : 1; break;
        case TagKind::Italic: style.italic += tag->closing ? -1 : 1; break;
        case TagKind::Size:
            if (tag->closing) style.sizes.pop_back();
            else style.sizes.push_back(*tag->size);
            break;
        }
        at += tag->length;
        runStart = at;
    }
    flush(utf8.size());
}

} // namespace

std::vector<RichTextSpan> RichText::Parse(std::string_view utf8, bool richText) {
    std::vector<RichTextSpan> spans;
    if (!richText) {
        if (!utf8.empty()) spans.push_back({std::string(utf8), std::nullopt, false, std::nullopt});
        return spans;
    }
    Walk(utf8, [&](std::string_view piece, const Style& style) {
        RichTextSpan span{std::string(piece), std::nullopt, style.bold > 0, std::nullopt};
        if (!style.colors.empty()) span.color = style.colors.back();
        if (!style.sizes.empty()) span.size = style.sizes.back();
        // Italic is not part of a span, so "a<i>b</i>c" arrives as three pieces and ends as one
        // span "abc".
        if (!spans.empty() && spans.back().color == span.color && spans.back().bold == span.bold && spans.back().size == span.size)
            spans.back().text += span.text;
        else
            spans.push_back(std::move(span));
    });
    return spans;
}

std::string RichText::StripTags(std::string_view utf8) {
    std::string plain;
    Walk(utf8, [&](std::string_view piece, const Style&) { plain += piece; });
    return plain;
}

int RichText::VisibleCharacterCount(std::string_view utf8) {
    int count = 0;
    // Pieces are cut only at the ASCII characters of tags, so no code point is split between two
    // pieces and the sum is exact.
    Walk(utf8, [&](std::string_view piece, const Style&) { count += Utf8::CountCodePoints(piece); });
    return count;
}

std::optional<Color> RichText::ParseColor(std::string_view text) {
    static constexpr std::array<std::pair<std::string_view, Color>, 14> kNames{{
        {"black", {0, 0, 0, 1}},       {"white", {1, 1, 1, 1}},          {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},    {"lime", {0, 1, 0, 1}},           {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 1, 0, 1}},      {"cyan", {0, 1, 1, 1}},           {"magenta", {1, 0, 1, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"orange", {1, 0.647f, 0, 1}},
        {"purple", {0.5f, 0, 0.5f, 1}}, {"brown", {0.647f, 0.165f, 0.165f, 1}},
    }};
    if (!text.starts_with('#')) {
        // Names are compared exactly: "red" is found, "Red" is not.
        for (const auto& [name, colour] : kNames)
            if (name == text) return colour;
        return std::nullopt;
    }
    text.remove_prefix(1);
    std::array<int, 8> digits{};
    // The length check also keeps the loop below within the eight entries of digits.
    if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto d = HexDigit(text[i]);
        if (!d) return std::nullopt;
        digits[i] = *d;
    }
    auto channel = [&](std::size_t i) {
        // A single digit stands for itself doubled, hence 17: "#f80" gives 255, 136 and 0. A pair
        // such as "80" gives 8 * 16 + 0 = 128.
        return text.size() == 3 ? static_cast<float>(digits[i] * 17) / 255.0f
                                : static_cast<float>(digits[2 * i] * 16 + digits[2 * i + 1]) / 255.0f;
    };
    // Only the eight-digit form carries an alpha; the others are opaque.
    return Color{channel(0), channel(1), channel(2), text.size() == 8 ? channel(3) : 1.0f};
}

} // namespace engine
