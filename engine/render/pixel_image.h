#pragma once
// An RGBA image in memory (8 bits per channel, straight alpha, rows top to bottom): what sprite
// generators draw into and what backends turn into textures.
#include <cstdint>
#include <vector>

#include "engine/core/math_types.h"

namespace engine {

struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
    static Rgba8 From(Color c);
    Color ToColor() const { return Color::FromRgba(r, g, b, a); }
};

class PixelImage {
public:
    PixelImage() = default;
    PixelImage(int width, int height, Rgba8 fill = {});
    // The size of a picture whose pixels are not kept: Data() is null, no pixel may be read or set.
    static PixelImage SizeOnly(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsEmpty() const { return _width == 0 || _height == 0; }
    bool HasPixels() const { return !_pixels.empty(); }
    bool InBounds(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }

    Rgba8 At(int x, int y) const { return _pixels[Index(x, y)]; }
    void Set(int x, int y, Rgba8 colour) { _pixels[Index(x, y)] = colour; }
    // Source-over blend of `colour` with its alpha scaled by `coverage` (0..1); outside: nothing.
    void Blend(int x, int y, Color colour, float coverage = 1.0f);

    // Tightly packed rows: Width() * 4 bytes each, in R, G, B, A byte order.
    const Rgba8* Data() const { return _pixels.data(); }
    Rgba8* Data() { return _pixels.data(); }
    int Pitch() const { return _width * 4; }

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x); }

    int _width = 0;
    int _height = 0;
    std::vector<Rgba8> _pixels;
};

} // namespace engine
