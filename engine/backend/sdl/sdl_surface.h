#pragma once
// An SDL surface over a picture's pixels (no copy): for textures, the window icon and PNG files.
#include "engine/render/pixel_image.h"

struct SDL_Surface;

namespace engine {

class SdlSurface {
public:
    // The caller frees it with SDL_FreeSurface while `image` is still alive; null on failure.
    static SDL_Surface* Wrap(const PixelImage& image);
};

} // namespace engine
