/*
 * Blends 32-bit pixels, alpha in the top byte, onto a target row by row. For unscaled copies, Cut
 * clips a window into BlitRows, which BlendOver or BlendOverPlain then walks; BlendScaled clips
 * for itself and gathers each stretched row before blending it, and FillOver lays one colour over
 * a target. With SSE2, four pixels go through at a time and the rest of the row through the
 * single-pixel functions. Both forms must therefore give identical results, or the last pixels of
 * a row would differ from their neighbours.
 */
#include "engine/render/pixel_blitter.h"

#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

constexpr std::uint32_t kAlphaBits = 0xFF000000;

// x / 255, truncated, for x <= 255 * 255 (what SDL's modulated blits compute).
std::uint32_t Over255(std::uint32_t x) { return x / 255; }

// The shift binds tighter than the mask, so this is (p >> shift) & 0xFF.
std::uint32_t Channel(std::uint32_t p, int shift) { return p >> shift & 0xFF; }

std::uint32_t BlendPixelUnmodulated(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24;
    // The two ends must leave early because the blend below shifts by 8 instead of dividing by
    // 255: an opaque 255 would come out as 254, and a transparent source would darken the target.
    if (a == 0) return d;
    if (a == 255) return s;
    // `full` has alpha 255, so the alpha channel goes through the same formula as the colours. For
    // example, source 200 at alpha 128 over 100 gives 100 + 49 = 149. The two parts add up to at
    // most 254, so no channel spills into the next.
    const std::uint32_t keep = 255 - a, full = s | kAlphaBits;
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
        out |= ((Channel(full, shift) * a >> 8) + (Channel(d, shift) * keep >> 8)) << shift;
    return out;
}

std::uint32_t BlendPixelModulated(std::uint32_t s, std::uint32_t d, std::uint32_t modulation) {
    // The source's alpha is scaled by the modulation's: 128 and 128 give 64. Over an opaque target
    // the result is 64 + 191 = 255, so the target stays opaque.
    const std::uint32_t a = Over255((s >> 24) * (modulation >> 24));
    if (a == 0) return d;
    const std::uint32_t keep = 255 - a;
    std::uint32_t out = (a + Over255(keep * (d >> 24))) << 24;
    for (int shift = 0; shift < 24; shift += 8) {
        // The tint is divided and truncated before the alpha is applied. BlendFourModulated
        // truncates at the same points, so merging the two divisions here would make the two forms
        // disagree.
        const std::uint32_t tinted = Over255(Channel(s, shift) * Channel(modulation, shift));
        out |= (Over255(tinted * a) + Over255(keep * Channel(d, shift))) << shift;
    }
    return out;
}

template <typename PixelFn>
void BlendRowPlain(const std::uint32_t* s, std::uint32_t* d, int count, PixelFn pixel) {
    // Transparent source pixels are passed over without reading or writing the target.
    for (int x = 0; x < count; ++x)
        if (s[x] >> 24 != 0) d[x] = pixel(s[x], d[x]);
}

#if defined(__SSE2__)

// x / 255 truncated in each 16-bit lane, x <= 255 * 255: (x + 1 + ((x + 1) >> 8)) >> 8.
__m128i Over255x8(__m128i x) {
    // The largest input, 65025, gives 65026 + 254 = 65280, which still fits an unsigned 16-bit
    // lane and shifts down to 255.
    const __m128i t = _mm_add_epi16(x, _mm_set1_epi16(1));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Each pixel's alpha lane (lane 3 of 4) spread over its four lanes.
__m128i SpreadAlpha(__m128i wide) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(wide, 0xFF), 0xFF); }

