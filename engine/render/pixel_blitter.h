#pragma once
// Source-over copies of ARGB8888 rows onto ARGB8888 rows, one pixel to one, with the source
// modulated by a colour: byte for byte what SDL's software blits compute, several pixels a
// step. Without modulation SDL blends each channel as (s * a >> 8) + (d * (255 - a) >> 8)
// (an alpha of 0 keeps the target, 255 copies the source); with it, every product is divided
// by 255 and truncated, the source premultiplied by its modulated alpha.
#include <cstdint>

#include "engine/render/damage_tracker.h"

namespace engine {

struct BlitRows {
    const std::uint32_t* source = nullptr;
    int sourcePitch = 0; // bytes
    std::uint32_t* target = nullptr;
    int targetPitch = 0; // bytes
    int width = 0, height = 0;
};

struct ArgbSource {
    const std::uint32_t* pixels = nullptr;
    int pitch = 0; // bytes
    int width = 0, height = 0;
};

struct ArgbTarget {
    std::uint32_t* pixels = nullptr;
    int pitch = 0; // bytes
    int width = 0, height = 0;
};

// `window` (source texels, inside the source) stretched over the target pixels of `onto`, as
// SDL's scaled copies pick texels: in 16.16 steps of window / onto from half a step in.
struct Stretch {
    PixelRect window, onto;
};

class PixelBlitter {
public:
    // The rows of `window` (in the source) copied with its corner at (x, y) of the target, cut to
    // the source, the target and `clip` (target pixels); none (width 0) when nothing is left.
    static BlitRows Cut(const ArgbSource& source, const PixelRect& window, const ArgbTarget& target, int x, int y, const PixelRect& clip);
    static constexpr std::uint32_t kNoModulation = 0xFFFFFFFF;
    // `modulation` is ARGB; kNoModulation leaves the source as it is.
    static void BlendOver(const BlitRows& rows, std::uint32_t modulation);
    // One pixel at a time: processors without the vector path.
    static void BlendOverPlain(const BlitRows& rows, std::uint32_t modulation);
    // A stretched copy, cut to the target and `clip` (which texel a pixel shows depends on the
    // stretch alone, so a copy drawn in parts is the copy drawn whole). Blended as SDL's scaled
    // copies blend, every product over 255 (kNoModulation: by white).
    static void BlendScaled(const ArgbSource& source, const Stretch& stretch, const ArgbTarget& target, const PixelRect& clip, std::uint32_t modulation);
    // One colour (ARGB, straight alpha) over the target's rows, each channel rounded:
    // (c * a + d * (255 - a)) / 255, the result's alpha likewise with c = 255.
    static void FillOver(const ArgbTarget& rows, std::uint32_t colour);
};

} // namespace engine
