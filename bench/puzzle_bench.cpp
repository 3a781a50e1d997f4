// The puzzle's hot paths on the scene's grid (7 x 6, chains of 3, spawn levels 0..2): the
// possible-chain search that runs after every move, and a merge with its gravity, refill and
// exhaustion check. Goals: the search under 50 microseconds, the merge's refill under 0.2 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/random.h"
#include "game/puzzle/chain_search.h"
#include "game/puzzle/puzzle_grid.h"

namespace {

using game::Zentile::Board;
using game::Zentile::ChainSearch;
using game::Zentile::GridSettings;
using game::Zentile::ItemData;
using game::Zentile::ItemPoint;
using game::Zentile::PuzzleGrid;

std::vector<ItemData> Levels() {
    std::vector<ItemData> levels;
    for (int i = 0; i < 20; ++i) levels.push_back({engine::Color::White(), i + 1, ' ', 10 * (i + 1)});
    return levels;
}

// Random boards as the game draws them, half of them without any chain so the search has to
// look at every starting pair.
std::vector<Board> Boards(const GridSettings& settings, int levels) {
    std::vector<Board> boards;
    engine::Random::Seed(5);
    while (boards.size() < 256) {
        Board board(settings.rowCount, settings.columnCount);
        for (int i = 0; i < settings.rowCount * settings.columnCount; ++i) board.SetLevel(board.PointAt(i), engine::Random::Between(0, levels - 1));
        const bool wantChain = boards.size() % 2 == 0;
        if (ChainSearch(settings.minCellMustCombine, 19).CanChain(board) == wantChain) boards.push_back(board);
    }
    return boards;
}

void BM_PossibleChainSearch(benchmark::State& state) {
    const GridSettings settings;
    // Five levels make boards with no chain common enough to collect.
    const std::vector<Board> boards = Boards(settings, 5);
    ChainSearch search(settings.minCellMustCombine, 19);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(search.Find(boards[i]));
        i = (i + 1) % boards.size();
    }
}
BENCHMARK(BM_PossibleChainSearch)->Unit(benchmark::kMicrosecond);

// The longest chains the settings allow, on boards of three levels: big equal regions where the
// search backs out of many dead ends before it finds a path of 6 or 8, or proves there is none.
void BM_PossibleChainSearchLongChains(benchmark::State& state) {
    GridSettings settings;
    settings.minCellMustCombine = static_cast<int>(state.range(0));
    const std::vector<Board> boards = Boards(settings, 3);
    ChainSearch search(settings.minCellMustCombine, 19);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(search.Find(boards[i]));
        i = (i + 1) % boards.size();
    }
}
BENCHMARK(BM_PossibleChainSearchLongChains)->Arg(6)->Arg(8)->Unit(benchmark::kMicrosecond);

void BM_MergeGravityRefill(benchmark::State& state) {
    PuzzleGrid grid(GridSettings{}, Levels());
    engine::Random::Seed(6);
    grid.NewBoard();
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<ItemPoint> chain = grid.FindPossibleChain();
        if (chain.empty()) {
            grid.NewBoard();
            chain = grid.FindPossibleChain();
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(grid.Remove(chain, true));
    }
}
BENCHMARK(BM_MergeGravityRefill)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
