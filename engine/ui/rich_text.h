#pragma once
// The colour markup of interface texts (the String table's colour templates use it):
//   <color=#RRGGBB>…</color>, <color=#RRGGBBAA>, <color=#RGB>, <color=red> (common names),
//   <b>…</b> (bold), <i>…</i> (accepted, drawn upright), <size=N>…</size>.
// Tags nest. A tag that is malformed or unknown, or a closing tag without its opening one, is
// shown as plain text; an unclosed tag runs to the end.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math_types.h"
#include "engine/render/draw_list.h"

namespace engine {

struct RichTextSpan {
    std::string text;                 // UTF-8, without tags
    std::optional<Color> color;       // nothing: the graphic's colour
    bool bold = false;
    std::optional<int> size;          // nothing: the text's font size
};

class RichText {
public:
    // Adjacent spans with the same style are merged; with `richText` false the whole text is
    // one plain span.
    static std::vector<RichTextSpan> Parse(std::string_view utf8, bool richText = true);
    // The text without its tags.
    static std::string StripTags(std::string_view utf8);
    // Code points outside tags (spaces and line breaks included): what a visible-character
    // limit counts.
    static int VisibleCharacterCount(std::string_view utf8);
    // "#RRGGBB", "#RRGGBBAA", "#RGB" or a common name ("red", "white", ...).
    static std::optional<Color> ParseColor(std::string_view text);
};

} // namespace engine
