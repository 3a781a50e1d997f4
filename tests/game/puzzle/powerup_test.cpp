/*
 * Plays the three power-ups through a puzzle session on boards written by hand, and at the end on
 * random ones. A power-up is selected first, and a press or a move then carries it out and takes
 * its cost, while Scramble acts directly. The tests follow the energy, the board and the current
 * selection together, since a refused action must leave the energy and the board as they were.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/random.h"
#include "engine/store/stores.h"
#include "game/puzzle/puzzle_session.h"
#include "puzzle_fixture.h"

namespace game::Zentile::test {
namespace {

// The session works on the grid and the power-ups held here, so it is declared after them and
// destroyed before them.
class Powerups : public PuzzleTest {
protected:
    // Can be called again within a test to start over. The size of the grid comes from the rows,
    // so there must be at least one and all must be equally long.
    void Start(const std::vector<std::string>& rows, int energy, int length = 3) {
        GridSettings s;
        s.rowCount = static_cast<int>(rows.size());
        s.columnCount = static_cast<int>(rows[0].size());
        s.minCellMustCombine = length;
        s.powerUpFrequency = 0;
        grid.emplace(s, Levels(6));
        powerups.emplace(energy);
        session.emplace(*grid, *powerups, score, maxNumber);
        session->StartGame();
        // The written board goes in last, so the test plays on it whatever StartGame has set up.
        grid->SetBoard(MakeBoard(rows));
    }
    int Energy() const { return powerups->PowerUps(); }

    ScoreManager score;
    MaxNumberManager maxNumber;
    std::optional<PuzzleGrid> grid;
    std::optional<PowerupManager> powerups;
    std::optional<PuzzleSession> session;
};

TEST_F(Powerups, DestroyRemovesExactlyThePressedTileForOne) {
    // No two neighbours are equal on this board, so no chain can interfere. The pressed tile is a
    // 2 with a 1 above it, which is the level found in its place afterwards.
    Start({"012", "120", "201"}, 3);
    ASSERT_EQ(session->Select(PowerupType::DestroyCell), SelectResult::Selected);
    const PressResult press = session->Press({1, 1});
    ASSERT_TRUE(press.destroyed.has_value());
    EXPECT_EQ(press.destroyed->outcome.removed, (std::vector<ItemPoint>{{1, 1}}));
    EXPECT_FALSE(press.destroyed->outcome.mergedAt.has_value());
    EXPECT_EQ(Energy(), 2);
    EXPECT_EQ(engine::Stores::Prefs().GetInt("VOLKA_POWERUPS"), 2);
    // The selection is used up together with the energy, so a second tile needs a new Select.
    EXPECT_EQ(powerups->CurrentType(), PowerupType::None);
    EXPECT_EQ(score.Score(), 0) << "a destroyed tile scores nothing";
    EXPECT_EQ(grid->GetBoard().Level({1, 1}), 1) << "the tile above fell into the gap";
    EXPECT_EQ(session->Release().kind, ReleaseResult::Kind::Ignored) << "the following release does nothing";
}

TEST_F(Powerups, SwapExchangesTwoNeighboursOfDifferentLevelsForTwo) {
    Start({"012", "120", "201"}, 2);
    ASSERT_EQ(session->Select(PowerupType::SwapCells), SelectResult::Selected);
    // With the swap selected, the press only opens on the first tile. The move to its neighbour
    // names the second one and makes the exchange.
    ASSERT_TRUE(session->Press({0, 0}).opened);
    const MoveResult m = session->Move({0, 1});
    ASSERT_TRUE(m.swapped.has_value());
    EXPECT_EQ(grid->GetBoard().Level({0, 0}), 1);
    EXPECT_EQ(grid->GetBoard().Level({0, 1}), 0);
    EXPECT_EQ(Energy(), 0);
    // The swap also ends the press, so the move carries the result of a release and no separate
    // Release is needed.
    ASSERT_TRUE(m.released.has_value());
    EXPECT_EQ(m.released->kind, ReleaseResult::Kind::TooShort) << "two tiles are short of three";
    EXPECT_EQ(powerups->CurrentType(), PowerupType::None);
}

TEST_F(Powerups, NothingIsSpentOrChangedWithoutTheEnergyOrOnEqualTiles) {
    struct Case {
        const char* what;
        PowerupType type;
        int energy;
    };
    // Each case has one less than the price, which is 1 for destroying, 2 for swapping and 4 for
    // scrambling.
    for (const Case& c : {Case{"destroy with none", PowerupType::DestroyCell, 0}, Case{"swap with one", PowerupType::SwapCells, 1},
                          Case{"scramble with three", PowerupType::Scramble, 3}}) {
        Start({"012", "120", "201"}, c.energy);
        const Board before = grid->GetBoard();
        EXPECT_EQ(session->Select(c.type), SelectResult::NotEnoughEnergy) << c.what;
        EXPECT_EQ(powerups->CurrentType(), PowerupType::None) << c.what;
        // Scramble needs no selection, so it is tried directly in every case. It checks the energy
        // itself, and 0, 1 and 3 are all short of four.
        EXPECT_FALSE(session->Scramble().has_value()) << c.what;
        EXPECT_EQ(grid->GetBoard(), before) << c.what;
        EXPECT_EQ(Energy(), c.energy) << c.what;
    }
    // Equal tiles are not swapped and cost nothing.
    Start({"001", "120", "201"}, 5);
    session->Select(PowerupType::SwapCells);
    session->Press({0, 0});
    // Five would pay for the swap, so it is refused only because both tiles are 0.
    EXPECT_FALSE(session->Move({0, 1}).swapped.has_value());
    EXPECT_EQ(Energy(), 5);
}

TEST_F(Powerups, PressingTheSameButtonTwiceLeavesNothingSelected) {
    Start({"012", "120", "201"}, 9);
    int changes = 0;
    powerups->PowerupChanged.Subscribe([&](PowerupType, PowerupType) { ++changes; });
    EXPECT_EQ(session->Select(PowerupType::DestroyCell), SelectResult::Selected);
    EXPECT_EQ(session->Select(PowerupType::DestroyCell), SelectResult::Deselected);
    EXPECT_EQ(powerups->CurrentType(), PowerupType::None);
    EXPECT_EQ(session->Select(PowerupType::SwapCells), SelectResult::Selected);
    EXPECT_EQ(session->Select(PowerupType::DestroyCell), SelectResult::Selected) << "another type replaces it";
    // On, off, on and replaced make four changes. The replacement is announced once, not as a
    // deselection followed by a selection.
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(Energy(), 9) << "selecting is free";
}

TEST_F(Powerups, ScrambleCostsFourAndExchangesTilesInPairs) {
    Start({"0123", "1230", "2301"}, 4, 3);
    const Board before = grid->GetBoard();
    const auto result = session->Scramble();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(Energy(), 0);
    EXPECT_EQ(result->swapped.size(), 6u) << "twelve tiles, six pairs";
    // Repeating the listed swaps on a copy of the old board must give the new one, so the list
    // alone is enough to retrace the scramble.
    Board replay = before;
    for (const auto& [a, b] : result->swapped) {
        const int level = replay.Level(a);
        replay.SetLevel(a, replay.Level(b));
        replay.SetLevel(b, level);
    }
    EXPECT_EQ(replay, grid->GetBoard());
    // Sorted, both boards must hold the same levels, so tiles only change places.
    std::vector<int> sortedBefore = before.Levels(), sortedAfter = grid->GetBoard().Levels();
    std::sort(sortedBefore.begin(), sortedBefore.end());
    std::sort(sortedAfter.begin(), sortedAfter.end());
    EXPECT_EQ(sortedBefore, sortedAfter);
    EXPECT_EQ(result->exhausted, grid->CheckGameOver());
    EXPECT_EQ(session->CanPlayGame(), !result->exhausted);
}

TEST_F(Powerups, ASwapThatLeavesNoChainEndsTheBoard) {
    // Swapping the 0 and 1 in the top-left corner breaks the only chain (the three 0s).
    Start({"0012", "0345", "4321"}, 2, 3);
    // The board must have its chain at first, or the end of the game below would prove nothing
    // about the swap.
    ASSERT_FALSE(grid->CheckGameOver());
    session->Select(PowerupType::SwapCells);
    session->Press({0, 1});
    const MoveResult m = session->Move({0, 2});
    ASSERT_TRUE(m.swapped.has_value());
    // The top row is now 0102. The two 0s on the left still touch, but the third is cut off, and
    // two are short of three.
    EXPECT_TRUE(m.exhausted);
    EXPECT_FALSE(session->CanPlayGame());
}

TEST_F(Powerups, RandomPowerUpsKeepTheBoardValidAndEnergyNeverNegative) {
    engine::Random::Seed(4242);
    for (int game = 0; game < 50; ++game) {
        // The rows only set the size here, six by five, and NewBoard then replaces the zeros.
        Start({"00000", "00000", "00000", "00000", "00000", "00000"}, engine::Random::Between(0, 6));
        grid->NewBoard();
        for (int move = 0; move < 60 && session->CanPlayGame(); ++move) {
            const auto type = static_cast<PowerupType>(engine::Random::Between(1, 3));
            const int before = Energy();
            const SelectResult selected = session->Select(type);
            if (type == PowerupType::Scramble) {
                session->Scramble();
                // Clears the selection whether or not the scramble was paid for. If it stayed,
                // choosing the same type in the next round would switch it off.
                session->Select(PowerupType::None);
            } else if (selected == SelectResult::Selected) {
                const ItemPoint p = grid->GetBoard().PointAt(engine::Random::Below(30));
                session->Press(p);
                // In the last column this points one past the edge of the grid, so moves off the
                // board are tried too.
                session->Move({p.x, p.y + 1});
                session->Release();
            }
            // Nothing is taken when the energy is short or the swap does not happen. Otherwise it
            // is the full price, never a part of it.
            const int cost = before - Energy();
            ASSERT_TRUE(cost == 0 || cost == powerups->Cost(type)) << "only the chosen power-up's cost is taken";
            ASSERT_GE(Energy(), 0);
            const auto& levels = grid->GetBoard().Levels();
            ASSERT_TRUE(std::all_of(levels.begin(), levels.end(), [&](int l) { return l >= 0 && l <= grid->TopLevel(); }));
            ASSERT_EQ(session->CanPlayGame(), !grid->CheckGameOver()) << "an exhausted board always ends";
        }
    }
}

} // namespace
} // namespace game::Zentile::test
