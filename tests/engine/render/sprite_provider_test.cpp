/*
 * Checks how a path becomes a sprite: the provider asks the generators registered for matching
 * prefixes, longest first, and keeps what they draw in a cache. When none draws the path, Find
 * gives null quietly, while Load gives a placeholder and logs a warning. The provider and the log
 * are shared by the whole process, so the fixture collects the warnings during a test and puts
 * both back afterwards. The generators record their calls, which tells a cached sprite from one
 * drawn again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/sprite_provider.h"

using namespace engine;

namespace {

// The width serves as a mark: a test reads it back to tell which generator drew the sprite.
SpriteArt ArtOfWidth(int width) { return {PixelImage(width, 1, {1, 2, 3, 255}), 100, {0.5f, 0.5f}, {}}; }

struct SpriteProviders : ::testing::Test {
    std::vector<std::string> warnings;
    SpriteProviders() {
        Log::SetQuiet(true);
        // The sink holds a pointer to this fixture, so the destructor has to remove it before the
        // warnings vector is gone.
        Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Warning) warnings.emplace_back(line);
        });
    }
    ~SpriteProviders() override {
        Log::SetSink(nullptr);
        Log::SetQuiet(false);
        SpriteProvider::ClearRegistry();
    }
};

TEST_F(SpriteProviders, TheLongestPrefixAskedFirstAndAGeneratorMayDecline) {
    std::vector<std::string> asked;
    SpriteProvider::RegisterPrefix("Icon_", [&](std::string_view p) {
        asked.push_back("Icon_:" + std::string(p));
        return std::optional<SpriteArt>(ArtOfWidth(1));
    });
    // Registered after the shorter prefix, so asking in order of registration would fail the test.
    SpriteProvider::RegisterPrefix("Icon_Weapon/", [&](std::string_view p) -> std::optional<SpriteArt> {
        asked.push_back("Icon_Weapon/:" + std::string(p));
        if (p.ends_with("_99")) return std::nullopt; // not one it draws
        return ArtOfWidth(2);
    });

    EXPECT_EQ(SpriteProvider::Load("Icon_Weapon/weapon_1")->Image().Width(), 2);
    EXPECT_EQ(SpriteProvider::Load("Icon_Weapon/weapon_99")->Image().Width(), 1) << "declined: the shorter prefix draws it";
    EXPECT_EQ(SpriteProvider::Load("Icon_Monster/slime")->Image().Width(), 1);
    EXPECT_EQ(SpriteProvider::Find("Illust_Hair/hair3_x"), nullptr) << "no generator draws it";
    // weapon_99 appears twice, first for the longer prefix that declines it and then for the
    // shorter one; the hair path appears nowhere.
    EXPECT_EQ(asked, (std::vector<std::string>{"Icon_Weapon/:Icon_Weapon/weapon_1", "Icon_Weapon/:Icon_Weapon/weapon_99",
                                              "Icon_:Icon_Weapon/weapon_99", "Icon_:Icon_Monster/slime"}));
    EXPECT_TRUE(warnings.empty());
}

TEST_F(SpriteProviders, SpritesAreCachedUntilTheCacheIsCleared) {
    int calls = 0;
    SpriteProvider::RegisterPrefix("Bg/", [&](std::string_view) {
        ++calls;
        return std::optional<SpriteArt>(ArtOfWidth(4));
    });
    const SpritePtr first = SpriteProvider::Load("Bg/forest");
    EXPECT_EQ(SpriteProvider::Load("Bg/forest"), first);
    EXPECT_EQ(SpriteProvider::Find("Bg/forest"), first);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(SpriteProvider::CachedCount(), 1u);
    EXPECT_NE(SpriteProvider::Load("Bg/cave")->Id(), first->Id());

    SpriteProvider::ClearCache();
    EXPECT_EQ(SpriteProvider::CachedCount(), 0u);
    // The old sprite is still held by first, so the new one cannot have the same address by
    // chance.
    EXPECT_NE(SpriteProvider::Load("Bg/forest"), first);
    // Forest, cave, and forest again after the clear; the repeated Load and Find added none.
    EXPECT_EQ(calls, 3);
}

TEST_F(SpriteProviders, AnUnknownPathDrawsAPlaceholderLoggedOnceAndTheEmptyPathIsNoSprite) {
    EXPECT_EQ(SpriteProvider::Load(""), nullptr);
    EXPECT_EQ(SpriteProvider::Find("Nowhere/thing"), nullptr);
    EXPECT_TRUE(warnings.empty()) << "Find is for callers with a fallback and stays quiet";

    const SpritePtr placeholder = SpriteProvider::Load("Nowhere/thing");
    ASSERT_NE(placeholder, nullptr);
    EXPECT_TRUE(placeholder->IsPlaceholder());
    EXPECT_EQ(placeholder->Path(), "Nowhere/thing");
    EXPECT_EQ(placeholder->Image().At(0, 0), (Rgba8{255, 0, 255, 255})) << "magenta checker";
    EXPECT_EQ(placeholder->Image().At(12, 2), (Rgba8{0, 0, 0, 255})) << "black checker";
    EXPECT_EQ(placeholder->Image().At(16, 16), (Rgba8{255, 255, 255, 255})) << "the cross";
    SpriteProvider::Load("Nowhere/thing");
    // The second Load may be answered from the cache, but the third has to make the placeholder
    // again. Still one warning: the record of paths already logged outlives the cache.
    SpriteProvider::ClearCache();
    SpriteProvider::Load("Nowhere/thing");
    ASSERT_EQ(warnings.size(), 1u) << "one line per path";
    EXPECT_NE(warnings[0].find("Nowhere/thing"), std::string::npos);
    SpriteProvider::Load("Nowhere/other");
    EXPECT_EQ(warnings.size(), 2u);
}

} // namespace
