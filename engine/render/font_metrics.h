#pragma once
// Text measurement: the backend's fonts answer it; text layout uses nothing else, so it stays
// platform-neutral (and testable with FixedWidthFontMetrics).
#include <string_view>

#include "engine/render/draw_list.h"

namespace engine {

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    // Width in pixels of a single-line UTF-8 run as the backend will rasterise it.
    virtual float MeasureWidth(std::string_view utf8, int pixelSize, FontStyle style) = 0;
    // Height of one line (the rasterised run's height) at that size.
    virtual float LineHeight(int pixelSize, FontStyle style) = 0;
};

// Every code point is 0.5 x size wide (a space 0.25 x), a line 1.2 x size high: the metrics
// used when no backend draws (headless logic runs and tests).
class FixedWidthFontMetrics final : public FontMetrics {
public:
    float MeasureWidth(std::string_view utf8, int pixelSize, FontStyle style) override;
    float LineHeight(int pixelSize, FontStyle style) override;
};

} // namespace engine
