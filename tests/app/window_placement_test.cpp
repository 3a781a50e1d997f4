/*
 * Checks that a window placement survives formatting and a file round trip, and that malformed
 * text or a missing file gives no placement.
 */
#include "app/window_placement.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

TEST(WindowPlacement, ReadsWhatItWritesAndRefusesAnythingElse) {
    const engine::WindowGeometry place{-30, 40, 450, 800, true};
    EXPECT_EQ(WindowPlacement::Parse(WindowPlacement::Format(place)), place);

    for (const char* bad : {"", "1 2 3", "1 2 450 800 2", "1 2 0 800 0", "1 2 450 -5 0", "1 2 450 800 0 extra", "a b c d e"})
        EXPECT_FALSE(WindowPlacement::Parse(bad)) << bad;

    const std::string file = ::testing::TempDir() + "window_placement_test.txt";
    // An earlier run may have left the file, which would spoil the check for a missing one.
    std::remove(file.c_str());
    EXPECT_FALSE(WindowPlacement::Load(file)) << "no file: no place";
    ASSERT_TRUE(WindowPlacement::Save(file, place));
    EXPECT_EQ(WindowPlacement::Load(file), place);
    std::remove(file.c_str());
}
