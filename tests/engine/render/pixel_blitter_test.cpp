// The blitter against SDL's own software copy: same source, same screen, same bytes.
#include "engine/render/pixel_blitter.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace engine {
namespace {

// Small enough for cases to hang over every edge: a 50 by 40 source placed at -5, -5 covers all of
// it.
constexpr int kBlitScreenW = 40, kBlitScreenH = 30;

// Steers the alpha of a case's source. The colour bits stay random in each kind, so a path that
// lets the colour of a transparent texel leak through shows up.
enum class Texels { Random, Opaque, Clear };

struct BlitCase {
    std::string name;
    int width, height;   // source
    // Rectangles are half open, x1 and y1 being one past the end: {7, 3, 18, 14} copies 11 by 11
    // texels.
    PixelRect window;    // copied part of the source
    int x, y;            // where it lands
    // Without a value the whole screen may be drawn on.
    std::optional<PixelRect> clip;
    // 255 leaves a channel as it is; a lower value scales it down.
    SDL_Color modulation;
    Texels texels = Texels::Random;
    // A width above 0 alone makes a case stretched, and the height is then used as given, so set
    // both or neither.
    int toWidth = 0, toHeight = 0; // stretched to this size (0: the window's own)
};

// Random texels with plenty of both alpha ends (SDL treats 0 and 255 apart).
std::vector<std::uint32_t> BlitTexels(std::mt19937& random, int count, Texels kind) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(count));
    for (auto& p : pixels) {
        p = random();
        // For random texels a fifth become opaque here and a fifth of the rest, 16 in 100, get
        // alpha 0 below. The number of draws per texel varies, so a change here shifts everything
        // later taken from the same generator.
        if (kind == Texels::Opaque || random() % 5 == 0) p |= 0xFF000000u;
        else if (kind == Texels::Clear || random() % 5 == 0) p &= 0x00FFFFFFu;
    }
    return pixels;
}

