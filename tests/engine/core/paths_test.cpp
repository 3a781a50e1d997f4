/*
 * Checks how the asset folder is derived from the executable's location and the player's data
 * folder from the environment, using a scratch folder in place of an installed package.
 */
#include "engine/core/paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/store/store_test_support.h"

namespace engine {
namespace {

// An installed or unpacked package: BIN/idlemerge beside SHARE/idlemerge/assets.
TEST(Paths, AssetsAreFoundBesideTheExecutableWhereverThePackageLies) {
    const store_test::ScratchFolder folder;
    const std::filesystem::path root = folder.Path() / "unpacked" / "usr";
    std::filesystem::create_directories(root / "bin");
    std::ofstream(root / "bin" / "idlemerge") << "";
    EXPECT_FALSE(Paths::InstalledAssetDir(root / "bin" / "idlemerge")) << "no assets there yet";

    std::filesystem::create_directories(root / "share" / "idlemerge" / "assets");
    EXPECT_EQ(Paths::InstalledAssetDir(root / "bin" / "idlemerge"), root / "share" / "idlemerge" / "assets");
    EXPECT_FALSE(Paths::InstalledAssetDir(""));
    EXPECT_EQ(Paths::ExecutablePath().filename(), "engine_tests");
}

TEST(Paths, PlayerDataLivesInTheXdgDataFolder) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    // The value is copied because setenv may invalidate the pointer from getenv. The test later
    // restores it, or unsets the variable if it was not set, since the environment is shared by
    // the whole process.
    const std::string previous = saved ? saved : "";
    ::setenv("XDG_DATA_HOME", "/tmp/xdg-data", 1);
    EXPECT_EQ(Paths::DefaultDataDir(), std::filesystem::path("/tmp/xdg-data/idlemerge"));
    if (saved) ::setenv("XDG_DATA_HOME", previous.c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
}

} // namespace
} // namespace engine
