#pragma once
// A sprite: a picture loaded by resource path, with how it maps to world units and where its
// pivot and nine-slice borders are.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/math_types.h"
#include "engine/render/pixel_image.h"

namespace engine {

// Nine-slice borders in image pixels (left, bottom, right, top), as sliced images use them.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    constexpr bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

// What a generator returns for a path.
struct SpriteArt {
    PixelImage image;
    float pixelsPerUnit = 100;   // image pixels per world unit (sprite renderers)
    Vec2 pivot{0.5f, 0.5f};      // normalised, from the bottom-left corner
    SpriteBorder border;
};

class Sprite {
public:
    Sprite(std::string path, SpriteArt art, bool placeholder);

    const std::string& Path() const { return _path; }
    const PixelImage& Image() const { return _art.image; }
    Vec2 PixelSize() const { return {float(_art.image.Width()), float(_art.image.Height())}; }
    float PixelsPerUnit() const { return _art.pixelsPerUnit; }
    Vec2 Pivot() const { return _art.pivot; }
    const SpriteBorder& Border() const { return _art.border; }
    // Drawn by the provider because no generator knows the path.
    bool IsPlaceholder() const { return _placeholder; }
    // Unique in the process; backends key their texture caches on it.
    std::uint64_t Id() const { return _id; }

private:
    std::string _path;
    SpriteArt _art;
    bool _placeholder;
    std::uint64_t _id;
};

using SpritePtr = std::shared_ptr<const Sprite>;

} // namespace engine