// Holds a surface and an SDL software renderer that draws straight into its memory, so SDL's
// result can be read as plain pixels without copying it back. Both live for a whole test and serve
// all its cases; Compare therefore sets the background and the clip anew each time.
class PixelBlitterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // 32 bits in ARGB order let a pixel be read as one std::uint32_t, in the same layout as
        // the blitter's buffers.
        _screen = SDL_CreateRGBSurfaceWithFormat(0, kBlitScreenW, kBlitScreenH, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(_screen, nullptr);
        _renderer = SDL_CreateSoftwareRenderer(_screen);
        ASSERT_NE(_renderer, nullptr);
    }
    void TearDown() override {
        // The renderer goes first because it draws into the surface. The null checks matter since
        // TearDown also runs after a failed assertion in SetUp, when one of the two may not have
        // been made.
        if (_renderer) SDL_DestroyRenderer(_renderer);
        if (_screen) SDL_FreeSurface(_screen);
    }

    // Draws the case with SDL and with both of the blitter's paths from the same screen (a
    // stretched case: whole, and in two parts split by the clip); returns how many pixels of each
    // differ from SDL's.
    std::pair<int, int> Compare(const BlitCase& c, std::uint32_t seed) {
        // One seed fixes both the texels and the background, so a failing case can be repeated
        // exactly.
        std::mt19937 random(seed);
        std::vector<std::uint32_t> texels = BlitTexels(random, c.width * c.height, c.texels);
        auto* screen = static_cast<std::uint32_t*>(_screen->pixels);
        // SDL gives the pitch in bytes and rows may be padded, so step by this and not by the
        // screen's width.
        const int stride = _screen->pitch / 4;
        for (int y = 0; y < kBlitScreenH; ++y)
            for (int x = 0; x < kBlitScreenW; ++x) screen[y * stride + x] = random();
        // Both copies must be taken before SDL draws, so that all three start from the same
        // background. They include any row padding, which lets them share the surface's pitch.
        std::vector<std::uint32_t> vector(screen, screen + stride * kBlitScreenH), plain = vector;

        // This surface only borrows the texels; the texture made from it has its own copy, so the
        // surface can be freed at once.
        SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(texels.data(), c.width, c.height, 32, c.width * 4, SDL_PIXELFORMAT_ARGB8888);
        SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, source);
        SDL_FreeSurface(source);
        EXPECT_NE(texture, nullptr);
        // A function that returns a value can't use ASSERT, so it leaves by hand; -1 makes the
        // callers' comparison with 0 fail as well.
        if (!texture) return {-1, -1};
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(texture, c.modulation.r, c.modulation.g, c.modulation.b);
        SDL_SetTextureAlphaMod(texture, c.modulation.a);
        if (c.clip) {
            // SDL wants a width and height where PixelRect has end points: {9, 0, 40, 30} becomes
            // 31 by 30 at 9, 0.
            const SDL_Rect clip{c.clip->x0, c.clip->y0, c.clip->x1 - c.clip->x0, c.clip->y1 - c.clip->y0};
            SDL_RenderSetClipRect(_renderer, &clip);
        } else {
            // The renderer keeps its clip between cases, so one left by an earlier case has to be
            // lifted.
            SDL_RenderSetClipRect(_renderer, nullptr);
        }
        const SDL_Rect from{c.window.x0, c.window.y0, c.window.x1 - c.window.x0, c.window.y1 - c.window.y0};
        const bool stretched = c.toWidth > 0;
        const SDL_Rect to{c.x, c.y, stretched ? c.toWidth : from.w, stretched ? c.toHeight : from.h};
        SDL_RenderCopy(_renderer, texture, &from, &to);
        // SDL may queue its drawing; the flush makes sure the pixels are in the surface before
        // they are compared.
        SDL_RenderFlush(_renderer);
        SDL_DestroyTexture(texture);

        // Packed as the texels are, alpha on top: {200, 90, 30, 255} becomes 0xFFC85A1E.
        const std::uint32_t modulation = static_cast<std::uint32_t>(c.modulation.a) << 24 | static_cast<std::uint32_t>(c.modulation.r) << 16 |
                                         static_cast<std::uint32_t>(c.modulation.g) << 8 | c.modulation.b;
        const ArgbSource src{texels.data(), c.width * 4, c.width, c.height};
        const PixelRect clip = c.clip.value_or(PixelRect{0, 0, kBlitScreenW, kBlitScreenH});
        const ArgbTarget vectorScreen{vector.data(), _screen->pitch, kBlitScreenW, kBlitScreenH}, plainScreen{plain.data(), _screen->pitch, kBlitScreenW, kBlitScreenH};
        if (stretched) {
            const PixelRect onto{to.x, to.y, to.x + to.w, to.y + to.h};
            // The stretch names the full target even when a clip shows less of it, so each part
            // picks its texels by the same mapping as the whole.
            const Stretch stretch{c.window, onto};
            PixelBlitter::BlendScaled(src, stretch, vectorScreen, clip, modulation);
            // The two parts meet at this row without sharing it: with clip rows 0 to 30 they are 0
            // to 14 and 15 to 29. A row drawn twice would be blended twice and differ.
            const int middle = (clip.y0 + clip.y1) / 2;
            PixelBlitter::BlendScaled(src, stretch, plainScreen, {clip.x0, clip.y0, clip.x1, middle}, modulation);
            PixelBlitter::BlendScaled(src, stretch, plainScreen, {clip.x0, middle, clip.x1, clip.y1}, modulation);
        } else {
            // Both paths get the same cut, so a difference between the two counts comes from the
            // blending and not from the clipping.
            PixelBlitter::BlendOver(PixelBlitter::Cut(src, c.window, vectorScreen, c.x, c.y, clip), modulation);
            PixelBlitter::BlendOverPlain(PixelBlitter::Cut(src, c.window, plainScreen, c.x, c.y, clip), modulation);
        }
        int vectorDiffers = 0, plainDiffers = 0;
        for (int y = 0; y < kBlitScreenH; ++y)
            for (int x = 0; x < kBlitScreenW; ++x) {
                const std::size_t i = static_cast<std::size_t>(y * stride + x);
                // A comparison adds 0 or 1, which makes this a count of pixels. Row padding is
                // left out.
                vectorDiffers += vector[i] != screen[i];
                plainDiffers += plain[i] != screen[i];
            }
        return {vectorDiffers, plainDiffers};
    }

    // Each case (its own seed, counting from `seed`) drawn as SDL draws it by both of Compare's ways.
    void ExpectEachAsSdl(const std::vector<BlitCase>& cases, std::uint32_t seed, const char* first, const char* second) {
        for (const BlitCase& c : cases) {
            // The seed rises with each case, so inserting one in the middle of a list gives those
            // after it other pixels.
            const auto [one, other] = Compare(c, seed++);
            EXPECT_EQ(one, 0) << c.name << ": pixels " << first << " drew otherwise than SDL";
            EXPECT_EQ(other, 0) << c.name << ": pixels " << second << " drew otherwise than SDL";
        }
    }

    SDL_Surface* _screen = nullptr;
    SDL_Renderer* _renderer = nullptr;
};

