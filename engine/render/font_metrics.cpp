/*
 * Measures text by arithmetic alone, stepping one UTF-8 sequence at a time so that a multi-byte
 * character counts once; an empty run is 0 wide.
 */
#include "engine/render/font_metrics.h"

#include "engine/render/utf8.h"

namespace engine {

float FixedWidthFontMetrics::MeasureWidth(std::string_view utf8, int pixelSize, FontStyle) {
    float width = 0;
    for (std::size_t at = 0; at < utf8.size(); at += Utf8::SequenceLength(utf8, at))
        width += (utf8[at] == ' ' ? 0.25f : 0.5f) * static_cast<float>(pixelSize);
    return width;
}

float FixedWidthFontMetrics::LineHeight(int pixelSize, FontStyle) { return 1.2f * static_cast<float>(pixelSize); }

} // namespace engine
