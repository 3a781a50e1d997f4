// A sprite keeps its pixels plain, packed or not at all: the size, pivot and borders stay in
// every form, the packed pixels read back exactly, reading them for a texture leaves them
// packed, and the provider's grey copies follow the same form.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/render/sprite_provider.h"

using namespace engine;

namespace {

// Flat areas and a noisy band, as generated art has: packs, but not to nothing.
PixelImage Picture() {
    // Sixteen clear rows, sixteen noisy ones and sixteen of one flat colour: two thirds pack to
    // little, while the noise keeps the packed size above nothing.
    PixelImage image(64, 48);
    std::uint32_t noise = 12345;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            // Unsigned arithmetic wraps, so the sequence is the same on each run. It steps in the
            // flat rows too, which makes a pixel's noise depend on its position alone. The top
            // byte is used because the low bits of such a generator repeat after a short period.
            noise = noise * 1103515245u + 12345u;
            const auto n = static_cast<std::uint8_t>(noise >> 24);
            if (y < 16) image.Set(x, y, {});
            else if (y < 32) image.Set(x, y, {n, static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 5), 200});
            else image.Set(x, y, {40, 90, 160, 255});
        }
    return image;
}

// The sizes and HasPixels are checked before the memcmp, which reads a's Pitch times Height bytes
// from both images.
bool SamePixels(const PixelImage& a, const PixelImage& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() && a.HasPixels() && b.HasPixels() &&
           std::memcmp(a.Data(), b.Data(), static_cast<std::size_t>(a.Pitch()) * static_cast<std::size_t>(a.Height())) == 0;
}

// 64 x 48 pixels of four bytes, 12288 in all; it has to change together with the size in
// Picture().
constexpr std::size_t kPlainBytes = 64 * 48 * 4;

TEST(SpritePixels, EachFormKeepsTheShapeAndPackedPixelsReadBackExactly) {
    const PixelImage original = Picture();
    const struct {
        SpritePixels keep;
        bool pixelsKept;
    } cases[] = {{SpritePixels::Plain, true}, {SpritePixels::Packed, true}, {SpritePixels::None, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.keep));
        // The four borders differ, so a top of 4 shows that the values were not swapped on the
        // way.
        const Sprite sprite("Bg/test", {original, 50, {0.25f, 0.75f}, {1, 2, 3, 4}}, false, c.keep);
        EXPECT_EQ(sprite.PixelSize().x, 64);
        EXPECT_EQ(sprite.PixelSize().y, 48);
        EXPECT_EQ(sprite.PixelsPerUnit(), 50);
        EXPECT_EQ(sprite.Pivot().y, 0.75f);
        EXPECT_EQ(sprite.Border().top, 4);
        // Shows that the callback ran. Without the flag, a ReadPixels that called nothing would
        // skip the expectations inside it and still pass.
        bool read = false;
        sprite.ReadPixels([&](const PixelImage& pixels) {
            read = true;
            EXPECT_EQ(pixels.Width(), 64);
            EXPECT_EQ(pixels.Height(), 48);
            EXPECT_EQ(pixels.HasPixels(), c.pixelsKept);
            if (c.pixelsKept) {
                EXPECT_TRUE(SamePixels(pixels, original));
            }
        });
        EXPECT_TRUE(read);
        // Measured after ReadPixels, to show that reading left the sprite packed, and before
        // Image(), which unpacks it. Packed has to stay under 6144 bytes, half of the plain 12288.
        if (c.keep == SpritePixels::Packed) {
            EXPECT_LT(sprite.PixelBytes(), kPlainBytes / 2) << "not packed";
            EXPECT_GT(sprite.PixelBytes(), 0u);
        } else {
            EXPECT_EQ(sprite.PixelBytes(), c.pixelsKept ? kPlainBytes : 0u);
        }
        // Read as an image, the pixels are plain from then on (callers keep the reference).
        const PixelImage& image = sprite.Image();
        EXPECT_EQ(image.Width(), 64);
        EXPECT_EQ(image.HasPixels(), c.pixelsKept);
        if (c.pixelsKept) {
            EXPECT_TRUE(SamePixels(image, original));
            // The packed sprite now counts its full 12288 bytes as well.
            EXPECT_EQ(sprite.PixelBytes(), kPlainBytes);
        }
    }
}

TEST(SpritePixels, EmptyArtStaysEmptyInEveryForm) {
    for (SpritePixels keep : {SpritePixels::Plain, SpritePixels::Packed, SpritePixels::None}) {
        const Sprite sprite("Bg/empty", {}, false, keep);
        EXPECT_EQ(sprite.PixelSize().x, 0);
        EXPECT_TRUE(sprite.Image().IsEmpty());
        EXPECT_EQ(sprite.PixelBytes(), 0u);
    }
}

// The generator ignores the path, so each "Bg/" sprite has the same pixels in whatever form it is
// kept. ClearRegistry at the end also puts the form back to Plain, so a test that sets another one
// does not affect the next.
struct ProviderPixels : ::testing::Test {
    ProviderPixels() {
        SpriteProvider::RegisterPrefix("Bg/", [](std::string_view) { return std::optional<SpriteArt>(SpriteArt{Picture(), 100, {}, {}}); });
    }
    ~ProviderPixels() override { SpriteProvider::ClearRegistry(); }
};

TEST_F(ProviderPixels, PackedSpritesAndTheirGreyCopiesStayPackedAndLookAsPlainOnes) {
    const SpritePtr plain = SpriteProvider::Load("Bg/a");
    // Copied by value, so the grey pixels outlive the cache cleared below; the plain sprite itself
    // stays alive through its pointer.
    const PixelImage plainGrey = SpriteProvider::Greyscale(plain)->Image();
    // Without this, "Bg/a" would come back from the cache as the plain sprite already drawn.
    SpriteProvider::ClearCache();
    SpriteProvider::SetPixels(SpritePixels::Packed);
    const SpritePtr packed = SpriteProvider::Load("Bg/a");
    const SpritePtr grey = SpriteProvider::Greyscale(packed);
    // Has to come before the Image() calls below, which unpack both sprites. Two plain ones would
    // take 24576 bytes; the limit for both together is 12288.
    EXPECT_LT(SpriteProvider::CachedPixelBytes(), kPlainBytes) << "the sprite and its grey copy, both packed";
    EXPECT_TRUE(SamePixels(grey->Image(), plainGrey));
    EXPECT_TRUE(SamePixels(packed->Image(), plain->Image()));
}

// The grey copy is made from a sprite that has a size but no pixels, and has to carry that size
// on.
TEST_F(ProviderPixels, WithoutPixelsTheSizesStayAndNothingIsKept) {
    SpriteProvider::SetPixels(SpritePixels::None);
    const SpritePtr sprite = SpriteProvider::Load("Bg/a");
    const SpritePtr grey = SpriteProvider::Greyscale(sprite);
    EXPECT_EQ(grey->PixelSize().x, 64);
    EXPECT_EQ(grey->PixelSize().y, 48);
    EXPECT_FALSE(grey->Image().HasPixels());
    EXPECT_EQ(SpriteProvider::CachedPixelBytes(), 0u);
    SpriteProvider::ClearRegistry();
    EXPECT_EQ(SpriteProvider::Pixels(), SpritePixels::Plain) << "a cleared registry keeps pixels again";
}

} // namespace
