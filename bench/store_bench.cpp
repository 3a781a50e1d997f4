// Durable writes of the save store against the floor the disk sets in the same folder: one raw
// 4 KiB write plus fsync. Goals: one durable save within 3x of that floor; a batch of 1,250
// values (a whole-state rewrite) under 50 ms.
//
// The folder is $STORE_BENCH_DIR, else ./store-bench-data; put it on the disk the game's data
// folder lives on (a tmpfs makes fsync free and the ratio meaningless).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/store/save_store.h"

namespace {

constexpr int kBatchValues = 1250;
constexpr double kSingleGoalRatio = 3.0;
constexpr double kBatchGoalMs = 50.0;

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

std::unique_ptr<engine::SaveStore> OpenStore(benchmark::State& state, std::string_view name) {
    engine::Result<std::unique_ptr<engine::SaveStore>> store = engine::SaveStore::Open(BenchFolder() / name);
    if (!store) {
        state.SkipWithError(store.Message().c_str());
        return nullptr;
    }
    return std::move(store.Value());
}

void BM_RawWrite4KiBFsync(benchmark::State& state) {
    const std::filesystem::path file = BenchFolder() / "raw.bin";
    const int fd = ::open(file.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0) {
        state.SkipWithError("cannot create raw.bin");
        return;
    }
    std::array<char, 4096> block{};
    for (auto _ : state) {
        block[0] = static_cast<char>(block[0] + 1);
        if (::pwrite(fd, block.data(), block.size(), 0) != static_cast<ssize_t>(block.size()) || ::fsync(fd) != 0) {
            state.SkipWithError("raw write failed");
            break;
        }
    }
    ::close(fd);
}
BENCHMARK(BM_RawWrite4KiBFsync)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_SaveIntDurable(benchmark::State& state) {
    std::unique_ptr<engine::SaveStore> store = OpenStore(state, "single.db");
    if (!store) return;
    const std::string identifier = engine::SaveStore::Identifier("SavedData.txt", "_goldCount");
    std::int32_t value = 0;
    for (auto _ : state) {
        if (!store->SaveInt(identifier, ++value)) {
            state.SkipWithError("save failed");
            break;
        }
    }
}
BENCHMARK(BM_SaveIntDurable)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_SaveBatch1250(benchmark::State& state) {
    std::unique_ptr<engine::SaveStore> store = OpenStore(state, "batch.db");
    if (!store) return;
    std::vector<std::string> identifiers;
    for (int i = 0; i < kBatchValues; ++i)
        identifiers.push_back(engine::SaveStore::Identifier("SavedData.txt", "ListTemp" + std::to_string(i)));
    std::int32_t value = 0;
    for (auto _ : state) {
        ++value;
        const engine::Status written = engine::WriteBatch(*store, [&] {
            for (const std::string& identifier : identifiers)
                if (engine::Status saved = store->SaveInt(identifier, value); !saved) return saved;
            return engine::Status::Ok();
        });
        if (!written) {
            state.SkipWithError("batch failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kBatchValues);
}
BENCHMARK(BM_SaveBatch1250)->Unit(benchmark::kMillisecond)->UseRealTime();

// Keeps each benchmark's real time per iteration, in milliseconds, for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    SummaryReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Defaults : OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            const double perUnit = benchmark::GetTimeUnitMultiplier(run.time_unit);
            _ms[run.run_name.function_name] = run.GetAdjustedRealTime() / perUnit * 1000.0;
        }
    }
    std::optional<double> Ms(const std::string& name) const {
        const auto found = _ms.find(name);
        return found == _ms.end() ? std::nullopt : std::optional<double>(found->second);
    }

private:
    std::map<std::string, double> _ms;
};

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetQuiet(true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const std::optional<double> raw = reporter.Ms("BM_RawWrite4KiBFsync");
    const std::optional<double> single = reporter.Ms("BM_SaveIntDurable");
    const std::optional<double> batch = reporter.Ms("BM_SaveBatch1250");
    std::printf("\nfolder: %s\n", BenchFolder().c_str());
    if (raw && single)
        std::printf("durable save %.1f us vs raw 4 KiB write+fsync %.1f us: %.2fx (goal within %.0fx) %s\n",
                    *single * 1000.0, *raw * 1000.0, *single / *raw, kSingleGoalRatio,
                    *single / *raw <= kSingleGoalRatio ? "MET" : "MISSED");
    if (batch)
        std::printf("batch of %d values: %.2f ms (goal under %.0f ms) %s\n", kBatchValues, *batch, kBatchGoalMs,
                    *batch < kBatchGoalMs ? "MET" : "MISSED");
    if (raw && batch) std::printf("batch vs raw write+fsync: %.2fx\n", *batch / *raw);
    std::filesystem::remove_all(BenchFolder());
    return 0;
}
