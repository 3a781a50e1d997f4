/*
 * Checks what a kill pays: gold, the number of gold icons and the gem draw. Each test builds a
 * KillReward with FromConstants, then queries it by stage or by drawn number. The first two tests
 * derive their expectations from the loaded constants, so they follow changes to those values; the
 * last one installs its own table and expects literal numbers.
 */
#include "game/battle/kill_reward.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "engine/store/text_assets.h"
#include "tests/game/battle/shipped_data_fixture.h"

namespace game {
namespace {

using KillRewardTest = test::ShippedDataTest;

TEST_F(KillRewardTest, GoldByStageBossMultipleAndBuff) {
    const KillReward reward = KillReward::FromConstants(Data());
    // Each constant is cast on its own before the arithmetic, so a fraction is dropped before it
    // can be multiplied by the stage.
    const auto base = [&](int stage) {
        return static_cast<std::int64_t>(Constant("GoldStandardValue")) +
               stage * static_cast<std::int64_t>(Constant("GoldAddKeyValue"));
    };
    const auto boss = static_cast<std::int64_t>(Constant("BossGoldGetAddKeyValue"));
    // With a multiplier of 1 the boss rows would equal ordinary ones and prove nothing.
    ASSERT_GT(boss, 1);
    struct Case {
        int stage;
        std::int64_t gold;
        int icons;
        bool gemDraw;
    };
    // Stage 105 separates the rules: it is past 100 but no multiple of 10, so it pays as an
    // ordinary stage. Stage 10 is a boss without a gem draw.
    const Case cases[] = {
        {11, base(11), 8, false},
        {10, base(10) * boss, 16, false},
        {100, base(100) * boss, 16, true},
        {105, base(105), 8, false},
        {2000, base(2000) * boss, 16, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(reward.Gold(c.stage, false), c.gold) << c.stage;
        EXPECT_EQ(reward.Gold(c.stage, true), 2 * c.gold) << c.stage;
        EXPECT_EQ(KillReward::GoldIconCount(c.stage), c.icons) << c.stage;
        EXPECT_EQ(KillReward::RollsGem(c.stage), c.gemDraw) << c.stage;
    }
}

TEST_F(KillRewardTest, GemDrawWinsUpToTheChanceInclusive) {
    const KillReward reward = KillReward::FromConstants(Data());
    const int chance = static_cast<int>(Constant("GemGetChance"));
    EXPECT_TRUE(reward.WinsGem(0));
    EXPECT_TRUE(reward.WinsGem(chance));
    EXPECT_FALSE(reward.WinsGem(chance + 1));
}

TEST_F(KillRewardTest, ConstantsAreTruncatedBeforeTheyMeetTheStage) {
    const std::map<std::string_view, std::string_view> fractional = {
        {"GoldStandardValue", "10.9"}, {"GoldAddKeyValue", "2.5"}, {"BossGoldGetAddKeyValue", "3.99"},
        {"GemGetChance", "300.7"}, {"GemStandardValue", "20.2"}};
    // The table text starts with its row count, followed by one "key,value" line per required key;
    // keys without a fractional value get 1.
    std::string constants = std::to_string(ConstantsDataTable::RequiredKeys.size()) + "\n";
    for (std::string_view key : ConstantsDataTable::RequiredKeys) {
        const auto it = fractional.find(key);
        constants.append(key).append(",").append(it == fractional.end() ? "1" : it->second).append("\n");
    }
    // Must come before Load(), which reads the table.
    engine::TextAssets::Put(ConstantsDataTable::ResourcePath, constants);
    GameDataManager data;
    // Only the constants table matters here; the others load from the shipped files.
    ASSERT_TRUE(data.Load());
    const KillReward reward = KillReward::FromConstants(data);
    // Truncated, this is 10 + 22 = 32; keeping the fractions would give 10.9 + 27.5 = 38.4.
    EXPECT_EQ(reward.Gold(11, false), 10 + 11 * 2);
    EXPECT_EQ(reward.Gold(10, false), (10 + 10 * 2) * 3);
    EXPECT_EQ(reward.GemStandardValue, 20);
    // 300.7 becomes 300, which still wins because the limit is inclusive; rounding up would let
    // 301 win too.
    EXPECT_TRUE(reward.WinsGem(300));
    EXPECT_FALSE(reward.WinsGem(301));
}

} // namespace
} // namespace game
