// Durable writes of the save store against the floor the disk sets in the same folder: one raw
// 4 KiB write plus fsync, the two interleaved write by write so both meet the same disk state.
// Each is timed in two states of the store's log: growing from empty (just after a checkpoint
// emptied it) and steady (the log has gone round its automatic checkpoints, which the figures
// then include). The store holds a whole player state (1,250 values) throughout.
// Goals: one durable save within 3x of the floor; a batch of 1,250 values (a whole-state
// rewrite) under 50 ms.
//
// The folder is $STORE_BENCH_DIR, else ./store-bench-data; put it on the disk the game's data
// folder lives on (a tmpfs makes fsync free and the ratio meaningless).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/raw_floor.h"
#include "engine/core/log.h"
#include "engine/store/save_store.h"

namespace {

using game::bench::RawFloor;

using Clock = std::chrono::steady_clock;

constexpr int kBatchValues = 1250;
constexpr double kSingleGoalRatio = 3.0;
constexpr double kBatchGoalMs = 50.0;
// Whole-state rewrites that take a fresh store's log round its automatic checkpoint a few
// times (each is some 15 pages of the 1,000 the log holds before one).
constexpr int kSteadyWarmUpBatches = 200;

enum Phase : int { kGrowing = 0, kSteady = 1 };
const char* PhaseName(std::int64_t phase) { return phase == kGrowing ? "growing" : "steady"; }

struct Figures {
    double meanMs = 0, p99Ms = 0, maxMs = 0, floorMs = 0;
};
// By "single/growing" and the like, for the summary.
std::map<std::string, Figures>& Summary() {
    static std::map<std::string, Figures> figures;
    return figures;
}

const std::filesystem::path& BenchFolder() {
    static const std::filesystem::path folder = [] {
        const char* configured = std::getenv("STORE_BENCH_DIR");
        std::filesystem::path path = configured && *configured ? configured : "store-bench-data";
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        return std::filesystem::absolute(path);
    }();
    return folder;
}

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }


// A store with a whole player state in it, and the write of all of it as one batch.
class StateStore {
public:
    StateStore(benchmark::State& state, const std::string& name) {
        std::filesystem::remove(BenchFolder() / name);
        engine::Result<std::unique_ptr<engine::SaveStore>> opened = engine::SaveStore::Open(BenchFolder() / name);
        if (!opened) {
            state.SkipWithError(opened.Message().c_str());
            return;
        }
        _store = std::move(opened.Value());
        for (int i = 0; i < kBatchValues; ++i)
            _identifiers.push_back(engine::SaveStore::Identifier("SavedData.txt", "ListTemp" + std::to_string(i)));
        if (!RewriteAll()) state.SkipWithError("the first whole-state write failed");
    }
    explicit operator bool() const { return _store != nullptr; }
    engine::SaveStore& Store() { return *_store; }

    // Every value changed, as one batch.
    bool RewriteAll() {
        ++_value;
        return engine::WriteBatch(*_store, [&] {
                   for (const std::string& identifier : _identifiers)
                       if (engine::Status saved = _store->SaveInt(identifier, _value); !saved) return saved;
                   return engine::Status::Ok();
               })
            .IsOk();
    }
    bool SaveOne() { return _store->SaveInt(_identifiers[0], ++_value).IsOk(); }

    // Puts the log in the phase asked for: emptied, or gone round its checkpoints.
    bool Enter(std::int64_t phase) {
        if (phase == kGrowing) return _store->Checkpoint().IsOk();
        for (int i = 0; i < kSteadyWarmUpBatches; ++i)
            if (!RewriteAll()) return false;
        return true;
    }

private:
    std::unique_ptr<engine::SaveStore> _store;
    std::vector<std::string> _identifiers;
    std::int32_t _value = 0;
};

// Each iteration: the log put in its phase (untimed in the growing phase, the steady one is
// entered once), then `writes` durable writes, each followed by a raw write, both timed.
template <typename Write>
void Interleaved(benchmark::State& state, const std::string& name, int writes, Write&& write) {
    const std::int64_t phase = state.range(0);
    StateStore store(state, name + ".db");
    if (!store) return;
    RawFloor floor(BenchFolder() / (name + ".raw"));
    if (phase == kSteady && !store.Enter(kSteady)) {
        state.SkipWithError("the warm-up failed");
        return;
    }
    std::vector<double> durable;
    double floorSeconds = 0;
    for (auto _ : state) {
        if (phase == kGrowing && !store.Enter(kGrowing)) {
            state.SkipWithError("the checkpoint failed");
            return;
        }
        double iteration = 0;
        for (int i = 0; i < writes; ++i) {
            const Clock::time_point start = Clock::now();
            if (!write(store)) {
                state.SkipWithError("the durable write failed");
                return;
            }
            const double seconds = SecondsSince(start);
            durable.push_back(seconds * 1000);
            iteration += seconds;
            const double raw = floor.Write();
            if (raw < 0) {
                state.SkipWithError("the raw write failed");
                return;
            }
            floorSeconds += raw;
        }
        state.SetIterationTime(iteration);
    }
    Figures figures;
    for (double ms : durable) figures.meanMs += ms;
    figures.meanMs /= static_cast<double>(durable.size());
    figures.floorMs = floorSeconds * 1000 / static_cast<double>(durable.size());
    std::sort(durable.begin(), durable.end());
    figures.p99Ms = durable[static_cast<std::size_t>(static_cast<double>(durable.size()) * 0.99)];
    figures.maxMs = durable.back();
    state.counters["mean_ms"] = figures.meanMs;
    state.counters["p99_ms"] = figures.p99Ms;
    state.counters["max_ms"] = figures.maxMs;
    state.counters["floor_ms"] = figures.floorMs;
    state.counters["x_floor"] = figures.meanMs / figures.floorMs;
    Summary()[name + "/" + PhaseName(phase)] = figures;
}

void BM_SaveIntDurable(benchmark::State& state) {
    Interleaved(state, "single", 100, [](StateStore& store) { return store.SaveOne(); });
}
BENCHMARK(BM_SaveIntDurable)->ArgName("steady")->Arg(kGrowing)->Arg(kSteady)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SaveBatch1250(benchmark::State& state) {
    Interleaved(state, "batch", 20, [](StateStore& store) { return store.RewriteAll(); });
}
BENCHMARK(BM_SaveBatch1250)->ArgName("steady")->Arg(kGrowing)->Arg(kSteady)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetQuiet(true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\nfolder: %s\n", BenchFolder().c_str());
    for (const auto& [name, f] : Summary()) {
        const bool single = name.rfind("single", 0) == 0;
        const bool met = single ? f.meanMs / f.floorMs <= kSingleGoalRatio : f.meanMs < kBatchGoalMs;
        std::printf("%-15s mean %.3f ms, p99 %.3f ms, max %.3f ms; raw write+fsync %.3f ms (%.2fx); goal %s: %s\n",
                    name.c_str(), f.meanMs, f.p99Ms, f.maxMs, f.floorMs, f.meanMs / f.floorMs,
                    single ? "within 3x of the floor" : "under 50 ms", met ? "MET" : "MISSED");
    }
    std::filesystem::remove_all(BenchFolder());
    return 0;
}
