// Kills a child that buys enchant levels, mercenary levels and costumes with SIGKILL at seeded
// moments, then reads what the save file kept: every purchase the child reported is there (at
// most the one under way besides), and the balances are exactly the funding less the price of
// everything stored as bought: no currency gone without the thing, nothing had for free.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/store/store_test_support.h"
#include "engine/store/stores.h"
#include "engine/store/crash_child_process.h"
#include "game/save/save_tag_reader.h"
#include "purchase_workload.h"

namespace game {
namespace {

namespace workload = purchase_workload;

// What the save folder holds, or nothing before the new player was first written.
std::optional<SaveState> Stored(const std::filesystem::path& folder) {
    EXPECT_TRUE(engine::Stores::Open(folder));
    std::optional<SaveState> state;
    if (engine::Stores::Save().Exists(SaveData::filename)) {
        SaveState stored;
        SaveTagReader reader(engine::Stores::Save(), SaveData::filename);
        SaveState::Visit(stored, SaveOrder::TotalSaveData, reader);
        EXPECT_TRUE(reader.Result()) << reader.Result().Message();
        state = stored;
    }
    engine::Stores::Close();
    return state;
}

TEST(PurchaseCrashTest, KilledPurchasesAreWholeOrAbsent) {
    constexpr int kKills = 40;
    constexpr int kFreshFolderEvery = 10;
    constexpr int kMostReportsBeforeKill = 30;
    engine::Log::SetQuiet(true);
    engine::Paths::SetAssetDir(IDLEMERGE_ASSET_DIR);
    ASSERT_TRUE(GameDataManager::Create());
    const GameDataManager& data = *GameDataManager::instance();
    std::mt19937_64 random(0x6b11);
    std::optional<engine::store_test::ScratchFolder> folder;
    std::int64_t stored = 0;
    int bought = 0;

    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE(kill);
        if (kill % kFreshFolderEvery == 0) {
            folder.emplace();
            stored = 0;
        }
        const std::int64_t wanted = random() % 8 == 0 ? 0 : 1 + static_cast<std::int64_t>(random() % kMostReportsBeforeKill);
        engine::testing::CrashChild child({PURCHASE_CRASH_CHILD, folder->Path().string()});
        std::int64_t reported = stored;
        const auto takeReport = [&] {
            const std::optional<std::int64_t> count = child.NextReport();
            if (count) {
                EXPECT_EQ(*count, reported + 1) << "one purchase a report";
                reported = *count;
            }
            return count.has_value();
        };
        while (reported - stored < wanted && takeReport()) {}
        const int status = child.KillAndWait();
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended with status " << status;
        while (takeReport()) {}

        const std::optional<SaveState> state = Stored(folder->Path());
        if (!state) {
            EXPECT_EQ(reported, 0);
            continue;
        }
        if (!workload::Funded(*state)) {
            EXPECT_EQ(*state, SaveState()) << "before the funding: the new player, untouched";
            EXPECT_EQ(reported, 0);
            continue;
        }
        const std::int64_t purchases = workload::Purchases(*state);
        EXPECT_GE(purchases, reported) << "a reported purchase was lost";
        EXPECT_LE(purchases, reported + 1) << "more than the one under way";
        const workload::Money value = workload::Value(*state, data);
        EXPECT_EQ(workload::kGold - state->GoldCount(), value.gold);
        EXPECT_EQ(workload::kGems - state->GemCount(), value.gems);
        bought += static_cast<int>(purchases - stored);
        stored = purchases;
    }
    EXPECT_GT(bought, kKills) << "the kills fell among purchases, not only at start-up";
    GameDataManager::Destroy();
    engine::Log::SetQuiet(false);
}

} // namespace
} // namespace game