TEST_F(PixelBlitterTest, MatchesSdlsCopyByteForByte) {
    const SDL_Color none{255, 255, 255, 255};
    // No case sets a target size, so Compare runs BlendOver against BlendOverPlain. The places
    // leave known remains: 17 columns at -6 keep 11 on the screen, and at kBlitScreenW - 7 they
    // keep 7.
    const std::vector<BlitCase> cases = {
        {"opaque", 16, 9, {0, 0, 16, 9}, 3, 4, std::nullopt, none, Texels::Opaque},
        {"translucent", 17, 11, {0, 0, 17, 11}, 5, 2, std::nullopt, none},
        {"fully transparent", 12, 8, {0, 0, 12, 8}, 1, 1, std::nullopt, none, Texels::Clear},
        {"colour modulated", 17, 11, {0, 0, 17, 11}, 6, 7, std::nullopt, {200, 90, 30, 255}},
        {"alpha modulated", 17, 11, {0, 0, 17, 11}, 6, 7, std::nullopt, {255, 255, 255, 128}},
        {"both modulated", 21, 13, {0, 0, 21, 13}, 2, 9, std::nullopt, {10, 250, 128, 77}},
        {"opaque, alpha modulated", 16, 9, {0, 0, 16, 9}, 3, 4, std::nullopt, {255, 255, 255, 254}, Texels::Opaque},
        {"transparent, modulated", 12, 8, {0, 0, 12, 8}, 1, 1, std::nullopt, {40, 50, 60, 70}, Texels::Clear},
        {"part of the source", 30, 20, {7, 3, 18, 14}, 4, 4, std::nullopt, {255, 200, 255, 200}},
        {"off the left edge", 17, 11, {0, 0, 17, 11}, -6, 3, std::nullopt, none},
        {"off the right edge", 17, 11, {0, 0, 17, 11}, kBlitScreenW - 7, 3, std::nullopt, {90, 90, 255, 255}},
        {"off the top edge", 17, 11, {0, 0, 17, 11}, 5, -4, std::nullopt, none},
        {"off the bottom edge", 17, 11, {0, 0, 17, 11}, 5, kBlitScreenH - 3, std::nullopt, {255, 255, 255, 99}},
        {"clipped left", 17, 11, {0, 0, 17, 11}, 4, 4, PixelRect{9, 0, 40, 30}, none},
        {"clipped right", 17, 11, {0, 0, 17, 11}, 4, 4, PixelRect{0, 0, 14, 30}, {1, 2, 3, 250}},
        {"clipped top", 17, 11, {0, 0, 17, 11}, 4, 4, PixelRect{0, 8, 40, 30}, none},
        {"clipped bottom", 17, 11, {0, 0, 17, 11}, 4, 4, PixelRect{0, 0, 40, 9}, {255, 255, 255, 1}},
        {"clipped away", 17, 11, {0, 0, 17, 11}, 4, 4, PixelRect{30, 20, 40, 30}, none},
        {"one column", 1, 9, {0, 0, 1, 9}, 3, 3, std::nullopt, none},
        {"three columns", 3, 9, {0, 0, 3, 9}, 3, 3, std::nullopt, {128, 128, 128, 128}},
        {"five columns", 5, 9, {0, 0, 5, 9}, 3, 3, std::nullopt, none},
        {"whole screen and more", 50, 40, {0, 0, 50, 40}, -5, -5, std::nullopt, {255, 0, 255, 180}},
    };
    ExpectEachAsSdl(cases, 1, "the vector path", "the plain path");
}

