#pragma once
// The platform side of drawing. The SDL backend implements it; an Android backend can replace
// it. Nothing else in the engine or the game sees the platform's graphics API.
#include <filesystem>

#include "engine/core/status.h"
#include "engine/render/draw_list.h"
#include "engine/render/font_metrics.h"
#include "engine/render/pixel_image.h"

namespace engine {

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual FontMetrics& Fonts() = 0;
    // Draws the list into the logical screen (720 x 1280), replacing the last frame.
    virtual void Render(const DrawList& list) = 0;
    // Makes what drawing the list will need (textures, text runs, pictures), drawing nothing: a
    // scene's load calls it before its one draw, so its first frames make none of it.
    virtual void Prepare(const DrawList& list) { static_cast<void>(list); }
    // Shows the logical screen in the window, scaled and letterboxed (headless: nothing).
    virtual void Present() = 0;
    // The logical screen as last rendered.
    virtual Result<PixelImage> ReadPixels() = 0;
    virtual Status SaveScreenshot(const std::filesystem::path& pngFile) = 0;
};

} // namespace engine
