/*
 * Turns float colours into clamped, rounded bytes and blends them onto a straight-alpha image
 * stored as one row-major vector.
 */
#include "engine/render/pixel_image.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
} // namespace

Rgba8 Rgba8::From(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

PixelImage::PixelImage(int width, int height, Rgba8 fill)
    : _width(std::max(0, width)), _height(std::max(0, height)),
      _pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), fill) {}

PixelImage PixelImage::SizeOnly(int width, int height) {
    PixelImage image;
    image._width = std::max(0, width);
    image._height = std::max(0, height);
    return image;
}

void PixelImage::Blend(int x, int y, Color colour, float coverage) {
    if (!InBounds(x, y)) return;
    const float sa = std::clamp(colour.a * coverage, 0.0f, 1.0f);
    // Past this point outA is at least sa and so above zero, which keeps the division below
    // defined.
    if (sa <= 0.0f) return;
    Rgba8& dst = _pixels[Index(x, y)];
    const float da = dst.a / 255.0f;
    const float outA = sa + da * (1.0f - sa);
    auto channel = [&](float src, std::uint8_t d) {
        // White at half coverage over opaque black gives sa 0.5, outA 1 and a channel of 0.5,
        // which rounds from 127.5 to 128.
        return ToByte((src * sa + d / 255.0f * da * (1.0f - sa)) / outA);
    };
    dst = {channel(colour.r, dst.r), channel(colour.g, dst.g), channel(colour.b, dst.b), ToByte(outA)};
}

} // namespace engine
