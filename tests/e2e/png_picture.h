#pragma once
// Reads a screenshot back (SDL_image) and tells whether it shows a picture: the logical screen's
// size, many colours, and no colour covering most of it (a blank or one-colour screen fails).
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>

#include <gtest/gtest.h>

#include "engine/render/screen.h"

namespace e2e {

struct PictureStats {
    int width = 0;
    int height = 0;
    std::size_t colours = 0;
    double dominantShare = 1; // share of the pixels in the most common colour
};

inline PictureStats ReadPicture(const std::filesystem::path& png) {
    PictureStats stats;
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) return stats;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return stats;
    stats.width = rgba->w;
    stats.height = rgba->h;
    std::unordered_map<std::uint32_t, std::size_t> counts;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch);
        for (int x = 0; x < rgba->w; ++x) ++counts[row[x]];
    }
    SDL_FreeSurface(rgba);
    std::size_t most = 0;
    for (const auto& [colour, count] : counts) most = std::max(most, count);
    stats.colours = counts.size();
    stats.dominantShare = static_cast<double>(most) / static_cast<double>(stats.width * stats.height);
    return stats;
}

inline void ExpectPicture(const std::filesystem::path& png) {
    const PictureStats stats = ReadPicture(png);
    EXPECT_EQ(stats.width, engine::Screen::kWidth) << png;
    EXPECT_EQ(stats.height, engine::Screen::kHeight) << png;
    EXPECT_GT(stats.colours, 200u) << png << ": too few colours for a drawn scene";
    EXPECT_LT(stats.dominantShare, 0.5) << png << ": one colour covers most of the screen";
}

// Where the tests leave their screenshots for a person to look at.
inline std::filesystem::path ScreenshotPath(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(IDLEMERGE_TEST_BINARY_DIR) / "e2e-screenshots";
    std::filesystem::create_directories(folder);
    return folder / name;
}

} // namespace e2e
