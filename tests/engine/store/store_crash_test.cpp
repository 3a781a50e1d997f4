// Kills a child that writes through a save store with SIGKILL at seeded random moments over
// its whole life: while it creates the file, while the next child recovers the log the last
// one left, during checkpoints and during writes. Now and then the test checks what the store
// kept: every step a child reported as returned is there, and no batch is torn. A child
// reports a step only after its call returned, so the store must hold exactly the reported
// steps, or those and the one step that was under way. The test checks only now and then, as
// its own opening would fold the log back and leave the next child nothing to recover.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "crash_child_process.h"
#include "crash_workload.h"
#include "store_test_support.h"

namespace engine {
namespace {

namespace workload = crash_workload;

using testing::CrashChild;

// The store's own crash child: it writes the workload from `firstStep` on.
std::vector<std::string> ChildArguments(const std::filesystem::path& database, std::uint64_t seed, std::int64_t firstStep) {
    return {STORE_CRASH_CHILD, database.string(), std::to_string(seed), std::to_string(firstStep)};
}

workload::State LoadAll(const std::filesystem::path& database) {
    workload::State state(workload::kSlots);
    Result<std::unique_ptr<SaveStore>> store = SaveStore::Open(database);
    if (!store) {
        ADD_FAILURE() << "the store does not open after a kill: " << store.Message();
        return state;
    }
    for (int slot = 0; slot < workload::kSlots; ++slot)
        state[static_cast<std::size_t>(slot)] = store.Value()->LoadLong(workload::SlotIdentifier(slot));
    return state;
}

std::string Describe(const workload::State& observed, const workload::State& expected) {
    std::ostringstream text;
    int shown = 0;
    for (std::size_t slot = 0; slot < observed.size() && shown < 8; ++slot) {
        if (observed[slot] == expected[slot]) continue;
        text << " slot " << slot << ": stored " << (observed[slot] ? std::to_string(*observed[slot]) : "nothing")
             << ", expected " << (expected[slot] ? std::to_string(*expected[slot]) : "nothing") << ";";
        ++shown;
    }
    return text.str();
}

void RemoveDatabase(const std::filesystem::path& database) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(database.string() + suffix);
}

std::int64_t Microseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000 + now.tv_nsec / 1000;
}

std::uintmax_t LogSize(const std::filesystem::path& database) {
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(database.string() + "-wal", missing);
    return missing ? 0 : size;
}

TEST(StoreCrashTest, ReportedWritesSurviveSigkillAnywhereAndBatchesAreNeverTorn) {
    constexpr int kKills = 1000;            // each one a kill point
    constexpr int kFreshDatabaseEvery = 40; // kills during creation and first writes, too
    constexpr int kCheckOneIn = 4;          // most children recover the log the last one left
    constexpr int kLongestLifeUs = 40'000;
    store_test::ScratchFolder folder;
    store_test::ErrorLog quiet;
    const std::filesystem::path database = folder / "save.db";
    std::mt19937_64 random(0x5eed'2024);

    workload::State expected;
    std::uint64_t seed = 0;
    std::int64_t stepsStored = 0; // reported by a child (or found stored) so far
    int duringCreation = 0, duringRecovery = 0, duringCheckpoint = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const bool fresh = kill % kFreshDatabaseEvery == 0;
        if (fresh) {
            RemoveDatabase(database);
            std::filesystem::remove(database.string() + ".creating");
            expected.assign(workload::kSlots, std::nullopt);
            seed = random();
            stepsStored = 0;
        }
        // Short lives after a fresh start and a growing log, to land in creation and recovery.
        const bool logLeft = LogSize(database) > 0;
        const std::int64_t life = static_cast<std::int64_t>(random() % ((fresh || logLeft) && random() % 2 ? 3'000 : kLongestLifeUs));

        CrashChild child(ChildArguments(database, seed, stepsStored));
        const std::int64_t spawned = Microseconds();
        std::int64_t reported = stepsStored;
        const auto takeReport = [&](int waitMs) {
            const std::optional<std::int64_t> index = child.NextReport(waitMs);
            if (index) {
                EXPECT_EQ(*index, reported) << "the child skipped or repeated a step";
                reported = *index + 1;
            }
            return index.has_value();
        };
        for (std::int64_t left = life; left > 0; left = life - (Microseconds() - spawned))
            takeReport(static_cast<int>(left / 1000));
        const int status = child.KillAndWait();
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "kill " << kill << ": the child ended by itself with status " << status;
        while (takeReport(-1)) {} // lines already in the pipe were written after their call returned

        // Before the first report: while the store was created (a fresh file) or while the
        // child recovered the log the last one left.
        if (reported == stepsStored && fresh) ++duringCreation;
        else if (reported == stepsStored && logLeft) ++duringRecovery;
        if (workload::StepAt(seed, static_cast<std::uint64_t>(reported)).IsCheckpoint()) ++duringCheckpoint;

        for (std::int64_t step = stepsStored; step < reported; ++step)
            workload::Apply(workload::StepAt(seed, static_cast<std::uint64_t>(step)), step, expected);
        stepsStored = reported;
        if (kill % kCheckOneIn != kCheckOneIn - 1) continue;
        const workload::State observed = LoadAll(database);
        if (observed != expected) {
            // The step under way at the last kill may have committed before its report was
            // written (every later child starts again from that step).
            workload::Apply(workload::StepAt(seed, static_cast<std::uint64_t>(reported)), reported, expected);
            ASSERT_EQ(observed, expected) << "kill " << kill << " after step " << reported - 1 << ":"
                                          << Describe(observed, expected);
            stepsStored = reported + 1;
        }
    }
    // The kills did land where they were meant to.
    EXPECT_GT(duringCreation, 0);
    EXPECT_GT(duringRecovery, 0);
    EXPECT_GT(duringCheckpoint, 0);
    RecordProperty("KilledDuringCreation", duringCreation);
    RecordProperty("KilledDuringRecovery", duringRecovery);
    RecordProperty("KilledDuringCheckpoint", duringCheckpoint);
}

} // namespace
} // namespace engine
