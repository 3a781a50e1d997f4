#pragma once
// A software screen of its own for tests: a 720 x 1280 surface, SDL's software renderer on it
// and the SDL render backend, drawing in parts or every list whole.
#include <SDL.h>

#include <algorithm>
#include <memory>

#include "engine/backend/sdl/font_locator.h"
#include "engine/backend/sdl/sdl_fonts.h"
#include "engine/backend/sdl/sdl_render_backend.h"
#include "engine/render/screen.h"

namespace engine::testing {

// Colours and alpha that change from pixel to pixel, so any other sampling or blend shows;
// translucent pictures have runs of clear and of opaque pixels too, as glyphs and icons do.
inline SpritePtr PatternSprite(int width, int height, bool opaque) {
    PixelImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int alpha = std::clamp((x * 7 + y * 3) % 300 - 30, 0, 255);
            image.Set(x, y, {static_cast<std::uint8_t>(x * 37 + y * 11), static_cast<std::uint8_t>(x * 5 + y * 29), static_cast<std::uint8_t>((x ^ y) * 13),
                             static_cast<std::uint8_t>(opaque ? 255 : alpha)});
        }
    return std::make_shared<const Sprite>(opaque ? "Test/opaque" : "Test/translucent", SpriteArt{std::move(image), 100, {0.5f, 0.5f}, {}}, false);
}

// Pixels in which the two screens differ; -1 when either cannot be read.
inline int DifferingPixels(SdlRenderBackend& one, SdlRenderBackend& other) {
    Result<PixelImage> a = one.ReadPixels(), b = other.ReadPixels();
    if (!a || !b) return -1;
    int differing = 0;
    for (int y = 0; y < a.Value().Height(); ++y)
        for (int x = 0; x < a.Value().Width(); ++x) differing += !(a.Value().At(x, y) == b.Value().At(x, y));
    return differing;
}

class SoftwareScreen {
public:
    explicit SoftwareScreen(bool partial) {
        _surface = SDL_CreateRGBSurfaceWithFormat(0, Screen::Width(), Screen::Height(), 32, SDL_PIXELFORMAT_ARGB8888);
        _renderer = _surface ? SDL_CreateSoftwareRenderer(_surface) : nullptr;
        Result<FontFiles> fonts = FontLocator::Locate(std::nullopt, std::nullopt);
        if (!_renderer || !fonts) return;
        _backend = std::make_unique<SdlRenderBackend>(_renderer, nullptr, std::make_unique<SdlFonts>(fonts.Value()), _surface);
        _backend->SetPartialRedraw(partial);
    }
    ~SoftwareScreen() {
        _backend.reset();
        if (_renderer) SDL_DestroyRenderer(_renderer);
        if (_surface) SDL_FreeSurface(_surface);
    }
    SoftwareScreen(const SoftwareScreen&) = delete;
    SoftwareScreen& operator=(const SoftwareScreen&) = delete;

    // Null when the screen could not be made.
    SdlRenderBackend* Backend() { return _backend.get(); }

private:
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<SdlRenderBackend> _backend;
};

} // namespace engine::testing
