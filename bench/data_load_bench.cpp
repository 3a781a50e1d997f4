// Start-up cost of the game data: every shipped table loaded through the data facade, against
// reading the same assets into memory without parsing, in the same run. Goals: the whole load
// under 20 ms, and within 10x of the raw read.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/store/text_assets.h"
#include "game/data/game_data_manager.h"

namespace {

constexpr double kGoalMs = 20.0;
constexpr double kGoalRatio = 10.0;

void BM_RawReadAllTables(benchmark::State& state) {
    const std::vector<std::string_view> assets = game::GameDataManager::TableAssets();
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (std::string_view asset : assets) {
            std::optional<std::string> text = engine::TextAssets::Load(asset);
            if (!text) {
                state.SkipWithError(("missing asset " + std::string(asset)).c_str());
                return;
            }
            bytes += text->size();
            benchmark::DoNotOptimize(text->data());
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["assets"] = static_cast<double>(assets.size());
}
BENCHMARK(BM_RawReadAllTables)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadAllTables(benchmark::State& state) {
    for (auto _ : state) {
        engine::Status created = game::GameDataManager::Create();
        if (!created) {
            state.SkipWithError(created.Message().c_str());
            return;
        }
        benchmark::DoNotOptimize(game::GameDataManager::instance());
        game::GameDataManager::Destroy();
    }
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond)->UseRealTime();

// Remembers the real time per iteration of each benchmark, in milliseconds.
class MillisecondsReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (!run.error_occurred && run.run_type == Run::RT_Iteration)
                milliseconds[run.run_name.function_name] =
                    run.GetAdjustedRealTime() * 1000.0 / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
    std::map<std::string, double> milliseconds;
};

} // namespace

int main(int argc, char** argv) {
    // The facade logs the advertisement start-up on every load.
    engine::Log::SetQuiet(true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    MillisecondsReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto raw = reporter.milliseconds.find("BM_RawReadAllTables");
    const auto load = reporter.milliseconds.find("BM_LoadAllTables");
    if (raw == reporter.milliseconds.end() || load == reporter.milliseconds.end()) return 0;
    const double ratio = load->second / raw->second;
    std::printf("\nload of every table %.3f ms (goal under %.0f ms) %s\n", load->second, kGoalMs,
                load->second < kGoalMs ? "MET" : "MISSED");
    std::printf("load vs raw read %.3f ms: %.2fx (goal within %.0fx) %s\n", raw->second, ratio, kGoalRatio,
                ratio <= kGoalRatio ? "MET" : "MISSED");
    return 0;
}
