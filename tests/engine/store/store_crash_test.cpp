// Kills a child that writes through a save store with SIGKILL at seeded moments, then checks
// what the store kept: every step the child reported as returned is there, and no batch is
// torn. The child reports a step only after its call returned, so the store must hold exactly
// the reported steps, or those and the one step that was under way.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "crash_child_process.h"
#include "crash_workload.h"
#include "store_test_support.h"

namespace engine {
namespace {

namespace workload = crash_workload;
using testing::CrashChild;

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

TEST(StoreCrashTest, ReportedWritesSurviveSigkillAndBatchesAreNeverTorn) {
    constexpr int kKills = 225; // each one a kill point
    constexpr int kFreshDatabaseEvery = 20; // kills during creation and first writes, too
    constexpr int kMostReportsBeforeKill = 24;
    store_test::ScratchFolder folder;
    store_test::ErrorLog quiet;
    const std::filesystem::path database = folder / "save.db";
    std::mt19937_64 random(0x5eed'2024);

    workload::State expected;
    std::uint64_t seed = 0;
    std::int64_t stepsStored = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        if (kill % kFreshDatabaseEvery == 0) {
            RemoveDatabase(database);
            expected.assign(workload::kSlots, std::nullopt);
            seed = random();
            stepsStored = 0;
        }
        // Now and then straight after the start, before the child has written anything.
        const std::int64_t wanted = random() % 16 == 0 ? 0 : 1 + static_cast<std::int64_t>(random() % kMostReportsBeforeKill);

        CrashChild child({STORE_CRASH_CHILD, database.string(), std::to_string(seed), std::to_string(stepsStored)});
        std::int64_t reported = stepsStored;
        const auto takeReport = [&] {
            const std::optional<std::int64_t> index = child.NextReport();
            if (index) {
                EXPECT_EQ(*index, reported) << "the child skipped or repeated a step";
                reported = *index + 1;
            }
            return index.has_value();
        };
        while (reported - stepsStored < wanted && takeReport()) {}
        const int status = child.KillAndWait();
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "kill " << kill << ": the child ended by itself with status " << status;
        while (takeReport()) {} // lines already in the pipe were written after their call returned

        for (std::int64_t step = stepsStored; step < reported; ++step)
            workload::Apply(workload::StepAt(seed, static_cast<std::uint64_t>(step)), step, expected);
        const workload::State observed = LoadAll(database);
        if (observed != expected) {
            // The step under way at the kill may have committed before its report was written.
            workload::Apply(workload::StepAt(seed, static_cast<std::uint64_t>(reported)), reported, expected);
            ++reported;
            ASSERT_EQ(observed, expected) << "kill " << kill << " after step " << reported - 2 << ":"
                                          << Describe(observed, expected);
        }
        stepsStored = reported;
    }
}

} // namespace
} // namespace engine
