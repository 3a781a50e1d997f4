/*
 * Opens faces through SDL_ttf on first use and keeps them until destruction. Measuring and drawing
 * both go through Font, so a run is laid out and rasterised with the same handle. The object must
 * be destroyed before TTF_Quit, as its destructor still closes fonts.
 */
#include "engine/backend/sdl/sdl_fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <string>

#include "engine/core/log.h"

namespace engine {

SdlFonts::~SdlFonts() {
    for (auto& [key, font] : _fonts)
        if (font) TTF_CloseFont(font);
}

TTF_Font* SdlFonts::Font(int pixelSize, FontStyle style) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    const auto key = std::make_pair(pixelSize, style);
    // Failed opens are cached as null too, so a bad file is tried and logged once per size and
    // style.
    if (auto it = _fonts.find(key); it != _fonts.end()) return it->second;
    const auto& file = style == FontStyle::Bold ? _files.bold : _files.regular;
    TTF_Font* font = TTF_OpenFont(file.string().c_str(), pixelSize);
    if (!font) Log::Error("cannot open font \"" + file.string() + "\": " + TTF_GetError());
    else if (style == FontStyle::Bold && _files.bold == _files.regular) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    _fonts.emplace(key, font);
    return font;
}

float SdlFonts::MeasureWidth(std::string_view utf8, int pixelSize, FontStyle style) {
    TTF_Font* font = Font(pixelSize, style);
    if (!font || utf8.empty()) return 0;
    int width = 0, height = 0;
    // The view need not end in a zero byte, which SDL_ttf requires, hence the copy.
    const std::string text(utf8);
    if (TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) return 0;
    return static_cast<float>(width);
}

float SdlFonts::LineHeight(int pixelSize, FontStyle style) {
    TTF_Font* font = Font(pixelSize, style);
    // Without a font the pixel size stands in, so lines still get a height.
    return font ? static_cast<float>(TTF_FontHeight(font)) : static_cast<float>(pixelSize);
}

SDL_Surface* SdlFonts::Rasterise(const TextRun& run, std::uint32_t rgb) {
    TTF_Font* font = Font(run.pixelSize, run.style);
    if (!font || run.utf8.empty()) return nullptr;
    // The casts keep the low byte: 0xFF8040 becomes 255, 128, 64.
    const SDL_Color colour{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb), 255};
    return TTF_RenderUTF8_Blended(font, run.utf8.c_str(), colour);
}

} // namespace engine