// Four pixels whose sources are not all transparent.
__m128i BlendFourUnmodulated(__m128i s, __m128i d) {
    const __m128i zero = _mm_setzero_si128(), max = _mm_set1_epi16(255);
    const __m128i full = _mm_or_si128(s, _mm_set1_epi32(static_cast<int>(kAlphaBits)));
    // Bytes are widened to 16-bit lanes, two pixels a half, because a product reaches 65025. Only
    // its low 16 bits are kept, and the logical shift reads them as unsigned.
    auto half = [&](__m128i fullHalf, __m128i sHalf, __m128i dHalf) {
        const __m128i a = SpreadAlpha(sHalf);
        return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(fullHalf, a), 8), _mm_srli_epi16(_mm_mullo_epi16(dHalf, _mm_sub_epi16(max, a)), 8));
    };
    const __m128i low = half(_mm_unpacklo_epi8(full, zero), _mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    const __m128i high = half(_mm_unpackhi_epi8(full, zero), _mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    const __m128i blended = _mm_packus_epi16(low, high);
    const __m128i alpha = _mm_srli_epi32(s, 24);
    // These masks stand in for the early returns of BlendPixelUnmodulated: opaque pixels take the
    // source and transparent ones the target, as the shifted products would be slightly too low
    // for both.
    const __m128i opaque = _mm_cmpeq_epi32(alpha, _mm_set1_epi32(255)), clear = _mm_cmpeq_epi32(alpha, _mm_setzero_si128());
    const __m128i kept = _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, blended));
    return _mm_or_si128(_mm_and_si128(opaque, s), _mm_andnot_si128(opaque, kept));
}

__m128i BlendFourModulated(__m128i s, __m128i d, __m128i modulation) {
    const __m128i zero = _mm_setzero_si128(), max = _mm_set1_epi16(255);
    // Colour lanes take the source's alpha, the alpha lane 255 (it stays the modulated alpha).
    const __m128i colourLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1), alphaLane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    // `modulation` must already be widened to 16-bit lanes. No masks are needed here, since
    // dividing by 255 is exact at the ends: alpha 0 gives the target back unchanged.
    auto half = [&](__m128i sHalf, __m128i dHalf) {
        const __m128i tinted = Over255x8(_mm_mullo_epi16(sHalf, modulation));
        const __m128i a = SpreadAlpha(tinted);
        const __m128i premultiplied = Over255x8(_mm_mullo_epi16(tinted, _mm_or_si128(_mm_and_si128(a, colourLanes), alphaLane)));
        // The spread alpha comes from `tinted`, so it already includes the modulation's alpha,
        // just as `a` does in BlendPixelModulated.
        return _mm_add_epi16(premultiplied, Over255x8(_mm_mullo_epi16(dHalf, _mm_sub_epi16(max, a))));
    };
    return _mm_packus_epi16(half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)), half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
}

// Four pixels a step; steps whose sources are all transparent are passed over, and with
// `opaqueCopies` (no tint, full alpha: an opaque texel is the result) all opaque ones copied.
template <bool opaqueCopies, typename FourFn, typename PixelFn>
void BlendRowVector(const std::uint32_t* s, std::uint32_t* d, int count, FourFn four, PixelFn pixel) {
    const __m128i alphaBits = _mm_set1_epi32(static_cast<int>(kAlphaBits)), zero = _mm_setzero_si128();
    int x = 0;
    for (; x + 4 <= count; x += 4) {
        // Unaligned loads and stores are needed because a cut can start a row at any pixel.
        const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
        const __m128i alpha = _mm_and_si128(source, alphaBits);
        // The mask has one bit a byte, so 0xFFFF means that all four pixels matched.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF) continue;
        auto* at = reinterpret_cast<__m128i*>(d + x);
        if (opaqueCopies && _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaBits)) == 0xFFFF) _mm_storeu_si128(at, source);
        else _mm_storeu_si128(at, four(source, _mm_loadu_si128(at)));
    }
    // The last 0 to 3 pixels: a count of 10 takes two steps of four and leaves 2. A count below 4
    // is handled here entirely.
    BlendRowPlain(s + x, d + x, count - x, pixel);
}

