#pragma once
// The art tests start from a sprite provider that knows only the game's generators, on the
// shipped tables, and leave neither generators nor cached sprites behind.
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "engine/render/sprite_provider.h"
#include "game/art/game_art.h"
#include "tests/game/battle/shipped_data_fixture.h"

namespace game::test {

class ArtTest : public ShippedDataTest {
protected:
    void SetUp() override {
        ShippedDataTest::SetUp();
        engine::SpriteProvider::ClearRegistry();
        RegisterGameArt();
    }
    void TearDown() override {
        engine::SpriteProvider::ClearRegistry();
        ShippedDataTest::TearDown();
    }

    // Fails the test when `path` has no art or draws the placeholder's picture.
    static void ExpectRealArt(std::string_view path) {
        const engine::SpritePtr sprite = engine::SpriteProvider::Find(path);
        ASSERT_NE(sprite, nullptr) << path;
        EXPECT_FALSE(sprite->IsPlaceholder()) << path;
        const engine::PixelImage placeholder = engine::SpriteProvider::PlaceholderArt().image;
        const bool samePicture = sprite->Image().Width() == placeholder.Width() && sprite->Image().Height() == placeholder.Height() &&
                                 std::equal(sprite->Image().Data(), sprite->Image().Data() + placeholder.Width() * placeholder.Height(),
                                            placeholder.Data());
        EXPECT_FALSE(samePicture) << path << " draws the placeholder";
    }

    static std::uint64_t PixelHash(const engine::PixelImage& image) {
        std::uint64_t hash = 1469598103934665603ull;
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(image.Data());
        for (std::size_t i = 0; i < static_cast<std::size_t>(image.Pitch()) * static_cast<std::size_t>(image.Height()); ++i)
            hash = (hash ^ bytes[i]) * 1099511628211ull;
        return hash ^ static_cast<std::uint64_t>(image.Width()) << 32;
    }
};

} // namespace game::test
