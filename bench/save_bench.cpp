// The player state's durable writes against the floor the disk sets: a raw 4 KiB write plus
// fsync, timed in the same loop so both see the same disk. The whole-state rewrite changes
// every value of the state before each write (untimed), so none of it is a write of what is
// already stored. Goals: TotalSaveData of a full state under 50 ms; one AddGold write-through
// within 3x of the floor.
//
// The folder is $SAVE_BENCH_DIR, else ./save-bench-data; put it on the disk the game's data
// folder lives on (a tmpfs makes fsync free and the ratio meaningless).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <type_traits>

#include "bench/raw_floor.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/store/stores.h"
#include "game/save/save_field_ranges.h"
#include "game/save/save_data.h"

namespace {

using game::bench::RawFloor;

constexpr double kTotalGoalMs = 50.0;
constexpr double kAddGoldGoalRatio = 3.0;

using Clock = std::chrono::steady_clock;

struct Measured {
    double ms = 0;
    double floorMs = 0;
};
Measured gTotal;
Measured gAddGold;

const std::filesystem::path& BenchFolder() {
    static const std::filesystem::path folder = [] {
        const char* configured = std::getenv("SAVE_BENCH_DIR");
        std::filesystem::path path = configured && *configured ? configured : "save-bench-data";
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        return std::filesystem::absolute(path);
    }();
    return folder;
}


// A state with every field away from the new player's (inside its saved range), so every tag
// carries a real value; written once.
game::SaveData& FullState() {
    static game::SaveData* save = [] {
        engine::GameObject::Create("SaveData")->AddComponent<game::SaveData>();
        game::SaveData* created = game::SaveData::instance();
        const game::SaveFieldRanges ranges;
        std::int64_t next = 1000;
        game::SaveState::Visit(static_cast<game::SaveState&>(*created), game::SaveOrder::TotalSaveData,
                               [&](const game::SaveTag& tag, auto& value) {
                                   using Value = std::decay_t<decltype(value)>;
                                   if constexpr (std::is_same_v<Value, bool>) value = next % 2 == 0;
                                   else value = static_cast<Value>(ranges.Of(tag).Clamp(next));
                                   ++next;
                               });
        if (engine::Status written = created->TotalSaveData(); !written) {
            std::fprintf(stderr, "save_bench: the full state was not written: %s\n", written.Message().c_str());
            std::exit(1);
        }
        return created;
    }();
    return *save;
}

// Every value of the state one away from what it was (up on odd rounds, down on even ones,
// so the values stay where a player's are); flags flip.
void ChangeEveryValue(game::SaveState& state, bool up) {
    game::SaveState::Visit(state, game::SaveOrder::TotalSaveData, [up](const game::SaveTag&, auto& value) {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, bool>) value = !value;
        else value = up ? value + 1 : value - 1;
    });
}

// Times `write` against the floor, alternating the two so both meet the same disk state;
// `prepare` runs untimed before each write.
template <typename Prepare, typename Write>
void AgainstTheFloor(benchmark::State& state, Measured& measured, Prepare&& prepare, Write&& write) {
    RawFloor floor(BenchFolder() / "raw.bin");
    double writeSeconds = 0;
    double floorSeconds = 0;
    for (auto _ : state) {
        prepare();
        const Clock::time_point start = Clock::now();
        if (!write()) {
            state.SkipWithError("the write failed");
            return;
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        writeSeconds += seconds;
        const double raw = floor.Write();
        if (raw < 0) {
            state.SkipWithError("the raw write failed");
            return;
        }
        floorSeconds += raw;
    }
    const auto iterations = static_cast<double>(state.iterations());
    measured = {writeSeconds / iterations * 1000.0, floorSeconds / iterations * 1000.0};
    state.counters["floor_us"] = measured.floorMs * 1000.0;
    state.counters["x_floor"] = measured.ms / measured.floorMs;
}

void BM_TotalSaveData(benchmark::State& state) {
    game::SaveData& save = FullState();
    bool up = true;
    AgainstTheFloor(
        state, gTotal, [&] { ChangeEveryValue(save, up = !up); }, [&] { return save.TotalSaveData().IsOk(); });
}
BENCHMARK(BM_TotalSaveData)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_AddGoldWriteThrough(benchmark::State& state) {
    game::SaveData& save = FullState();
    AgainstTheFloor(state, gAddGold, [] {}, [&] {
        const std::int64_t before = save.GoldCount();
        save.AddGold(1);
        return save.GoldCount() == before + 1; // an undone change means the write failed
    });
}
BENCHMARK(BM_AddGoldWriteThrough)->Unit(benchmark::kMicrosecond)->UseManualTime();

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetQuiet(true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (!engine::Stores::Open(BenchFolder())) return 1;
    {
        engine::World world;
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    engine::Stores::Close();

    std::printf("\nfolder: %s\n", BenchFolder().c_str());
    if (gTotal.ms > 0)
        std::printf("TotalSaveData of a full state: %.2f ms (goal under %.0f ms) %s; raw write+fsync %.3f ms\n",
                    gTotal.ms, kTotalGoalMs, gTotal.ms < kTotalGoalMs ? "MET" : "MISSED", gTotal.floorMs);
    if (gAddGold.ms > 0)
        std::printf("AddGold write-through: %.1f us vs raw 4 KiB write+fsync %.1f us: %.2fx (goal within %.0fx) %s\n",
                    gAddGold.ms * 1000.0, gAddGold.floorMs * 1000.0, gAddGold.ms / gAddGold.floorMs,
                    kAddGoldGoalRatio, gAddGold.ms / gAddGold.floorMs <= kAddGoldGoalRatio ? "MET" : "MISSED");
    std::filesystem::remove_all(BenchFolder());
    return 0;
}
