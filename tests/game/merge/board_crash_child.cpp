// Plays board operations on the real "Main" scene of the save in DATA_DIR until it is killed:
// purchases, merges, deletions, box openings and box placements, through the same calls the
// scene's controls make. Before each operation it writes "begin INDEX KIND A B STATE", after it
// "end INDEX STATE" (STATE as BoardCrashState::Text, read from the player state in memory).
// With STOP_AT > 0 it writes "stop" and stops itself (SIGSTOP) right after the STOP_AT-th
// write, sync, truncation or deletion of a save file once it has started, for its kill: a
// point inside the write path that no disk's speed moves.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/random.h"
#include "engine/store/stores.h"
#include "game/frame/app_settings.h"
#include "game/frame/platform_services.h"
#include "game/merge/drag_and_drop_cell.h"
#include "game/merge/drag_and_drop_item.h"
#include "game/merge/merge_effect.h"
#include "game/ui/ui_bingo_box_open_popup.h"
#include "tests/engine/store/crash_child_report.h"
#include "tests/engine/store/power_cut_vfs.h"
#include "tests/game/battle/main_battle_world.h"
#include "tests/game/merge/board_crash_state.h"

namespace {

using game::BoardSave;
using game::MergeManager;
using game::test::BoardCrashState;

void Line(const std::string& text) {
    if (!engine::testing::ReportLine(text)) std::exit(0); // the parent is gone
}

std::string State() { return BoardCrashState::Of(*game::SaveData::instance()).Text(); }

game::DragAndDropItem* ItemAt(int cell) { return MergeManager::instance()->Cells()[cell].Get()->MyDadItem(); }

// Two cells of equal level, or none.
bool EqualPair(std::mt19937& pick, int& a, int& b) {
    const BoardSave::Board board = MergeManager::instance()->CurrentBoard();
    std::vector<std::pair<int, int>> pairs;
    for (int i = 0; i < BoardSave::kCellCount; ++i)
        for (int j = 0; j < BoardSave::kCellCount; ++j)
            if (i != j && board[i] > 0 && board[i] == board[j] && board[i] < game::GameDataManager::instance()->MAX_WEAPON_COUNT())
                pairs.emplace_back(i, j);
    if (pairs.empty()) return false;
    std::tie(a, b) = pairs[pick() % pairs.size()];
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s DATA_DIR SEED STOP_AT\n", argv[0]);
        return 2;
    }
    const std::uint64_t seed = std::strtoull(argv[2], nullptr, 10);
    const std::uint64_t stopAt = std::strtoull(argv[3], nullptr, 10);
    engine::store_test::PowerCutVfs vfs; // before the stores open: every connection goes through it
    engine::Log::SetQuiet(true);
    engine::Paths::SetAssetDir(IDLEMERGE_ASSET_DIR);
    engine::Paths::SetDataDir(argv[1]);
    if (!engine::Stores::Open(argv[1])) return 1;
    game::AppSettings offline = game::AppSettings::Defaults();
    offline.isTestMode = true;
    game::AppSettings::Install(offline);
    game::PlatformServices::Install(nullptr);
    engine::Random::Seed(seed);
    engine::Clock::SetFixed(*engine::DateTime::Parse("2026-12-23T09:00:00"));

    game::test::MainBattleWorld main(1.0 / 60, game::test::MainBattleWorld::Screen::None);
    if (!main.Status()) return 1;
    main.Driver().RunFor(0.5);
    // A player who can afford what the operations cost.
    game::SaveData& save = *game::SaveData::instance();
    if (save.WeaponBox() < 10 &&
        !save.Batch("crash test funds", [&] {
            save.AddWeaponBox(1000);
            save.AddGold(1'000'000'000'000);
            return true;
        }))
        return 1;
    Line("start " + State());
    if (stopAt > 0) {
        vfs.Watch(argv[1], {"save.db", "save.db-wal", "save.db-journal"});
        vfs.OnEvent([&](const engine::store_test::PowerCutVfs::Event&) {
            if (vfs.EventCount() < stopAt) return;
            Line("stop");
            ::raise(SIGSTOP);
        });
    }

    std::mt19937 pick(static_cast<std::mt19937::result_type>(seed));
    for (long long index = 0; index < 1'000'000; ++index) {
        MergeManager& board = *MergeManager::instance();
        game::UIBingoBoxOpenPopup& popup = *game::UIBingoBoxOpenPopup::instance();
        const BoardSave::Board cells = board.CurrentBoard();
        std::string kind = "wait";
        int a = -1, b = -1;
        const unsigned roll = pick() % 10;
        if (popup.IsOpen()) {
            kind = "boxplace";
        } else if (roll < 4 && board.dfItemCount() > 0) {
            kind = "buy";
        } else if (roll < 7 && EqualPair(pick, a, b)) {
            kind = "merge";
        } else if (roll == 7 && BoardSave::EmptyCells(cells) < BoardSave::kCellCount) {
            kind = "delete";
            do a = static_cast<int>(pick() % BoardSave::kCellCount);
            while (cells[a] == 0);
        } else if (roll == 8 && BoardSave::EmptyCells(cells) >= 5) {
            kind = "boxopen";
        }
        if (kind != "wait") Line("begin " + std::to_string(index) + " " + kind + " " + std::to_string(a) + " " +
                                 std::to_string(b) + " " + State());
        if (kind == "buy") {
            board.OnCreateItem(0);
        } else if (kind == "merge") {
            board.Cells()[b].Get()->PlaceItem(ItemAt(a));
        } else if (kind == "delete") {
            board.DeleteNow(*ItemAt(a));
        } else if (kind == "boxopen") {
            board.OnWeaponBoxOpen();
        } else if (kind == "boxplace") {
            popup.OnOK(); // opens what is still closed
            popup.OnOK(); // hands the weapons to the board
        }
        if (kind != "wait") Line("end " + std::to_string(index) + " " + State());
        // The merge effect ends, closing popups hide, charges refill, the battle pays.
        main.Driver().RunFor(kind == "wait" ? 1.0 : 0.6);
    }
    return 0;
}
