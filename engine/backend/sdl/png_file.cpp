#include "engine/backend/sdl/png_file.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

Status PngFile::Save(const PixelImage& image, const std::filesystem::path& file) {
    if (image.IsEmpty()) return Status::Fail("cannot write \"" + file.string() + "\": the picture is empty");
    // SDL only reads the pixels; the cast is its C signature.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(image.Data()), image.Width(), image.Height(), 32,
                                                              image.Pitch(), SDL_PIXELFORMAT_RGBA32);
    if (!surface) return Status::Fail(std::string("cannot wrap the picture: ") + SDL_GetError());
    const int saved = IMG_SavePNG(surface, file.string().c_str());
    SDL_FreeSurface(surface);
    if (saved != 0) return Status::Fail("cannot write \"" + file.string() + "\": " + IMG_GetError());
    return Status::Ok();
}

} // namespace engine
