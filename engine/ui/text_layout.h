#pragma once
// Lays out styled spans in a rectangle: line breaks at '\n', word wrapping (at spaces; a word
// wider than the line breaks between characters), horizontal and vertical alignment, overflow
// or truncation, and a visible-character limit. The result is a list of positioned runs.
#include <string>
#include <vector>

#include "engine/core/math_types.h"
#include "engine/render/font_metrics.h"
#include "engine/render/rect.h"
#include "engine/ui/rich_text.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextSettings {
    int fontSize = 14;
    FontStyle style = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1;
    // Only this many visible characters are laid out (negative: all).
    int maxVisibleCharacters = -1;
};

struct LaidOutRun {
    TextRun run;                     // text, pixel size, style
    std::optional<Color> color;      // nothing: the graphic's colour
    Rect rect;                       // in the layout rectangle's space, y up
};

struct TextLayoutResult {
    std::vector<LaidOutRun> runs;
    Vec2 preferredSize;              // the unwrapped text's size (all characters)
    int lineCount = 0;
};

class TextLayout {
public:
    static TextLayoutResult Layout(const std::vector<RichTextSpan>& spans, const TextSettings& settings,
                                   const Rect& rect, FontMetrics& fonts);
};

} // namespace engine
