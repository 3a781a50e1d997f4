/*
 * Checks the two steps that close gaps in a board. Fall drops the tiles that are left and Refill
 * then puts new ones into the cells still empty. Both change the board in place and return a list
 * of what they did, so the tests check the board and the list together.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/random.h"
#include "game/puzzle/gravity.h"
#include "puzzle_fixture.h"

namespace game::Zentile::test {
namespace {

TEST(Gravity, TilesFallByTheGapsBelowAndTheColumnIsRefilledFromAbove) {
    Board board = MakeBoard({
        "12",
        "3.",
        ".4",
        ".5",
        "6.",
    });
    // A tile falls by the number of empty cells below it. The 3 in row 1 has two, in rows 2 and 3,
    // and lands in row 3. The 6 already lies at the bottom and gets no entry in the list.
    const auto moves = Gravity::Fall(board);
    EXPECT_EQ(board, MakeBoard({"..", "..", "12", "34", "65"}));
    // Bottom row first, the last column first within a row.
    const std::vector<TileMove> expected{{{3, 1}, {4, 1}}, {{2, 1}, {3, 1}}, {{1, 0}, {3, 0}}, {{0, 1}, {2, 1}}, {{0, 0}, {2, 0}}};
    EXPECT_EQ(moves, expected);

    // The counter reveals the order in which levels are drawn: column 0 takes 5 and 6 from the
    // bottom up, then column 1 takes 7 and 8.
    int next = 5;
    const auto spawns = Gravity::Refill(board, [&] { return next++; });
    EXPECT_EQ(board, MakeBoard({"68", "57", "12", "34", "65"}));
    // Each entry holds the cell, the level and the tile's place among the new ones of its column,
    // counted from 1 at the lowest.
    const std::vector<TileSpawn> expectedSpawns{{{1, 0}, 5, 1}, {{0, 0}, 6, 2}, {{1, 1}, 7, 1}, {{0, 1}, 8, 2}};
    EXPECT_EQ(spawns, expectedSpawns) << "the lowest new tile takes the lowest gap";
    EXPECT_EQ(board.TileCount(), 10);
}

TEST(Gravity, AColumnWithThreeRemovedTilesGetsThreeNewOnesLowestInRowTwo) {
    Board board = MakeBoard({"0", "1", "2", "3", "4"});
    for (int r = 0; r < 3; ++r) board.SetLevel({r, 0}, Board::kEmpty);
    // The gaps are all on top, so nothing has to fall.
    EXPECT_TRUE(Gravity::Fall(board).empty());
    const auto spawns = Gravity::Refill(board, [] { return 0; });
    ASSERT_EQ(spawns.size(), 3u);
    EXPECT_EQ(spawns[0].to, (ItemPoint{2, 0}));
    EXPECT_EQ(spawns[0].stack, 1);
    EXPECT_EQ(spawns[2].to, (ItemPoint{0, 0}));
    EXPECT_EQ(spawns[2].stack, 3);
}

TEST(Gravity, LeavesNoGapAndKeepsEachColumnsOrderOnRandomBoards) {
    engine::Random::Seed(77);
    for (int trial = 0; trial < 2000; ++trial) {
        Board board(engine::Random::Between(2, 8), engine::Random::Between(2, 8));
        for (int i = 0; i < board.Rows() * board.Columns(); ++i)
            board.SetLevel(board.PointAt(i), engine::Random::Below(3) == 0 ? Board::kEmpty : engine::Random::Between(0, 9));
        // Holds the levels of each column from top to bottom without the gaps. Falling may move
        // tiles but must leave these lists unchanged.
        std::vector<std::vector<int>> columnsBefore(static_cast<std::size_t>(board.Columns()));
        for (int c = 0; c < board.Columns(); ++c)
            for (int r = 0; r < board.Rows(); ++r)
                if (!board.IsEmpty({r, c})) columnsBefore[static_cast<std::size_t>(c)].push_back(board.Level({r, c}));
        const int tiles = board.TileCount();

        const auto moves = Gravity::Fall(board);
        // x is the row and row 0 is the top, so a fall must raise it. A tile that stays put must
        // not be listed.
        for (const TileMove& m : moves) EXPECT_GT(m.to.x, m.from.x);
        for (int c = 0; c < board.Columns(); ++c) {
            std::vector<int> after;
            // Going down from the top, all gaps must come before the first tile.
            bool seenTile = false;
            for (int r = 0; r < board.Rows(); ++r) {
                if (board.IsEmpty({r, c})) {
                    ASSERT_FALSE(seenTile) << "a gap below a tile, trial " << trial;
                } else {
                    seenTile = true;
                    after.push_back(board.Level({r, c}));
                }
            }
            EXPECT_EQ(after, columnsBefore[static_cast<std::size_t>(c)]);
        }
        const auto spawns = Gravity::Refill(board, [] { return 1; });
        // The tiles were counted before the fall, so the sum holds only if none was lost and each
        // gap got exactly one new tile.
        EXPECT_EQ(static_cast<int>(spawns.size()) + tiles, board.Rows() * board.Columns());
        EXPECT_EQ(board.TileCount(), board.Rows() * board.Columns());
    }
}

} // namespace
} // namespace game::Zentile::test
