#pragma once
// A sprite: a picture loaded by resource path, with how it maps to world units and where its
// pivot and nine-slice borders are.
// Its pixels are read once to make a texture, so they may be kept packed (compressed, unpacked
// when read) or not kept at all (runs that never draw: the size stays, the pixels are gone).
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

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

// How a sprite keeps its pixels.
enum class SpritePixels { Plain, Packed, None };

class Sprite {
public:
    Sprite(std::string path, SpriteArt art, bool placeholder, SpritePixels keep = SpritePixels::Plain);

    const std::string& Path() const { return _path; }
    // The pixels, unpacked (and kept plain from then on) when they were packed; transparent
    // when none are kept.
    const PixelImage& Image() const;
    // Calls `read` with the pixels without keeping them unpacked (textures are made this way).
    void ReadPixels(const std::function<void(const PixelImage&)>& read) const;
    Vec2 PixelSize() const { return {float(_width), float(_height)}; }
    float PixelsPerUnit() const { return _art.pixelsPerUnit; }
    Vec2 Pivot() const { return _art.pivot; }
    const SpriteBorder& Border() const { return _art.border; }
    // Drawn by the provider because no generator knows the path.
    bool IsPlaceholder() const { return _placeholder; }
    // Unique in the process; backends key their texture caches on it.
    std::uint64_t Id() const { return _id; }
    // Bytes the pixels take as kept now (packed or plain).
    std::size_t PixelBytes() const;

private:
    PixelImage Unpacked() const;

    std::string _path;
    mutable SpriteArt _art; // plain pixels once unpacked; size only before
    int _width, _height;
    bool _placeholder;
    std::uint64_t _id;
    mutable std::mutex _mutex;
    mutable SpritePixels _keep;
    mutable std::vector<std::uint8_t> _packed;
};

using SpritePtr = std::shared_ptr<const Sprite>;

} // namespace engine
