#pragma once
// SDL_ttf fonts by pixel size and style, opened on demand: measures text for the layout and
// rasterises runs (white, the draw list's colours tint them).
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/backend/sdl/font_locator.h"
#include "engine/render/font_metrics.h"

struct _TTF_Font;
struct SDL_Surface;

namespace engine {

class SdlFonts final : public FontMetrics {
public:
    explicit SdlFonts(FontFiles files) : _files(std::move(files)) {}
    ~SdlFonts() override;
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    float MeasureWidth(std::string_view utf8, int pixelSize, FontStyle style) override;
    float LineHeight(int pixelSize, FontStyle style) override;
    // A new surface with the run in `rgb` (0xRRGGBB) on transparent; null when it cannot be drawn.
    SDL_Surface* Rasterise(const TextRun& run, std::uint32_t rgb);
    const FontFiles& Files() const { return _files; }

private:
    _TTF_Font* Font(int pixelSize, FontStyle style);

    FontFiles _files;
    std::map<std::pair<int, FontStyle>, _TTF_Font*> _fonts;
};

} // namespace engine
