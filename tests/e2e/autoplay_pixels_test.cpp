// Through the executable: the autoplayer's headless run draws nothing and keeps no sprite
// pixels; the same run taking a screenshot keeps them (packed) and draws. Both reach the very
// same timeline, and the screenshot is a picture of the game.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/e2e/executable_fixture.h"
#include "tests/e2e/png_picture.h"

namespace e2e {
namespace {

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(ExecutableTest, TheAutoplayersTimelineIsTheSameWithAndWithoutPixels) {
    const std::string run = "--headless --autoplay active --seconds 480 --seed 1 --clock 2026-12-23T09:00:00 --report ";
    const Outcome pixelFree = Run("", run + Quoted(folder / "free"));
    ASSERT_EQ(pixelFree.exitCode, 0) << pixelFree.output;
    // A new player again.
    std::filesystem::remove_all(data);
    const std::filesystem::path shot = ScreenshotPath("autoplay_with_pixels.png");
    const Outcome drawn = Run("", run + Quoted(folder / "drawn") + " --screenshot-at 470:" + Quoted(shot));
    ASSERT_EQ(drawn.exitCode, 0) << drawn.output;

    const std::string free = Contents(folder / "free" / "timeline.csv");
    EXPECT_GT(std::count(free.begin(), free.end(), '\n'), 8) << "a header and a row a minute";
    EXPECT_EQ(Contents(folder / "drawn" / "timeline.csv"), free);
    ExpectPicture(shot);
}

} // namespace
} // namespace e2e
