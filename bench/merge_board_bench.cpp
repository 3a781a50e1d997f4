// The merge board of "Main" headless: the logic cost of one frame while a finger drags a
// weapon across a full board (battle included), and the cost of one board save (all 25 cells
// in one durable batch) against one durable single write of the player state, timed in the
// same loop so both see the same disk. Goals: under 0.5 ms a frame while dragging; a board save
// under 2x a single write.
//
// The data folder is $MERGE_BENCH_DIR, else ./merge-bench-data; put it on the disk the game's
// data folder lives on (a tmpfs makes fsync free and the ratio meaningless).
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/random.h"
#include "engine/store/stores.h"
#include "engine/ui/rect_transform.h"
#include "game/frame/app_settings.h"
#include "game/frame/platform_services.h"
#include "game/merge/board_save.h"
#include "game/merge/drag_and_drop_cell.h"
#include "game/merge/drag_and_drop_item.h"
#include "game/merge/merge_manager.h"
#include "game/save/save_data.h"
#include "bench/bench_stores.h"
#include "tests/game/battle/main_battle_world.h"

namespace {

using game::bench::BenchStores;
using game::test::MainBattleWorld;
using Clock = std::chrono::steady_clock;

constexpr double kStep = 1.0 / 60;
constexpr double kGoalFrameMs = 0.5;
constexpr double kGoalSaveRatio = 2.0;

std::filesystem::path BenchFolder() {
    const char* configured = std::getenv("MERGE_BENCH_DIR");
    std::filesystem::path path = configured && *configured ? configured : "merge-bench-data";
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return std::filesystem::absolute(path);
}

// "Main" on a fresh save whose board is full (levels 1 .. 25, so no drop merges), warmed up.
class FullBoard {
public:
    FullBoard() {
        if (!_stores.Opened()) return;
        (void)engine::Stores::Prefs().SetInt("Weapon", 1); // the menu's tutorial was read
        Start();
        game::SaveData& save = *game::SaveData::instance();
        game::BoardSave::Board board{};
        for (int n = 0; n < game::BoardSave::kCellCount; ++n) board[n] = n + 1;
        (void)save.Batch("bench board", [&] {
            game::BoardSave::WriteBoard(save, board);
            save.SaveMyWeapon(game::BoardSave::kCellCount);
            while (save.Stage <= 60) save.NextStage(); // past the announced unlocks
            return true;
        });
        _main.reset();
        MainBattleWorld::ClearRegistries();
        Start();
    }
    ~FullBoard() {
        _main.reset();
    }
    FullBoard(const FullBoard&) = delete;
    FullBoard& operator=(const FullBoard&) = delete;

    std::string Error() const {
        if (!_stores.Opened()) return _stores.Opened().Message();
        if (!_main->Status()) return _main->Status().Message();
        if (game::MergeManager::instance()->GetBlankCount() != 0) return "the board is not full";
        return "";
    }
    MainBattleWorld& Main() { return *_main; }
    static engine::Vec2 Cell(int n) {
        return MainBattleWorld::CentreOf(*game::MergeManager::instance()->Cells()[n].Get()->gameObject());
    }

private:
    void Start() {
        _main = std::make_unique<MainBattleWorld>(kStep, MainBattleWorld::Screen::None);
        if (_main->Status()) _main->Driver().RunFor(2);
    }

    BenchStores _stores{BenchFolder()};
    std::unique_ptr<MainBattleWorld> _main;
};

// One iteration: the finger, holding the weapon of cell 0, crosses the board to cell 24 and
// back (8 frames, one pointer move each). Counter: the mean logic time of a frame.
void BM_DragFrameOnFullBoard(benchmark::State& state) {
    FullBoard board;
    if (const std::string error = board.Error(); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    MainBattleWorld& main = board.Main();
    main.Press(FullBoard::Cell(0));
    main.MoveTo(FullBoard::Cell(0), FullBoard::Cell(12));
    if (!game::DragAndDropItem::dragDisabled()) {
        state.SkipWithError("the drag did not start");
        return;
    }
    double wall = 0;
    long long frames = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        main.MoveTo(FullBoard::Cell(12), FullBoard::Cell(24));
        main.MoveTo(FullBoard::Cell(24), FullBoard::Cell(12));
        wall += std::chrono::duration<double>(Clock::now() - start).count();
        frames += 8;
    }
    main.Release(FullBoard::Cell(12));
    const double frameMs = wall / static_cast<double>(frames) * 1000;
    state.counters["ms_per_frame"] = frameMs;
    state.counters["goal_met"] = frameMs < kGoalFrameMs ? 1 : 0;
}
BENCHMARK(BM_DragFrameOnFullBoard)->Unit(benchmark::kMicrosecond)->MinTime(3);

// One iteration: a board save (all 25 cells changed, in one batch, as every board operation
// stores it) and a single durable write (one saved counter changed), each timed. Counters: both
// means and their ratio.
void BM_BoardSaveAgainstOneWrite(benchmark::State& state) {
    FullBoard board;
    if (const std::string error = board.Error(); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    game::SaveData& save = *game::SaveData::instance();
    std::array<game::BoardSave::Board, 2> boards{};
    for (int n = 0; n < game::BoardSave::kCellCount; ++n) {
        boards[0][n] = n + 1;
        boards[1][n] = n + 2;
    }
    double boardSeconds = 0, singleSeconds = 0;
    int flip = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        flip ^= 1;
        (void)save.Batch("SavePet", [&] {
            game::BoardSave::WriteBoard(save, boards[flip]);
            return true;
        });
        boardSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        start = Clock::now();
        save.SetTempData(game::eTempData::Tutorial02, flip + 1);
        singleSeconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    const double n = static_cast<double>(state.iterations());
    const double ratio = boardSeconds / singleSeconds;
    state.counters["ms_board_save"] = boardSeconds / n * 1000;
    state.counters["ms_single_write"] = singleSeconds / n * 1000;
    state.counters["ratio"] = ratio;
    state.counters["goal_met"] = ratio < kGoalSaveRatio ? 1 : 0;
}
BENCHMARK(BM_BoardSaveAgainstOneWrite)->Unit(benchmark::kMillisecond)->MinTime(3);

} // namespace

BENCHMARK_MAIN();
