#pragma once
// A software screen of its own for tests: a 720 x 1280 surface, SDL's software renderer on it
// and the SDL render backend, drawing in parts or every list whole.
#include <SDL.h>

#include <memory>

#include "engine/backend/sdl/font_locator.h"
#include "engine/backend/sdl/sdl_fonts.h"
#include "engine/backend/sdl/sdl_render_backend.h"
#include "engine/render/screen.h"

namespace engine::testing {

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
