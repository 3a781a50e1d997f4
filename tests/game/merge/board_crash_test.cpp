// SIGKILL inside board operations of the real game: a child plays purchases, merges,
// deletions, box openings and placements on "Main" and is killed either after a random number
// of its lines plus a random delay (anywhere, the write path's own duration decides where) or
// stopped right after a random save-file write or sync (inside the write path, however fast the
// disk). After each kill the store holds the board before the operation under way or the board
// after it, never a part, and the next start goes on from exactly that.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <random>
#include <sstream>

#include "engine/core/paths.h"
#include "game/merge/weapon_box_roll.h"
#include "tests/engine/store/store_test_support.h"
#include "tests/game/merge/board_crash_state.h"
#include "tests/engine/store/crash_child_process.h"

namespace game::test {
namespace {

struct Seen {
    std::string kind; // "start", "begin" or "end"
    std::string operation;
    int a = -1, b = -1;
    BoardCrashState state;
};

Seen Parse(const std::string& line) {
    std::istringstream in(line);
    Seen seen;
    in >> seen.kind;
    long long index = 0;
    if (seen.kind == "begin") in >> index >> seen.operation >> seen.a >> seen.b;
    if (seen.kind == "end") in >> index;
    const std::optional<BoardCrashState> state = BoardCrashState::Read(in);
    EXPECT_TRUE(state) << line;
    if (state) seen.state = *state;
    return seen;
}

BoardCrashState StoredIn(const std::filesystem::path& folder) {
    engine::Result<std::unique_ptr<engine::SaveStore>> store = engine::SaveStore::Open(folder / "save.db");
    if (!store) {
        ADD_FAILURE() << "the store does not open after a kill: " << store.Message();
        return {};
    }
    return BoardCrashState::Stored(*store.Value());
}

TEST(BoardCrashTest, AKillAnywhereInABoardOperationLeavesTheBoardBeforeOrAfter) {
    constexpr int kKills = 120;
    constexpr int kMostLinesBeforeKill = 14;
    constexpr int kMostDelayMicroseconds = 3000;
    constexpr std::uint64_t kMostEventsBeforeKill = 60;
    engine::Paths::SetAssetDir(IDLEMERGE_ASSET_DIR);
    ASSERT_TRUE(GameDataManager::Create());
    const std::int64_t gemsPerSlot = WeaponBoxRoll::GemsPerSlot(*GameDataManager::instance());

    engine::store_test::ScratchFolder folder;
    std::mt19937_64 random(0xb0a2d);
    std::optional<BoardCrashState> last; // what the store held after the previous kill
    std::map<std::string, int> killedBefore, killedAfter;
    for (int kill = 0; kill < kKills; ++kill) {
        const bool atEvent = kill % 2 == 1;
        const std::uint64_t stopAt = atEvent ? 1 + random() % kMostEventsBeforeKill : 0;
        engine::testing::CrashChild child(
            {BOARD_CRASH_CHILD, folder.Path().string(), std::to_string(random() % 100000), std::to_string(stopAt)});
        std::optional<std::string> line = child.NextLine();
        ASSERT_TRUE(line && line->starts_with("start ")) << "kill " << kill << ": the game did not start";
        Seen seen = Parse(*line);
        if (last) {
            EXPECT_TRUE(seen.state.SameBoard(*last)) << "kill " << kill << ": the game starts from what was stored\n"
                                                     << seen.state.Text() << "\n" << last->Text();
        }
        int status = 0;
        if (atEvent) {
            while ((line = child.NextLine()) && *line != "stop") seen = Parse(*line);
            ASSERT_TRUE(line) << "kill " << kill << ": ended before save-file event " << stopAt;
            status = child.KillAndWait();
        } else {
            const int lines = 1 + static_cast<int>(random() % kMostLinesBeforeKill);
            for (int n = 0; n < lines && (line = child.NextLine()); ++n) seen = Parse(*line);
            status = child.KillAfter(std::chrono::microseconds(random() % kMostDelayMicroseconds));
            while ((line = child.NextLine())) seen = Parse(*line); // written before the kill
        }
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "kill " << kill << ": ended by itself";

        const BoardCrashState stored = StoredIn(folder.Path());
        if (seen.kind == "begin") {
            const BoardCrashState& before = seen.state;
            const std::optional<BoardCrashState> after = before.After(seen.operation, seen.a, seen.b, *GameDataManager::instance());
            const bool isAfter = after ? stored == *after : before.BoxOpened(stored, gemsPerSlot);
            ASSERT_TRUE(stored == before || isAfter)
                << "kill " << kill << " inside " << seen.operation << " " << seen.a << " " << seen.b << "\nbefore " << before.Text()
                << "\nstored " << stored.Text() << (after ? "\nafter  " + after->Text() : "");
            ++(stored == before ? killedBefore : killedAfter)[seen.operation];
        } else {
            // Between operations only the battle writes (gold, gems): the board is as reported.
            ASSERT_TRUE(stored.SameBoard(seen.state) && stored.gold >= seen.state.gold)
                << "kill " << kill << " after " << seen.kind << "\nreported " << seen.state.Text() << "\nstored   " << stored.Text();
        }
        last = stored;
    }
    GameDataManager::Destroy();
    // The kills fell inside each kind of operation, on both sides of its commit.
    for (const char* kind : {"buy", "merge", "delete", "boxopen", "boxplace"})
        EXPECT_GT(killedBefore[kind] + killedAfter[kind], 0) << kind;
    EXPECT_GT(killedBefore.size(), 0u);
    EXPECT_GT(killedAfter.size(), 0u);
}

} // namespace
} // namespace game::test
