/*
 * Plays moves through a puzzle session on small boards written as rows of level digits. A move
 * presses a tile, drags over its neighbours and releases; the release either merges the chain or
 * reports that nothing merged. The session works on the grid, power-ups, score and highest level
 * held by the fixture, so they must exist before it does, and the tests read its effects there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "engine/core/random.h"
#include "engine/store/stores.h"
#include "game/puzzle/puzzle_session.h"
#include "puzzle_fixture.h"

namespace game::Zentile::test {
namespace {

class Session : public PuzzleTest {
protected:
    // A 5-level list: level 4 is the top, worth 50.
    GridSettings Settings(int rows, int columns, int length) {
        GridSettings s;
        s.rowCount = rows;
        s.columnCount = columns;
        s.minCellMustCombine = length;
        // Spawns draw from levels 0 to 2 and no merge pays a power-up, so a test that needs either
        // sets its own value.
        s.minValueRandom = 0;
        s.maxValueRandom = 2;
        s.powerUpFrequency = 0;
        return s;
    }
    void Start(const std::vector<std::string>& rows, int length = 3, int energy = 0) {
        grid.emplace(Settings(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()), length), Levels(5));
        powerups.emplace(energy);
        session.emplace(*grid, *powerups, score, maxNumber);
        session->StartGame();
        // StartGame lays out a board of its own, so the wanted one goes in afterwards; set earlier
        // it would be replaced.
        grid->SetBoard(MakeBoard(rows));
    }
    // Presses on the first point, drags across the rest and lets go.
    ReleaseResult Draw(const std::vector<ItemPoint>& path) {
        // A fatal assertion needs a void function, so a refused press is only recorded here and
        // the drag still goes on.
        EXPECT_TRUE(session->Press(path[0]).opened);
        for (std::size_t i = 1; i < path.size(); ++i) session->Move(path[i]);
        return session->Release();
    }
    int Level(ItemPoint p) const { return grid->GetBoard().Level(p); }

    ScoreManager score;
    MaxNumberManager maxNumber;
    // Optional so that a test can build them with its own settings. Declared last, the session is
    // destroyed before the grid and power-ups it works on.
    std::optional<PuzzleGrid> grid;
    std::optional<PowerupManager> powerups;
    std::optional<PuzzleSession> session;
};

TEST_F(Session, AChainOfFiveMergesIntoOneTileOfTheNextLevelWhereItEnded) {
    Start({"22222", "01010", "10101"});
    const ReleaseResult r = Draw({{0, 4}, {0, 3}, {0, 2}, {0, 1}, {0, 0}});
    ASSERT_EQ(r.kind, ReleaseResult::Kind::Removed);
    ASSERT_TRUE(r.outcome.mergedAt.has_value());
    EXPECT_EQ(*r.outcome.mergedAt, (ItemPoint{0, 0})) << "the end, not the start";
    EXPECT_EQ(Level({0, 0}), 3);
    // Level n is worth 10 x (n + 1) here, so each level 2 tile gives 30.
    EXPECT_EQ(r.outcome.points, 5 * 30);
    EXPECT_EQ(score.Score(), 150);
    EXPECT_EQ(maxNumber.MaxNumber(), 3);
    // Five cells empty and the merged tile takes one back, which leaves four to fill: 10 untouched
    // + 1 merged + 4 spawned = 15.
    EXPECT_EQ(r.outcome.spawns.size(), 4u);
    EXPECT_EQ(grid->GetBoard().TileCount(), 15);
}

TEST_F(Session, TheChainTakesOnlyEqualOrthogonalNewTilesAndStepsBack) {
    Start({"000", "000", "111"});
    ASSERT_TRUE(session->Press({0, 0}).opened);
    struct Step {
        ItemPoint to;
        ChainStep expected;
        std::size_t length;
    };
    // The rows run in order on one open chain, so each expectation rests on the steps before it;
    // moving a row changes those after it.
    const Step steps[] = {
        {{0, 0}, ChainStep::Same, 1},
        {{1, 1}, ChainStep::Refused, 1},     // diagonal
        {{0, 2}, ChainStep::Refused, 1},     // not adjacent
        {{0, 1}, ChainStep::Joined, 2},
        {{0, 0}, ChainStep::Backtracked, 1}, // back onto the previous tile
        {{0, 1}, ChainStep::Joined, 2},
        {{1, 1}, ChainStep::Joined, 3},
        {{1, 0}, ChainStep::Joined, 4},
        {{0, 0}, ChainStep::Refused, 4},     // round the square: already in the chain, never counted twice
        {{2, 0}, ChainStep::Refused, 4},     // another level
        {{1, 1}, ChainStep::Backtracked, 3},
        {{1, 2}, ChainStep::Joined, 4},
        {{0, 2}, ChainStep::Joined, 5},
        {{0, 1}, ChainStep::Refused, 5},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(session->Move(s.to).step, s.expected) << s.to.ToString();
        EXPECT_EQ(session->Chain().Tiles().size(), s.length) << s.to.ToString();
    }
    const ReleaseResult r = session->Release();
    // The chain left is (0,0), (0,1), (1,1), (1,2), (0,2): five level 0 tiles at 10 points each,
    // merged where it ended.
    EXPECT_EQ(r.outcome.removed.size(), 5u);
    EXPECT_EQ(r.outcome.points, 50);
    EXPECT_EQ(r.outcome.mergedAt, (ItemPoint{0, 2}));
}

TEST_F(Session, AShortChainOrOneOfTheTopLevelDoesNotMerge) {
    Start({"00144", "20134", "30201"});
    const Board before = grid->GetBoard();
    EXPECT_EQ(Draw({{0, 0}, {0, 1}}).kind, ReleaseResult::Kind::TooShort);
    // Three equal tiles are long enough, but no level lies above 4 to merge into, and the result
    // is the same TooShort.
    EXPECT_EQ(Draw({{0, 3}, {0, 4}, {1, 4}}).kind, ReleaseResult::Kind::TooShort) << "level 4 is the top";
    EXPECT_EQ(grid->GetBoard(), before);
    EXPECT_EQ(score.Score(), 0);
    EXPECT_EQ(Draw({{0, 1}, {1, 1}, {2, 1}}).kind, ReleaseResult::Kind::Removed);
    // Releasing without a chain, pressing outside the board: nothing.
    EXPECT_EQ(session->Release().kind, ReleaseResult::Kind::Ignored);
    EXPECT_FALSE(session->Press({7, 7}).opened);
}

TEST_F(Session, AMergeGivesAFreePowerUpByItsChanceOnlyWhenItMerges) {
    struct Case {
        float frequency;
        bool expected;
    };
    // The frequency is part of the grid's settings, so each case builds grid, power-ups and
    // session anew. A chance of 1.5 still pays just one power-up.
    for (const Case& c : {Case{0, false}, Case{1.5f, true}}) {
        GridSettings s = Settings(3, 3, 3);
        s.powerUpFrequency = c.frequency;
        grid.emplace(s, Levels(5));
        powerups.emplace(0);
        session.emplace(*grid, *powerups, score, maxNumber);
        session->StartGame();
        grid->SetBoard(MakeBoard({"000", "121", "212"}));
        // A refused chain never pays one.
        EXPECT_FALSE(Draw({{0, 0}, {0, 1}}).freePowerUp);
        EXPECT_EQ(powerups->PowerUps(), 0);
        EXPECT_EQ(Draw({{0, 0}, {0, 1}, {0, 2}}).freePowerUp, c.expected) << c.frequency;
        EXPECT_EQ(powerups->PowerUps(), c.expected ? 1 : 0);
    }
}

TEST_F(Session, TheBoardEndsWhenTheLastChainIsMergedAndInputStops) {
    // Spawns draw from 0..2 on a 1x3 board; merge until no chain is left.
    Start({"000"});
    const ReleaseResult r = Draw({{0, 0}, {0, 1}, {0, 2}});
    // The merged tile is level 1 and two cells respawn from 0..2, so a further chain exists only
    // when both draws are 1. Either ending can occur, hence the comparison with the grid's own
    // check and the branch.
    EXPECT_EQ(r.outcome.exhausted, grid->CheckGameOver());
    if (r.outcome.exhausted) {
        EXPECT_FALSE(session->CanPlayGame());
        EXPECT_FALSE(session->Press({0, 0}).opened);
        EXPECT_EQ(grid->CurrentMaxID(), 0);
    }
}

TEST_F(Session, RandomChainsKeepTileCountScoreAndHighestLevelConsistent) {
    // A fixed seed makes the same games come up in each run.
    engine::Random::Seed(99);
    for (int game = 0; game < 40; ++game) {
        grid.emplace(Settings(6, 5, 3), Levels(8));
        powerups.emplace(0);
        score.Reset();
        maxNumber.Reset();
        session.emplace(*grid, *powerups, score, maxNumber);
        session->StartGame();
        int expectedScore = 0;
        for (int move = 0; move < 200 && session->CanPlayGame(); ++move) {
            // Start on a random tile and wander over random neighbours.
            const Board& board = grid->GetBoard();
            ItemPoint at = board.PointAt(engine::Random::Below(30));
            session->Press(at);
            for (int step = 0; step < 8; ++step) {
                static constexpr ItemPoint kDirs[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
                const ItemPoint d = kDirs[engine::Random::Below(4)];
                const ItemPoint next{at.x + d.x, at.y + d.y};
                // The walk advances only when a tile joins. The point tried may lie off the board,
                // as (-1,0) does from (0,0), and still uses up a step.
                if (session->Move(next).step == ChainStep::Joined) at = next;
            }
            // Copied, and valued below, before the release: that ends the chain and changes the
            // levels that board refers to.
            const std::vector<ItemPoint> chain = session->Chain().Tiles();
            int chainPoints = 0;
            for (ItemPoint p : chain) chainPoints += grid->Levels()[static_cast<std::size_t>(board.Level(p))].score;
            const ReleaseResult r = session->Release();
            if (r.kind == ReleaseResult::Kind::Removed) {
                EXPECT_EQ(r.outcome.points, chainPoints);
                EXPECT_EQ(r.outcome.removed.size(), chain.size());
                expectedScore += r.outcome.points;
            }
            ASSERT_EQ(grid->GetBoard().TileCount(), 30) << "every cell holds a tile after each move";
            ASSERT_EQ(score.Score(), expectedScore);
            const auto& levels = grid->GetBoard().Levels();
            EXPECT_GE(maxNumber.MaxNumber(), *std::max_element(levels.begin(), levels.end()));
            // Holds exactly when the grid's highest level does not exceed the recorded one.
            EXPECT_EQ(maxNumber.MaxNumber(), std::max(grid->CurrentMaxID(), maxNumber.MaxNumber()));
            EXPECT_LE(maxNumber.MaxNumber(), grid->TopLevel());
            EXPECT_EQ(session->CanPlayGame(), !grid->CheckGameOver());
        }
        EXPECT_GE(score.HighScore(), score.Score());
    }
}

TEST_F(Session, AnUnplayableBoardIsRebuiltABoundedNumberOfTimesThenLaidOutPlayable) {
    // Eight equal tiles in a row are almost never drawn on a 2x4 board of four levels.
    GridSettings s = Settings(2, 4, 8);
    s.maxValueRandom = 3;
    grid.emplace(s, Levels(6));
    powerups.emplace(0);
    session.emplace(*grid, *powerups, score, maxNumber);
    const int discarded = session->StartGame();
    // StartGame returns how many boards it threw away; the bound shows that the search ends even
    // when luck gives no playable one.
    EXPECT_LE(discarded, PuzzleGrid::kMaxRebuilds + 1);
    EXPECT_FALSE(grid->CheckGameOver());
    const auto& levels = grid->GetBoard().Levels();
    // The playable layout keeps to the spawn range 0..3 too, though the grid knows six levels.
    EXPECT_TRUE(std::all_of(levels.begin(), levels.end(), [](int l) { return l >= 0 && l <= 3; }));
}

TEST_F(Session, SpawnedLevelsStayInTheSpawnRangeHoweverHighThePlayerMerged) {
    Start({"111", "222", "333"});
    grid->SetCurrentMaxID(4);
    for (int i = 0; i < 500; ++i) {
        const int level = grid->DrawLevel();
        ASSERT_GE(level, 0);
        ASSERT_LE(level, 2);
    }
}

TEST_F(Session, ANewBestScoreAndBestLevelAreStoredDuringPlay) {
    Start({"000", "121", "212"});
    Draw({{0, 0}, {0, 1}, {0, 2}});
    // Three level 0 tiles give 30, which is in the preferences right after the merge, without a
    // separate save call.
    EXPECT_EQ(engine::Stores::Prefs().GetInt("HIGHSCORE"), 30);
    EXPECT_TRUE(score.HasNewHighScore());
    EXPECT_EQ(engine::Stores::Prefs().GetInt("High max number"), maxNumber.HighMaxNumber());
    ScoreManager again;
    EXPECT_EQ(again.HighScore(), 30);
    EXPECT_EQ(again.Score(), 0);
    // The free-play mode keeps its own best.
    EXPECT_EQ(ScoreManager("MergeGame.HIGHSCORE").HighScore(), 0);
}

} // namespace
} // namespace game::Zentile::test
