// The software backend's textures live as long as their sprites are drawn: a sprite drawn only
// at another size keeps its scaled copy (made again every second, it cost a long frame), and
// the copy goes once the sprite is gone.
#include <gtest/gtest.h>

#include <array>

#include "engine/render/draw_list.h"
#include "software_screen.h"

using namespace engine;
using engine::testing::SoftwareScreen;

namespace texture_cache_test {

SpritePtr Square(int side) {
    PixelImage image(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) image.Set(x, y, {static_cast<std::uint8_t>(x * 9), static_cast<std::uint8_t>(y * 7), 90, 200});
    return std::make_shared<const Sprite>("Test/square", SpriteArt{std::move(image), 100, {0.5f, 0.5f}, {}}, false);
}

// The sprite drawn at twice its size: only the scaled copy is made.
DrawList TwiceTheSize(const SpritePtr& sprite) {
    DrawList list;
    list.AddClear(Color{0.1f, 0.2f, 0.3f, 1});
    const float side = 2.0f * static_cast<float>(sprite->Image().Width());
    const std::array<Vertex, 4> corners{Vertex{{100, 100}, Color::White(), {0, 0}}, Vertex{{100 + side, 100}, Color::White(), {1, 0}},
                                        Vertex{{100 + side, 100 + side}, Color::White(), {1, 1}}, Vertex{{100, 100 + side}, Color::White(), {0, 1}}};
    list.AddQuad(DrawTexture{sprite, std::nullopt}, corners);
    return list;
}

TEST(TextureCache, AScaledCopyLivesAsLongAsItsSpriteIsDrawn) {
    SoftwareScreen screen(true);
    SdlRenderBackend* backend = screen.Backend();
    ASSERT_NE(backend, nullptr);
    SpritePtr sprite = Square(40);
    {
        const DrawList list = TwiceTheSize(sprite);
        for (int frame = 1; frame <= 180; ++frame) {
            backend->Render(list);
            ASSERT_EQ(backend->CachedTextureCount(), 1u) << "frame " << frame << ": the scaled copy was dropped while drawn";
        }
    }
    sprite.reset();
    const DrawList empty;
    for (int frame = 0; frame < 60; ++frame) backend->Render(empty);
    EXPECT_EQ(backend->CachedTextureCount(), 0u) << "the sprite is gone: so is its copy";
}

} // namespace texture_cache_test
