#pragma once
// Writing a picture as a PNG file (the package's icons, drawn by the game at build time).
#include <filesystem>

#include "engine/core/status.h"
#include "engine/render/pixel_image.h"

namespace engine {

class PngFile {
public:
    static Status Save(const PixelImage& image, const std::filesystem::path& file);
};

} // namespace engine