TEST_F(PixelBlitterTest, MatchesSdlsCopyForRandomColoursAndPlaces) {
    std::mt19937 random(20261225);
    for (int round = 0; round < 60; ++round) {
        // A third of the channels are forced to 255, so unmodulated channels turn up often beside
        // modulated ones.
        auto channel = [&] { return static_cast<std::uint8_t>(random() % 3 == 0 ? 255 : random() % 256); };
        const int width = 1 + static_cast<int>(random() % 30), height = 1 + static_cast<int>(random() % 20);
        // Places run from -10 to 39 across and from -10 to 29 down, so copies get cut by the edges
        // and small ones can miss the screen altogether. The last channel, alpha, is kept at 1 or
        // more.
        BlitCase c{"round " + std::to_string(round), width, height, {0, 0, width, height},
                   static_cast<int>(random() % 50) - 10, static_cast<int>(random() % 40) - 10, std::nullopt,
                   {channel(), channel(), channel(), static_cast<std::uint8_t>(std::max<std::uint32_t>(1, channel()))}};
        // The start stays below 15 and 10 while the end is at least 20 and 15, so the clip is
        // never empty.
        if (round % 2) c.clip = PixelRect{static_cast<int>(random() % 15), static_cast<int>(random() % 10), 20 + static_cast<int>(random() % 20), 15 + static_cast<int>(random() % 15)};
        const auto [vector, plain] = Compare(c, random());
        EXPECT_EQ(vector, 0) << c.name;
        EXPECT_EQ(plain, 0) << c.name;
    }
}

// Stretched by any factor: SDL's bytes, whole and in parts. (Cut by a clip or an edge, SDL picks
// the texels of what is left anew.)
TEST_F(PixelBlitterTest, StretchedCopiesMatchSdlsScaledCopy) {
    const SDL_Color none{255, 255, 255, 255};
    // Every target lies wholly inside the screen and none has a clip, because SDL's choice of
    // texels would change otherwise: 31 by 25 at 2, 3 ends at 33, 28. Keep to that when adding a
    // case. Uneven ratios such as 8 texels over 7 pixels test the rounding of the steps.
    const std::vector<BlitCase> cases = {
        {"twice as large", 9, 7, {0, 0, 9, 7}, 3, 2, std::nullopt, none, Texels::Random, 18, 14},
        {"three times as wide", 7, 7, {0, 0, 7, 7}, 1, 5, std::nullopt, {200, 90, 30, 180}, Texels::Random, 21, 7},
        {"half the size", 30, 20, {0, 0, 30, 20}, 4, 4, std::nullopt, none, Texels::Random, 15, 10},
        {"part of the source, doubled", 20, 14, {5, 3, 15, 11}, 2, 2, std::nullopt, {255, 255, 255, 128}, Texels::Random, 20, 16},
        {"opaque, doubled", 9, 7, {0, 0, 9, 7}, 3, 2, std::nullopt, none, Texels::Opaque, 18, 14},
        {"eight texels over seven pixels", 8, 9, {0, 0, 8, 9}, 1, 1, std::nullopt, none, Texels::Random, 7, 11},
        {"a little larger", 17, 11, {0, 0, 17, 11}, 2, 3, std::nullopt, {255, 128, 255, 200}, Texels::Random, 31, 25},
        {"a little smaller", 30, 25, {0, 0, 30, 25}, 5, 1, std::nullopt, none, Texels::Random, 29, 22},
        {"part, squeezed", 30, 25, {3, 4, 27, 21}, 0, 0, std::nullopt, none, Texels::Random, 13, 28},
    };
    ExpectEachAsSdl(cases, 100, "the copy drawn whole", "the copy drawn in parts");
}

