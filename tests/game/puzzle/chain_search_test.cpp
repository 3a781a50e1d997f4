/*
 * Checks ChainSearch against an independent exhaustive search on seeded random boards, and then on
 * small boards drawn by hand. An empty result from Find means that no chain exists, and this
 * answer is compared with the expected one. A chain that is returned is also checked step by step,
 * because a right yes could still come with a wrong path.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>

#include "engine/core/random.h"
#include "game/puzzle/chain_search.h"
#include "puzzle_fixture.h"

namespace game::Zentile::test {
namespace {

// Every simple path, grown one cell at a time as (cells used, last cell) states.
bool BruteForceHasChain(const Board& board, int length, int topLevel) {
    // Each cell is one bit of a 64-bit mask, so this works for boards of up to 64 cells. The
    // largest board used here has 36.
    const int cells = board.Rows() * board.Columns();
    // Paths over the same cells with the same last cell can only grow in the same ways, so the set
    // keeps one state for them all.
    std::set<std::pair<std::uint64_t, int>> paths;
    for (int i = 0; i < cells; ++i) {
        const int level = board.Level(board.PointAt(i));
        // Only the first cell needs the test for empty and top level, because every later cell
        // must have the same level as the one before it.
        if (level != Board::kEmpty && level < topLevel) paths.insert({std::uint64_t{1} << i, i});
    }
    // The paths start at one cell, so length 5 takes four rounds. The loop stops early once
    // nothing can grow.
    for (int size = 1; size < length && !paths.empty(); ++size) {
        std::set<std::pair<std::uint64_t, int>> longer;
        for (const auto& [used, last] : paths)
            for (int next = 0; next < cells; ++next) {
                const ItemPoint a = board.PointAt(last), b = board.PointAt(next);
                if ((used >> next & 1) == 0 && a.IsNeighbourOf(b) && board.Level(a) == board.Level(b))
                    longer.insert({used | std::uint64_t{1} << next, next});
            }
        paths = std::move(longer);
    }
    return !paths.empty();
}

void ExpectValidChain(const Board& board, const std::vector<ItemPoint>& chain, int length) {
    // The assertion leaves only this helper, which keeps the loop off a chain of the wrong size.
    // The calling test goes on.
    ASSERT_EQ(static_cast<int>(chain.size()), length);
    for (std::size_t i = 0; i < chain.size(); ++i) {
        EXPECT_EQ(board.Level(chain[i]), board.Level(chain[0]));
        if (i > 0) {
            EXPECT_TRUE(chain[i].IsNeighbourOf(chain[i - 1])) << chain[i].ToString();
        }
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(chain[i], chain[j]) << "a tile used twice";
    }
}

TEST(ChainSearch, AgreesWithABruteForceSearchOfSimplePathsOnRandomBoards) {
    engine::Random::Seed(20261224);
    int withChain = 0;
    for (int trial = 0; trial < 10000; ++trial) {
        const int rows = engine::Random::Between(2, 6), columns = engine::Random::Between(2, 6);
        const int length = engine::Random::Between(2, 7);
        const int topLevel = 3; // level 3 tiles are at the top and never chain
        Board board(rows, columns);
        for (int i = 0; i < rows * columns; ++i) board.SetLevel(board.PointAt(i), engine::Random::Between(0, 3));
        ChainSearch search(length, topLevel);
        const auto chain = search.Find(board);
        ASSERT_EQ(!chain.empty(), BruteForceHasChain(board, length, topLevel)) << "trial " << trial;
        if (!chain.empty()) {
            ++withChain;
            ExpectValidChain(board, chain, length);
            EXPECT_LT(board.Level(chain[0]), topLevel);
        }
    }
    // Both answers occur often, so the agreement says something about each.
    EXPECT_GT(withChain, 2000);
    EXPECT_LT(withChain, 8000);
}

TEST(ChainSearch, DecidesTheBoardsAGreedyWalkGetsWrong) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        int length;
        bool hasChain;
    };
    // The star shows that tiles touch along their sides only: a path can go arm, centre, arm and
    // then has nowhere left, which makes three. If diagonals counted, its arms would join and four
    // would be possible.
    const Case cases[] = {
        {"a 2x2 square holds four tiles, not five", {"00", "00"}, 5, false},
        {"a 2x2 square holds a chain of four", {"00", "00"}, 4, true},
        {"a branch: the first step right is a dead end", {"0012", "1012", "0012"}, 4, true},
        {"a star has no path of four", {"101", "000", "101"}, 4, false},
        {"a star has a path of three", {"101", "000", "101"}, 3, true},
        {"two equal neighbours are enough for length 2", {"01", "23"}, 2, false},
        {"two equal neighbours are enough for length 2", {"01", "21"}, 2, true},
        {"top-level tiles never chain", {"999", "999"}, 2, false},
        {"empty cells are not tiles", {"0.0", "...", "0.0"}, 2, false},
    };
    for (const Case& c : cases) {
        const Board board = MakeBoard(c.rows);
        // The top level is 9, so in these boards only the digit 9 is barred from chains.
        ChainSearch search(c.length, 9);
        const auto chain = search.Find(board);
        EXPECT_EQ(!chain.empty(), c.hasChain) << c.what;
        if (c.hasChain) ExpectValidChain(board, chain, c.length);
    }
}

} // namespace
} // namespace game::Zentile::test
