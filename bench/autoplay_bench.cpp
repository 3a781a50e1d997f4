// The autoplayer's speed and memory over a whole day: the game executable (beside this
// program in the build tree) plays 24 hours of game time with the active policy and writes its
// report, in a child process whose wall time and peak resident memory are measured. Goals:
// 24 hours in under 45 s (2000 times real time) and under 64 MB.
//
// BM_AutoplayDay/<policy> reports seconds per run, `x_real_time` and `peak_rss_mb`. The data
// folder is made fresh for every run (a new player) in /dev/shm where there is one: every
// purchase and kill is a durable write, and a day's run is a simulation whose saves need not
// outlive the machine (on a disk the waits for the writes come on top).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr double kDaySeconds = 24 * 3600;
constexpr double kGoalSeconds = 45;
constexpr double kGoalMegabytes = 64;

std::filesystem::path Executable() {
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "app" / "idlemerge";
}

struct ChildRun {
    bool ok = false;
    double seconds = 0;
    double peakMegabytes = 0;
};

ChildRun RunDay(const char* policy, const std::filesystem::path& folder) {
    std::filesystem::remove_all(folder);
    const std::string game = Executable().string();
    const std::string data = (folder / "data").string();
    const std::string report = (folder / "report").string();
    const std::string seconds = std::to_string(static_cast<int>(kDaySeconds));
    std::vector<std::string> args{game, "--headless", "--autoplay", policy, "--seconds", seconds, "--seed", "1",
                                  "--clock", "2026-12-23T09:00:00", "--data-dir", data, "--report", report};
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child) return {};
    ChildRun run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && std::filesystem::exists(folder / "report" / "pacing.txt");
    return run;
}

void BM_AutoplayDay(benchmark::State& state, const char* policy) {
    const std::filesystem::path memory = "/dev/shm";
    const std::filesystem::path folder = (std::filesystem::is_directory(memory) ? memory : std::filesystem::temp_directory_path()) /
                                         ("idlemerge-autoplay-bench-" + std::to_string(getpid()));
    double total = 0;
    double peak = 0;
    for (auto _ : state) {
        const ChildRun run = RunDay(policy, folder);
        if (!run.ok) {
            state.SkipWithError("the autoplay run failed");
            break;
        }
        state.SetIterationTime(run.seconds);
        total += run.seconds;
        peak = std::max(peak, run.peakMegabytes);
    }
    std::filesystem::remove_all(folder);
    if (state.iterations() == 0 || total == 0) return;
    const double mean = total / static_cast<double>(state.iterations());
    state.counters["x_real_time"] = kDaySeconds / mean;
    state.counters["peak_rss_mb"] = peak;
    std::printf("%s: %.1f s per day (goal < %.0f s), peak %.1f MB (goal < %.0f MB): %s\n", policy, mean, kGoalSeconds,
                peak, kGoalMegabytes, mean < kGoalSeconds && peak < kGoalMegabytes ? "met" : "NOT met");
}

BENCHMARK_CAPTURE(BM_AutoplayDay, active, "active")->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(BM_AutoplayDay, casual, "casual")->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(BM_AutoplayDay, idle, "idle")->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

} // namespace

BENCHMARK_MAIN();