// Any stretch: drawn in parts, whatever the cut, it is the copy drawn whole.
TEST(PixelBlitterStretch, DrawnInPartsIsDrawnWhole) {
    std::mt19937 random(7);
    constexpr int kW = 64, kH = 48;
    for (int round = 0; round < 40; ++round) {
        const int width = 1 + static_cast<int>(random() % 25), height = 1 + static_cast<int>(random() % 25);
        std::vector<std::uint32_t> texels = BlitTexels(random, width * height, Texels::Random);
        const ArgbSource source{texels.data(), width * 4, width, height};
        // Just the corner of this one is used; the next line adds a size of 1 to 60 by 1 to 45.
        // Targets may hang over the edges here, as SDL takes no part in the comparison.
        const PixelRect onto{static_cast<int>(random() % 40) - 10, static_cast<int>(random() % 30) - 10, 0, 0};
        const PixelRect to{onto.x0, onto.y0, onto.x0 + 1 + static_cast<int>(random() % 60), onto.y0 + 1 + static_cast<int>(random() % 45)};
        std::vector<std::uint32_t> whole(kW * kH);
        for (auto& p : whole) p = random();
        std::vector<std::uint32_t> parts = whole;
        // The set bit keeps the alpha at 1 or more, so the modulation itself never makes the copy
        // fully transparent.
        const std::uint32_t modulation = random() | 0x01000000u;
        const Stretch stretch = Stretch{{0, 0, width, height}, to};
        PixelBlitter::BlendScaled(source, stretch, {whole.data(), kW * 4, kW, kH}, {0, 0, kW, kH}, modulation);
        // A cut of 0 is possible and leaves some parts empty, so BlendScaled has to accept an
        // empty clip and draw nothing for it.
        const int cutX = static_cast<int>(random() % kW), cutY = static_cast<int>(random() % kH);
        // The four parts tile the screen with no gap or overlap: with a cut at 20, 10, column 20
        // belongs to the right parts and row 10 to the lower ones.
        for (const PixelRect& part : {PixelRect{0, 0, cutX, cutY}, PixelRect{cutX, 0, kW, cutY}, PixelRect{0, cutY, cutX, kH}, PixelRect{cutX, cutY, kW, kH}})
            PixelBlitter::BlendScaled(source, stretch, {parts.data(), kW * 4, kW, kH}, part, modulation);
        EXPECT_EQ(parts, whole) << "round " << round;
    }
}

// A translucent colour over the screen: every channel the exact blend, rounded to nearest.
TEST(PixelBlitterFill, EachChannelIsTheRoundedBlend) {
    std::mt19937 random(4242);
    // Widths on both sides of a multiple of four, so that pixels left over at a row's end are
    // checked too.
    for (const int width : {1, 3, 4, 7, 9, 33}) {
        const std::uint32_t colour = random() | (random() % 3 == 0 ? 0xFF000000u : 0);
        const int height = 5;
        std::vector<std::uint32_t> screen(static_cast<std::size_t>(width * height));
        for (auto& p : screen) p = random();
        const std::vector<std::uint32_t> before = screen;
        PixelBlitter::FillOver({screen.data(), width * 4, width, height}, colour);
        const std::uint32_t a = colour >> 24;
        int wrong = 0;
        for (std::size_t i = 0; i < screen.size(); ++i)
            for (int shift = 0; shift < 32; shift += 8) {
                // The fill's own alpha counts as 255 in the alpha channel, which gives a + d *
                // (255 - a) / 255. For a colour channel with c 200, d 100 and a 128 the sum is
                // 38300, and divided by 255 it rounds to 150.
                const std::uint32_t c = shift == 24 ? 255 : colour >> shift & 0xFF, d = before[i] >> shift & 0xFF;
                const auto expected = static_cast<std::uint32_t>(std::lround(static_cast<double>(c * a + d * (255 - a)) / 255.0));
                wrong += (screen[i] >> shift & 0xFF) != expected;
            }
        EXPECT_EQ(wrong, 0) << "width " << width << ", colour " << std::hex << colour;
    }
}

} // namespace
} // namespace engine
