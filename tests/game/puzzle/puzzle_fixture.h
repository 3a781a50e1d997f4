#pragma once
// The puzzle's logic on a seeded random source and stores in a scratch folder, with boards
// written as rows of level digits ('.' for an empty cell).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/store/store_test_support.h"
#include "engine/store/stores.h"
#include "game/puzzle/board.h"
#include "game/puzzle/item_data.h"

namespace game::Zentile::test {

inline Board MakeBoard(const std::vector<std::string>& rows) {
    Board board(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()));
    for (int r = 0; r < board.Rows(); ++r)
        for (int c = 0; c < board.Columns(); ++c) {
            const char ch = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            board.SetLevel({r, c}, ch == '.' ? Board::kEmpty : ch - '0');
        }
    return board;
}

// Level n is worth 10 * (n + 1) points.
inline std::vector<ItemData> Levels(int count) {
    std::vector<ItemData> levels;
    for (int i = 0; i < count; ++i) levels.push_back({engine::Color::White(), i + 1, ' ', 10 * (i + 1)});
    return levels;
}

class PuzzleTest : public ::testing::Test {
protected:
    // Open before the members of a derived fixture read their stored values.
    PuzzleTest() {
        EXPECT_TRUE(engine::Stores::Open(folder.Path()));
        engine::Random::Seed(1234);
    }
    ~PuzzleTest() override { engine::Stores::Close(); }

    engine::store_test::ScratchFolder folder;
};

} // namespace game::Zentile::test