#endif

template <typename RowFn>
void EachRow(const BlitRows& rows, RowFn row) {
    for (int y = 0; y < rows.height; ++y) {
        // Pitches are in bytes, so the row offset is added to a byte pointer before going back to
        // pixels. Widening `y` first keeps the product from overflowing an int.
        const auto* s = reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const std::uint8_t*>(rows.source) + static_cast<std::ptrdiff_t>(y) * rows.sourcePitch);
        auto* d = reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(rows.target) + static_cast<std::ptrdiff_t>(y) * rows.targetPitch);
        row(s, d, rows.width);
    }
}

// Two channels per multiply (red with blue, alpha with green): each 16-bit lane holds at most
// 255 * 255 + 128, and (v + (v >> 8)) >> 8 divides by 255 rounded.
void FillRowPlain(std::uint32_t* row, int count, std::uint32_t keep, std::uint32_t redBlue, std::uint32_t alphaGreen) {
    constexpr std::uint32_t kLanes = 0x00FF00FF;
    // `keep` and the added terms must come from the same alpha: then a lane peaks at 255 * 255 +
    // 128 = 65153 and cannot carry into the one above. For colour 200 at alpha 128 over 100, 12700
    // + 25728 = 38428 gives 150.
    for (int x = 0; x < count; ++x) {
        const std::uint32_t p = row[x];
        std::uint32_t rb = (p & kLanes) * keep + redBlue;
        std::uint32_t ag = (p >> 8 & kLanes) * keep + alphaGreen;
        rb = ((rb + (rb >> 8 & kLanes)) >> 8) & kLanes;
        ag = ((ag + (ag >> 8 & kLanes)) >> 8) & kLanes;
        row[x] = ag << 8 | rb;
    }
}

// `rows(row)` calls `row(source, target, count)` for each row; every pixel modulated.
template <typename RowsFn>
void BlendModulatedRows(std::uint32_t modulation, RowsFn rows) {
    auto pixel = [modulation](std::uint32_t s, std::uint32_t d) { return BlendPixelModulated(s, d, modulation); };
#if defined(__SSE2__)
    // The low unpack yields the four modulation channels as 16-bit lanes, twice over, matching the
    // two pixels of each half.
    const __m128i wide = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(modulation)), _mm_setzero_si128());
    auto four = [wide](__m128i s, __m128i d) { return BlendFourModulated(s, d, wide); };
    // Copying opaque texels is right only without modulation; a tint or lower alpha still has to
    // change them. The choice is made once here, outside the row loops.
    if (modulation == PixelBlitter::kNoModulation)
        rows([&](const std::uint32_t* s, std::uint32_t* d, int n) { BlendRowVector<true>(s, d, n, four, pixel); });
    else
        rows([&](const std::uint32_t* s, std::uint32_t* d, int n) { BlendRowVector<false>(s, d, n, four, pixel); });
#else
    rows([&](const std::uint32_t* s, std::uint32_t* d, int n) { BlendRowPlain(s, d, n, pixel); });
#endif
}

} // namespace

