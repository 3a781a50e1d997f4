/*
 * Checks that a resource path loads text below the asset folder and that paths leading out of it
 * give no value.
 */
#include "engine/store/text_assets.h"

#include <gtest/gtest.h>

#include "engine/core/paths.h"
#include "store_test_support.h"

namespace engine {
namespace {

using store_test::ScratchFolder;
using store_test::WriteBytes;

TEST(TextAssetsTest, AResourcePathNeverReachesOutsideTheAssetFolder) {
    ScratchFolder folder;
    std::filesystem::create_directories(folder / "assets" / "DataTable");
    WriteBytes(folder / "assets" / "DataTable" / "Inside.txt", "shipped");
    WriteBytes(folder / "secret.txt", "not an asset");
    // The asset folder is a process-wide setting, so it is put back at the end for later tests.
    const std::filesystem::path before = Paths::AssetDir();
    Paths::SetAssetDir(folder / "assets");

    EXPECT_EQ(TextAssets::Load("DataTable/Inside"), "shipped");
    // Left without .txt because Load adds it, as "DataTable/Inside" shows; each path below
    // therefore points at an existing file, and nullopt means refused, not missing.
    const std::string outside = (folder / "secret").string();
    for (const std::string& path : {std::string("../secret"), std::string("DataTable/../../secret"), outside})
        EXPECT_EQ(TextAssets::Load(path), std::nullopt) << path;

    Paths::SetAssetDir(before);
}

} // namespace
} // namespace engine
