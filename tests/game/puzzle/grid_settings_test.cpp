/*
 * Checks that Validate pulls settings edited out of range back into it. The spawn range, the chain
 * length and the hint timing are covered, each with values just outside or far beyond a limit.
 */
#include <gtest/gtest.h>

#include "game/puzzle/grid_settings.h"

namespace game::Zentile {
namespace {

TEST(GridSettings, EditsAreHeldToTheirRanges) {
    struct Case {
        const char* what;
        int minValue, maxValue, distance, chain, rows, columns, levels;
        int wantMin, wantMax, wantChain;
    };
    // Limits can depend on other fields. A minimum of 1 with distance 3 caps the maximum at 4, and
    // a 2x2 grid caps the chain at 4. With five levels the top one is 4, so the spawn range 3 to 6
    // becomes 2 to 3.
    const Case cases[] = {
        {"in range", 0, 2, 3, 3, 7, 6, 20, 0, 2, 3},
        {"a negative minimum resets the pair", -3, 5, 3, 3, 7, 6, 20, 0, 1, 3},
        {"the maximum stays above the minimum", 2, 2, 3, 3, 7, 6, 20, 2, 3, 3},
        {"and within the distance", 1, 9, 3, 3, 7, 6, 20, 1, 4, 3},
        {"chain length at least 2", 0, 2, 3, 1, 7, 6, 20, 0, 2, 2},
        {"chain length at most 8", 0, 2, 3, 12, 7, 6, 20, 0, 2, 8},
        {"chain length at most the cell count", 0, 2, 3, 8, 2, 2, 20, 0, 2, 4},
        {"spawns stay below the top level", 3, 6, 5, 3, 7, 6, 5, 2, 3, 3},
    };
    for (const Case& c : cases) {
        GridSettings s;
        s.minValueRandom = c.minValue;
        s.maxValueRandom = c.maxValue;
        s.distanceBetweenMinAndMax = c.distance;
        s.minCellMustCombine = c.chain;
        s.rowCount = c.rows;
        s.columnCount = c.columns;
        s.Validate(c.levels);
        EXPECT_EQ(s.minValueRandom, c.wantMin) << c.what;
        EXPECT_EQ(s.maxValueRandom, c.wantMax) << c.what;
        EXPECT_EQ(s.minCellMustCombine, c.wantChain) << c.what;
    }
    GridSettings timing;
    timing.waitingTimeSecondToHint = 0;
    timing.delayTimeDoAnim = -1;
    timing.numberTimesDoAnim = 0;
    timing.Validate(20);
    EXPECT_EQ(timing.waitingTimeSecondToHint, 1);
    EXPECT_FLOAT_EQ(timing.delayTimeDoAnim, 0.5f);
    EXPECT_EQ(timing.numberTimesDoAnim, 1);
}

} // namespace
} // namespace game::Zentile