void PixelBlitter::FillOver(const ArgbTarget& rows, std::uint32_t colour) {
    // The colour's share, c * a + 128, is the same for every pixel and is worked out once. Alpha
    // uses 255 * a, which makes the new alpha a plus what is kept of the old. Alpha 255 writes the
    // colour exactly, and alpha 0 leaves the target as it was.
    const std::uint32_t a = colour >> 24, keep = 255 - a;
    const std::uint32_t r = colour >> 16 & 0xFF, g = colour >> 8 & 0xFF, b = colour & 0xFF;
    const std::uint32_t redBlue = ((r * a + 128) << 16) | (b * a + 128);
    const std::uint32_t alphaGreen = ((255 * a + 128) << 16) | (g * a + 128);
    for (int y = 0; y < rows.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(rows.pixels) + static_cast<std::ptrdiff_t>(y) * rows.pitch);
        int x = 0;
#if defined(__SSE2__)
        // Lanes B, G, R, A of each pixel: d * keep + c * a + 128, divided as above.
        const __m128i added = _mm_set_epi16(static_cast<short>(255 * a + 128), static_cast<short>(r * a + 128), static_cast<short>(g * a + 128),
                                            static_cast<short>(b * a + 128), static_cast<short>(255 * a + 128), static_cast<short>(r * a + 128),
                                            static_cast<short>(g * a + 128), static_cast<short>(b * a + 128));
        const __m128i kept = _mm_set1_epi16(static_cast<short>(keep)), zero = _mm_setzero_si128();
        auto half = [&](__m128i d) {
            // Lane values above 32767 look negative as shorts, but the low multiply, the add and
            // the logical shift work on the same 16 bits, so the result is the unsigned one.
            const __m128i v = _mm_add_epi16(_mm_mullo_epi16(d, kept), added);
            return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
        };
        for (; x + 4 <= rows.width; x += 4) {
            auto* at = reinterpret_cast<__m128i*>(row + x);
            const __m128i d = _mm_loadu_si128(at);
            _mm_storeu_si128(at, _mm_packus_epi16(half(_mm_unpacklo_epi8(d, zero)), half(_mm_unpackhi_epi8(d, zero))));
        }
#endif
        // Finishes the 0 to 3 pixels left over, or the whole row without SSE2, with the same
        // rounding.
        FillRowPlain(row + x, rows.width - x, keep, redBlue, alphaGreen);
    }
}

BlitRows PixelBlitter::Cut(const ArgbSource& source, const PixelRect& window, const ArgbTarget& target, int x, int y, const PixelRect& clip) {
    const PixelRect inside = window.Intersect({0, 0, source.width, source.height});
    // A source pixel (sx, sy) lands on (sx + dx, sy + dy).
    const int dx = x - window.x0, dy = y - window.y0;
    // The clipping is done in target coordinates and mapped back afterwards, so the remaining
    // pixels keep their place. A window 10 wide from source column 0, put at x = -3, is cut to
    // target columns 0 to 7 and starts reading at source column 3.
    const PixelRect cut = PixelRect{inside.x0 + dx, inside.y0 + dy, inside.x1 + dx, inside.y1 + dy}.Intersect({0, 0, target.width, target.height}).Intersect(clip);
    if (inside.IsEmpty() || cut.IsEmpty()) return {};
    const int fromX = cut.x0 - dx, fromY = cut.y0 - dy;
    BlitRows rows;
    // The row step is in bytes and the column step in pixels, hence the cast back before `fromX`
    // is added.
    rows.source = reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const std::uint8_t*>(source.pixels) + static_cast<std::ptrdiff_t>(fromY) * source.pitch) + fromX;
    rows.sourcePitch = source.pitch;
    rows.target = reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(target.pixels) + static_cast<std::ptrdiff_t>(cut.y0) * target.pitch) + cut.x0;
    rows.targetPitch = target.pitch;
    rows.width = cut.x1 - cut.x0;
    rows.height = cut.y1 - cut.y0;
    return rows;
}

void PixelBlitter::BlendOverPlain(const BlitRows& rows, std::uint32_t modulation) {
    if (modulation == kNoModulation) {
        EachRow(rows, [](const std::uint32_t* s, std::uint32_t* d, int n) { BlendRowPlain(s, d, n, BlendPixelUnmodulated); });
        return;
    }
    // With modulation alpha 0 each product is 0 and the target would stay unchanged, so the walk
    // is skipped.
    if (modulation >> 24 == 0) return;
    auto pixel = [modulation](std::uint32_t s, std::uint32_t d) { return BlendPixelModulated(s, d, modulation); };
    EachRow(rows, [&](const std::uint32_t* s, std::uint32_t* d, int n) { BlendRowPlain(s, d, n, pixel); });
}

