/*
 * Breaks styled spans into lines and places them in a rectangle, giving positioned runs, a line
 * count and a preferred size. Builder works in three steps that depend on their order: Tokenize
 * cuts the text into words, spaces and line breaks and measures them, BreakLines fills lines from
 * these tokens, and Place aligns the lines and leaves out what must not show. Code points are
 * numbered through all spans, so the visible-character limit works across style changes. The y
 * axis points up, so lines run from the top towards smaller y.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/utf8.h"

namespace engine {

namespace {

// A piece of one span's text: bytes [begin, end) of spans[span].text.
struct Fragment {
    int span;
    std::size_t begin, end;
    // Counted from the start of the whole text, not of the span.
    int firstCodePoint;
    int codePoints;
};

// A word may hold fragments of several spans: "re<b>d</b>" is one word with two fragments, so a
// style change gives no chance to break the line.
struct Token {
    enum class Kind { Word, Space, Newline };
    Kind kind;
    std::vector<Fragment> fragments;
    float width = 0;
};

// A stretch of one line that comes from a single span and is drawn as one run; x is measured from
// the line's left end.
struct Piece {
    int span;
    std::string text;
    int firstCodePoint;
    int codePoints;
    float x = 0, width = 0;
};

struct Line {
    std::vector<Piece> pieces;
    float width = 0;
    float height = 0;
};

// Keeps references to its arguments, so they must outlive Run.
class Builder {
public:
    Builder(const std::vector<RichTextSpan>& spans, const TextSettings& settings, const Rect& rect, FontMetrics& fonts)
        : _spans(spans), _settings(settings), _rect(rect), _fonts(fonts) {}

    TextLayoutResult Run() {
        Tokenize();
        BreakLines();
        return Place();
    }

private:
    int SizeOf(int span) const { return _spans[static_cast<std::size_t>(span)].size.value_or(_settings.fontSize); }
    // Bold markup replaces the style from the settings; it is not combined with it.
    FontStyle StyleOf(int span) const { return _spans[static_cast<std::size_t>(span)].bold ? FontStyle::Bold : _settings.style; }
    std::string_view TextOf(const Fragment& f) const {
        return std::string_view(_spans[static_cast<std::size_t>(f.span)].text).substr(f.begin, f.end - f.begin);
    }
    float Measure(int span, std::string_view text) { return _fonts.MeasureWidth(text, SizeOf(span), StyleOf(span)); }
    bool Wraps() const { return _settings.horizontalOverflow == HorizontalWrapMode::Wrap; }

    void Tokenize() {
        int codePoint = 0;
        for (int s = 0; s < static_cast<int>(_spans.size()); ++s) {
            const std::string& text = _spans[static_cast<std::size_t>(s)].text;
            for (std::size_t at = 0; at < text.size();) {
                const std::size_t length = Utf8::SequenceLength(text, at);
                const char c = text[at];
                const Token::Kind kind = c == '\n' ? Token::Kind::Newline : (c == ' ' || c == '\t') ? Token::Kind::Space : Token::Kind::Word;
                // Line breaks never join, so two in a row leave an empty line between them. Words
                // and spaces join even across spans.
                const bool joins = kind != Token::Kind::Newline && !_tokens.empty() && _tokens.back().kind == kind;
                if (!joins) _tokens.push_back({kind, {}, 0});
                auto& fragments = _tokens.back().fragments;
                if (!fragments.empty() && fragments.back().span == s && fragments.back().end == at) {
                    fragments.back().end = at + length;
                    ++fragments.back().codePoints;
                } else {
                    fragments.push_back({s, at, at + length, codePoint, 1});
                }
                at += length;
                ++codePoint;
            }
        }
        // The preferred width ignores wrapping: it is the widest line between explicit line
        // breaks.
        float hardLineWidth = 0;
        int hardLines = 1;
        for (Token& token : _tokens) {
            if (token.kind == Token::Kind::Newline) {
                _preferred.x = std::max(_preferred.x, hardLineWidth);
                hardLineWidth = 0;
                ++hardLines;
                continue;
            }
            for (const Fragment& f : token.fragments) token.width += Measure(f.span, TextOf(f));
            hardLineWidth += token.width;
        }
        // The last line has no line break after it, so it is compared here.
        _preferred.x = std::max(_preferred.x, hardLineWidth);
        // The line count starts at 1, so even an empty text asks for the height of one line.
        _preferred.y = static_cast<float>(hardLines) * _fonts.LineHeight(_settings.fontSize, _settings.style) * _settings.lineSpacing;
    }

    void Append(const Fragment& f) {
        auto& pieces = _lines.back().pieces;
        // Neighbouring fragments of one span are joined again, so that words and the spaces
        // between them are measured and drawn together.
        if (!pieces.empty() && pieces.back().span == f.span && pieces.back().firstCodePoint + pieces.back().codePoints == f.firstCodePoint) {
            pieces.back().text += TextOf(f);
            pieces.back().codePoints += f.codePoints;
        } else {
            pieces.push_back({f.span, std::string(TextOf(f)), f.firstCodePoint, f.codePoints});
        }
    }

    void NewLine() {
        _lines.emplace_back();
        _lineWidth = 0;
    }

    // A word wider than a whole line: as many code points per line as fit (at least one).
    void PlaceBrokenWord(const Token& word) {
        for (const Fragment& f : word.fragments) {
            const std::string_view text = TextOf(f);
            std::size_t at = 0;
            int index = 0;
            while (at < text.size()) {
                const std::size_t length = Utf8::SequenceLength(text, at);
                const float width = Measure(f.span, text.substr(at, length));
                // A line that is still empty takes the code point whatever its width, so the loop
                // always moves on. With a width of 25 and letters of 10, a word of five letters
                // breaks into 2, 2 and 1.
                if (_lineWidth > 0 && _lineWidth + width > _rect.width) NewLine();
                Append({f.span, f.begin + at, f.begin + at + length, f.firstCodePoint + index, 1});
                _lineWidth += width;
                at += length;
                ++index;
            }
        }
    }

    void BreakLines() {
        NewLine();
        // Spaces wait here until the next word shows whether they stay on the line. Those before a
        // line break or at the end of the text are therefore never placed.
        std::vector<const Token*> pendingSpaces;
        for (const Token& token : _tokens) {
            switch (token.kind) {
            case Token::Kind::Newline:
                pendingSpaces.clear();
                NewLine();
                break;
            case Token::Kind::Space: pendingSpaces.push_back(&token); break;
            case Token::Kind::Word: {
                float spaces = 0;
                for (const Token* s : pendingSpaces) spaces += s->width;
                // Spaces that open a line find no pieces yet, so they cause no break and stay as
                // an indent.
                const bool lineHasText = !_lines.back().pieces.empty();
                // On a line of 60 with a space of 5, a word of 40 needs 105 and moves on if the
                // width is 100. The small margin absorbs rounding in the summed widths.
                if (Wraps() && lineHasText && _lineWidth + spaces + token.width > _rect.width + 0.01f) {
                    NewLine(); // the spaces at the break are dropped
                } else {
                    for (const Token* s : pendingSpaces)
                        for (const Fragment& f : s->fragments) Append(f);
                    _lineWidth += spaces;
                }
                pendingSpaces.clear();
                // Tested after the possible new line, so a word is split only when moving it down
                // was not enough or not possible.
                if (Wraps() && _lineWidth + token.width > _rect.width + 0.01f) {
                    PlaceBrokenWord(token);
                } else {
                    for (const Fragment& f : token.fragments) Append(f);
                    _lineWidth += token.width;
                }
                break;
            }
            }
        }
    }

    TextLayoutResult Place() {
        const float defaultHeight = _fonts.LineHeight(_settings.fontSize, _settings.style);
        for (Line& line : _lines) {
            // An empty line has no pieces to take a height from, so it gets that of the default
            // font.
            line.height = line.pieces.empty() ? defaultHeight : 0;
            float x = 0;
            for (Piece& piece : line.pieces) {
                piece.x = x;
                // The joined text is measured anew; the token widths served only to choose the
                // breaks.
                piece.width = Measure(piece.span, piece.text);
                x += piece.width;
                line.height = std::max(line.height, _fonts.LineHeight(SizeOf(piece.span), StyleOf(piece.span)));
            }
            line.width = x;
        }

        // Lines that fit (truncation keeps the first line always).
        std::size_t shown = _lines.size();
        float total = 0;
        for (std::size_t i = 0; i < _lines.size(); ++i) {
            const float advance = _lines[i].height * _settings.lineSpacing;
            // With a height of 50 and lines that advance by 20, the third would reach 60, so two
            // are shown.
            if (_settings.verticalOverflow == VerticalWrapMode::Truncate && i > 0 && total + advance > _rect.height + 0.5f) {
                shown = i;
                break;
            }
            total += advance;
        }

        // The enum's values must run row by row from the top, left to right in each row: value 5
        // is row 1, column 2, the middle right.
        const int column = static_cast<int>(_settings.alignment) % 3;
        const int row = static_cast<int>(_settings.alignment) / 3;
        float top = _rect.y + _rect.height;
        // In a rectangle from 0 to 100, lines totalling 40 start at 50 + 20 = 70 and end at 30.
        if (row == 1) top = _rect.y + _rect.height * 0.5f + total * 0.5f;
        if (row == 2) top = _rect.y + total;

        TextLayoutResult result;
        result.preferredSize = _preferred;
        // Counts the lines left after truncation, even those that the character limit keeps empty.
        result.lineCount = static_cast<int>(shown);
        const int limit = _settings.maxVisibleCharacters;
        for (std::size_t i = 0; i < shown; ++i) {
            const Line& line = _lines[i];
            const float bottom = top - line.height;
            float left = _rect.x;
            // line.width covers the full line, not just the visible part, so text revealed bit by
            // bit does not shift.
            if (column == 1) left = _rect.x + (_rect.width - line.width) * 0.5f;
            if (column == 2) left = _rect.x + _rect.width - line.width;
            for (const Piece& piece : line.pieces) {
                if (limit >= 0 && piece.firstCodePoint >= limit) continue;
                std::string text = piece.text;
                float width = piece.width;
                // The limit falls inside this piece: with a limit of 5, a piece that starts at 3
                // and has four code points keeps 5 - 3 = 2.
                if (limit >= 0 && piece.firstCodePoint + piece.codePoints > limit) {
                    text.resize(Utf8::OffsetOfCodePoint(text, limit - piece.firstCodePoint));
                    width = Measure(piece.span, text);
                }
                // Blank pieces draw nothing, and the positions after them already include their
                // width.
                if (text.find_first_not_of(" \t") == std::string::npos) continue;
                const float height = _fonts.LineHeight(SizeOf(piece.span), StyleOf(piece.span));
                // Positions are rounded to whole units. Pieces of different sizes share the line's
                // bottom edge.
                LaidOutRun run{{std::move(text), SizeOf(piece.span), StyleOf(piece.span)},
                               _spans[static_cast<std::size_t>(piece.span)].color,
                               {std::round(left + piece.x), std::round(bottom), width, height}};
                result.runs.push_back(std::move(run));
            }
            // Spacing stretches the step to the next line, not the line itself, and matches the
            // advance summed into total.
            top -= line.height * _settings.lineSpacing;
        }
        return result;
    }

    const std::vector<RichTextSpan>& _spans;
    const TextSettings& _settings;
    const Rect& _rect;
    FontMetrics& _fonts;
    std::vector<Token> _tokens;
    std::vector<Line> _lines;
    float _lineWidth = 0;
    Vec2 _preferred;
};

} // namespace

TextLayoutResult TextLayout::Layout(const std::vector<RichTextSpan>& spans, const TextSettings& settings, const Rect& rect,
                                    FontMetrics& fonts) {
    return Builder(spans, settings, rect, fonts).Run();
}

} // namespace engine
