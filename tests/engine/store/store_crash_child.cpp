// Writes the crash workload into a save store until it is killed. After each save call (or
// batch) has returned, it writes the step's index as one line to stdout: a reported step must
// survive the kill.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "crash_child_report.h"
#include "crash_workload.h"

using engine::testing::Report;

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s DATABASE SEED FIRST_STEP\n", argv[0]);
        return 2;
    }
    engine::Result<std::unique_ptr<engine::SaveStore>> store = engine::SaveStore::Open(argv[1]);
    if (!store) return 1; // the store logged why
    const std::uint64_t seed = std::strtoull(argv[2], nullptr, 10);
    const std::int64_t first = std::strtoll(argv[3], nullptr, 10);
    // Bounded, in case the test that should kill it is gone.
    for (std::int64_t index = first; index < first + 1'000'000; ++index) {
        const engine::crash_workload::Step step = engine::crash_workload::StepAt(seed, static_cast<std::uint64_t>(index));
        if (!engine::crash_workload::Write(*store.Value(), step, index)) return 1;
        if (!Report(index)) return 0;
    }
    return 0;
}