void PixelBlitter::BlendOver(const BlitRows& rows, std::uint32_t modulation) {
#if defined(__SSE2__)
    // Unmodulated copies use the arithmetic that shifts by 8, as BlendOverPlain does, so both
    // entry points give the same pixels.
    if (modulation == kNoModulation) {
        EachRow(rows, [](const std::uint32_t* s, std::uint32_t* d, int n) { BlendRowVector<true>(s, d, n, BlendFourUnmodulated, BlendPixelUnmodulated); });
        return;
    }
    if (modulation >> 24 == 0) return;
    BlendModulatedRows(modulation, [&](auto row) { EachRow(rows, row); });
#else
    BlendOverPlain(rows, modulation);
#endif
}

namespace {

// `row(texels, target, count)` for each target row of `onto` left by the cut, with the texels
// its pixels show gathered in order.
template <typename RowFn>
void EachStretchedRow(const ArgbSource& source, const Stretch& stretch, const ArgbTarget& target, const PixelRect& clip, RowFn row) {
    const PixelRect cut = stretch.onto.Intersect({0, 0, target.width, target.height}).Intersect(clip);
    // This also keeps the division by the stretched size below from meeting a zero. The window is
    // not clipped to the source here, so it must already lie inside it.
    if (cut.IsEmpty() || stretch.window.IsEmpty()) return;
    // Which texel each pixel of `onto` shows, whatever is cut away.
    const auto texels = [](int from, int to, int texelFrom, int texelTo, int cutFrom, int cutTo) {
        // The step is in 1/65536 texels, and half a step is added to sample at pixel centres.
        // Stretching 2 texels over 4 pixels gives a step of 32768 and texels 0, 0, 1, 1; shrinking
        // 4 onto 2 picks texels 1 and 3. The last index stays below `texelTo`.
        const std::int64_t step = (static_cast<std::int64_t>(texelTo - texelFrom) << 16) / (to - from);
        std::vector<int> at(static_cast<std::size_t>(cutTo - cutFrom));
        for (int p = cutFrom; p < cutTo; ++p)
            at[static_cast<std::size_t>(p - cutFrom)] = texelFrom + static_cast<int>((step / 2 + (p - from) * step) >> 16);
        return at;
    };
    const PixelRect &w = stretch.window, &o = stretch.onto;
    const std::vector<int> columns = texels(o.x0, o.x1, w.x0, w.x1, cut.x0, cut.x1), rows = texels(o.y0, o.y1, w.y0, w.y1, cut.y0, cut.y1);
    const int width = cut.x1 - cut.x0;
    std::vector<std::uint32_t> gathered(static_cast<std::size_t>(width));
    // -1 matches no source row, so the first row is always gathered.
    for (int y = cut.y0, last = -1; y < cut.y1; ++y) {
        // A row stretched over several is gathered once.
        if (const int from = rows[static_cast<std::size_t>(y - cut.y0)]; from != last) {
            const auto* s = reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const std::uint8_t*>(source.pixels) + static_cast<std::ptrdiff_t>(from) * source.pitch);
            for (std::size_t i = 0; i < columns.size(); ++i) gathered[i] = s[columns[i]];
            last = from;
        }
        row(gathered.data(), reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(target.pixels) + static_cast<std::ptrdiff_t>(y) * target.pitch) + cut.x0, width);
    }
}

} // namespace

// Unscaled and scaled copies differ slightly without modulation: this one still uses the
// arithmetic that divides by 255, where BlendOver shifts by 8.
void PixelBlitter::BlendScaled(const ArgbSource& source, const Stretch& stretch, const ArgbTarget& target, const PixelRect& clip, std::uint32_t modulation) {
    if (modulation >> 24 == 0) return;
    BlendModulatedRows(modulation, [&](auto row) { EachStretchedRow(source, stretch, target, clip, row); });
}

} // namespace engine
