/*
 * Writes a picture to disk by wrapping it in a temporary SDL surface for SDL_image, and reports a
 * failure as a Status with its reason.
 */
#include "engine/backend/sdl/png_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/backend/sdl/sdl_surface.h"

namespace engine {

Status PngFile::Save(const PixelImage& image, const std::filesystem::path& file) {
    if (image.IsEmpty()) return Status::Fail("cannot write \"" + file.string() + "\": the picture is empty");
    SDL_Surface* surface = SdlSurface::Wrap(image);
    if (!surface) return Status::Fail(std::string("cannot wrap the picture: ") + SDL_GetError());
    const int saved = IMG_SavePNG(surface, file.string().c_str());
    // Released before the result is examined, so success and failure both free it.
    SDL_FreeSurface(surface);
    if (saved != 0) return Status::Fail("cannot write \"" + file.string() + "\": " + IMG_GetError());
    return Status::Ok();
}

} // namespace engine
