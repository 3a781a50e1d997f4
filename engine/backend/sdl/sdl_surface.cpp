#include "engine/backend/sdl/sdl_surface.h"

#include <SDL.h>

namespace engine {

SDL_Surface* SdlSurface::Wrap(const PixelImage& image) {
    // SDL only reads the pixels; the cast is its C signature.
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(image.Data()), image.Width(), image.Height(), 32, image.Pitch(),
                                              SDL_PIXELFORMAT_RGBA32);
}

} // namespace engine
