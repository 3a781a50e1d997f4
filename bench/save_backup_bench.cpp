// Backups and durable writes of the save store. Goals: one backup of a full store under
// 20 ms; the part of it one frame carries (SaveBackupSchedule::kPagesPerFrame pages) under
// 2 ms; one durable single write within 3x a raw 4 KiB write plus fsync, the two measured
// interleaved, from an empty log as well as from a grown one.
//
// The folder is $STORE_BENCH_DIR, else ./save-backup-bench-data; put it on the disk the game's
// data folder lives on (a tmpfs makes fsync free and the ratio meaningless).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/store/save_backups.h"
#include "engine/store/save_store.h"
#include "game/save/save_backup_schedule.h"
#include "game/save/save_state.h"
#include "game/save/save_tag_writer.h"

namespace {

using Clock = std::chrono::steady_clock;

const std::filesystem::path& BenchFolder() {
    static const std::filesystem::path folder = [] {
        const char* configured = std::getenv("STORE_BENCH_DIR");
        std::filesystem::path path = configured && *configured ? configured : "save-backup-bench-data";
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        return std::filesystem::absolute(path);
    }();
    return folder;
}

// A store holding a whole player state, every tag written, the log folded in.
std::unique_ptr<engine::SaveStore> FullStore(benchmark::State& state, const std::string& name) {
    const std::filesystem::path dir = BenchFolder() / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    auto store = engine::SaveStore::Open(dir / "save.db");
    if (!store) {
        state.SkipWithError(store.Message().c_str());
        return nullptr;
    }
    game::SaveState full;
    game::SaveTagWriter writer(*store.Value(), "SavedData.txt");
    const engine::Status written = engine::WriteBatch(*store.Value(), [&] {
        game::SaveState::Visit(full, game::SaveOrder::TotalSaveData, writer);
        return writer.Result();
    });
    if (!written || !store.Value()->Checkpoint()) state.SkipWithError("cannot fill the store");
    return std::move(store.Value());
}

void BM_BackupOfAFullStore(benchmark::State& state) {
    std::unique_ptr<engine::SaveStore> store = FullStore(state, "whole");
    if (!store) return;
    const engine::SaveBackups backups(BenchFolder() / "whole");
    // A new name each time, as ten minutes apart in play (replacing a file costs a flush).
    engine::DateTime at = engine::DateTime::FromCivil(2026, 12, 23, 9, 0, 0);
    for (auto _ : state) {
        at = at.AddSeconds(600);
        auto backup = backups.Start(*store, at);
        if (!backup || !backup.Value()->Step(-1)) {
            state.SkipWithError("backup failed");
            break;
        }
        state.PauseTiming();
        backups.Prune();
        state.ResumeTiming();
    }
    state.counters["goal_ms"] = 20;
}
BENCHMARK(BM_BackupOfAFullStore)->Unit(benchmark::kMillisecond)->UseRealTime();

// The longest single step of one backup spread over frames: what a frame can grow by. The
// steps are a millisecond apart, as frames are, so the helper thread's syncs run between them.
void BM_BackupLongestFrameStep(benchmark::State& state) {
    std::unique_ptr<engine::SaveStore> store = FullStore(state, "spread");
    if (!store) return;
    const engine::SaveBackups backups(BenchFolder() / "spread");
    double longestMs = 0;
    int steps = 0;
    engine::DateTime at = engine::DateTime::FromCivil(2026, 12, 23, 10, 0, 0);
    for (auto _ : state) {
        at = at.AddSeconds(600);
        auto backup = backups.Start(*store, at);
        if (!backup) {
            state.SkipWithError("backup failed");
            break;
        }
        for (bool done = false; !done;) {
            const auto start = Clock::now();
            engine::Result<bool> stepped = backup.Value()->Step(game::SaveBackupSchedule::kPagesPerFrame);
            longestMs = std::max(longestMs, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            std::this_thread::sleep_for(std::chrono::milliseconds(1)); // the rest of the frame
            ++steps;
            if (!stepped) {
                state.SkipWithError("backup step failed");
                return;
            }
            done = stepped.Value();
        }
        state.PauseTiming();
        backups.Prune();
        state.ResumeTiming();
    }
    state.counters["longest_step_ms"] = longestMs;
    state.counters["steps_per_backup"] = static_cast<double>(steps) / static_cast<double>(state.iterations());
    state.counters["goal_ms"] = 2;
}
BENCHMARK(BM_BackupLongestFrameStep)->Unit(benchmark::kMillisecond)->UseRealTime();

// One raw 4 KiB write+fsync and one durable save, by turns, so both meet the same disk state.
// Arg 1: the log is folded back to empty every 64 saves, so it keeps growing from empty.
void BM_DurableSaveAgainstRawWriteInterleaved(benchmark::State& state) {
    const bool fromEmpty = state.range(0) == 1;
    std::unique_ptr<engine::SaveStore> store = FullStore(state, fromEmpty ? "interleaved-empty" : "interleaved");
    if (!store) return;
    const int fd = ::open((BenchFolder() / "raw.bin").c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0) {
        state.SkipWithError("cannot create raw.bin");
        return;
    }
    std::array<char, 4096> block{};
    const std::string identifier = engine::SaveStore::Identifier("SavedData.txt", "_goldCount");
    double rawSeconds = 0, saveSeconds = 0;
    std::int64_t value = 0;
    for (auto _ : state) {
        if (fromEmpty && value % 64 == 0) (void)store->Checkpoint();
        block[0] = static_cast<char>(block[0] + 1);
        auto start = Clock::now();
        if (::pwrite(fd, block.data(), block.size(), 0) != static_cast<ssize_t>(block.size()) || ::fsync(fd) != 0) {
            state.SkipWithError("raw write failed");
            break;
        }
        rawSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        start = Clock::now();
        if (!store->SaveLong(identifier, ++value)) {
            state.SkipWithError("save failed");
            break;
        }
        saveSeconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    ::close(fd);
    const double n = static_cast<double>(state.iterations());
    state.counters["raw_us"] = rawSeconds / n * 1e6;
    state.counters["save_us"] = saveSeconds / n * 1e6;
    state.counters["ratio"] = rawSeconds > 0 ? saveSeconds / rawSeconds : 0;
    state.counters["goal_ratio"] = 3;
}
BENCHMARK(BM_DurableSaveAgainstRawWriteInterleaved)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetQuiet(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(BenchFolder());
    return 0;
}
