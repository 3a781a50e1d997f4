/*
 * Checks two pieces of arithmetic that need neither stores nor a session: the mapping between grid
 * cells and positions, in both directions, and the scale of a hinted tile over time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/puzzle/grid_layout.h"
#include "game/puzzle/hint_pulse.h"

namespace game::Zentile {
namespace {

TEST(GridLayout, EveryCellIsFoundAtItsTileAndNotInTheGaps) {
    GridSettings s;
    s.rowCount = 7;
    s.columnCount = 6;
    const GridLayout layout(s);
    const engine::Vec3 a = layout.CellPosition({0, 0}), right = layout.CellPosition({0, 1}), below = layout.CellPosition({1, 0});
    // Each tile has a space on both sides, so two neighbouring centres are one tile and two spaces
    // apart.
    EXPECT_NEAR(right.x - a.x, s.itemScale + 2 * s.spaceBetweenItems, 1e-5);
    EXPECT_NEAR(a.y - below.y, s.itemScale + 2 * s.spaceBetweenItems, 1e-5) << "row 0 is the top";
    for (int r = 0; r < s.rowCount; ++r)
        for (int c = 0; c < s.columnCount; ++c) {
            const engine::Vec3 centre = layout.CellPosition({r, c});
            // Just inside the tile's border, so rounding cannot push the point into the gap.
            const float edge = s.itemScale / 2 - 0.01f;
            EXPECT_EQ(layout.CellAt({centre.x + edge, centre.y - edge}), (ItemPoint{r, c}));
            EXPECT_FALSE(layout.CellAt({centre.x + layout.Pitch() / 2, centre.y})) << "the gap between tiles";
        }
    EXPECT_FALSE(layout.CellAt({a.x - 1, a.y})) << "left of the grid";
    const engine::Vec3 last = layout.CellPosition({6, 5});
    EXPECT_NEAR(layout.Centre().x, (a.x + last.x) / 2, 1e-5);
}

TEST(HintPulse, WaitsThenPulsesInRoundsWithARestBetween) {
    GridSettings s;
    s.waitingTimeSecondToHint = 5;
    s.delayTimeDoAnim = 0.1f;
    s.numberTimesDoAnim = 1; // two pulses of 0.9 s, then 0.8 s of rest
    struct Case {
        float at;
        float scale;
    };
    // The first round starts after the wait of 5 s, with pulses from 5.0 and 5.9 and rest from 6.8
    // to 7.6. So 6.2 and 7.9 are both 0.3 s into a pulse and fully shrunk.
    for (const Case& c : {Case{4.9f, 1}, Case{5.1f, 1 + (HintPulse::kShrunk - 1) * 0.5f}, Case{5.4f, HintPulse::kShrunk},
                          Case{5.75f, 1 + (HintPulse::kShrunk - 1) * 0.25f}, Case{5.85f, 1}, Case{6.2f, HintPulse::kShrunk},
                          Case{7.0f, 1}, Case{7.4f, 1}, Case{7.9f, HintPulse::kShrunk}})
        EXPECT_NEAR(HintPulse::ScaleAt(s, c.at), c.scale, 1e-4) << c.at;
}

} // namespace
} // namespace game::Zentile
