/*
 * Sends boss stages inside and outside 0..kMax into a save and checks each way in. A restart from
 * the save file clamps the value and logs it, a cloud string that carries a bad one is refused,
 * and winning fights stops at kMax.
 */
#include "game/save/boss_stage_range.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/save/cloud_preferences.h"
#include "game/save/cloud_save_string.h"
#include "tests/game/save/save_fixture.h"

namespace game::save_test {
namespace {

using engine::LogLevel;

class BossStageRangeTest : public SaveFixture {};

// A boss stage from the save file outside 0 .. kMax is brought into the range in memory with
// one log line (the fight's health stage 100 x b + 100 then fits 32 bits); a cloud string that
// carries one is refused whole.
TEST_F(BossStageRangeTest, AStoredBossStageOutsideTheRangeIsClampedOnceWithOneLine) {
    struct Case {
        int stored;
        int used;
    };
    // The lowest int is written as a difference, because 2147483648 by itself is not an int.
    for (const Case& c : {Case{0, 0}, Case{BossStageRange::kMax, BossStageRange::kMax}, Case{BossStageRange::kMax + 1, BossStageRange::kMax},
                          Case{2'147'483'647, BossStageRange::kMax}, Case{-1, 0}, Case{-2'147'483'647 - 1, 0}}) {
        SCOPED_TRACE("stored " + std::to_string(c.stored));
        SaveData* save = Start();
        // Written straight to the store, past the running save, so that the restart is what meets
        // the value. The log is emptied after it, to count the lines from then on.
        ASSERT_TRUE(engine::Stores::Save().SaveInt(Id("ListTemp0"), c.stored));
        log.lines.clear();
        save = Restart();
        EXPECT_EQ(save->GetBossStage(), c.used);
        // Computed in 64 bits, so the check itself cannot overflow.
        EXPECT_LE(100LL * save->GetBossStage() + 100, 2'147'483'647LL);
        const auto lines = std::count_if(log.lines.begin(), log.lines.end(),
                                         [](const auto& line) { return line.second.find("ListTemp0") != std::string::npos; });
        EXPECT_EQ(lines, c.stored == c.used ? 0 : 1);

        // The other fields keep their defaults, so a refusal comes from the boss stage alone.
        SaveState cloud;
        cloud.ListTemp[static_cast<int>(eTempData::BossStage)] = c.stored;
        EXPECT_EQ(static_cast<bool>(save->LoadCloudData(CloudSaveString::Write(cloud, CloudPreferences::Read()))),
                  c.stored == c.used);
        EXPECT_EQ(save->GetBossStage(), c.used == c.stored ? c.stored : c.used) << "a refused string changes nothing";
        engine::Object::Destroy(save->gameObject());
        driver.StepFrames(1);
    }
}

TEST_F(BossStageRangeTest, WinningTheLastBossStageKeepsIt) {
    SaveData* save = Start();
    // From one below the limit, the first win reaches kMax and the second leaves it there, in
    // memory and in the file.
    save->SetTempData(eTempData::BossStage, BossStageRange::kMax - 1);
    save->NextBossStage();
    EXPECT_EQ(save->GetBossStage(), BossStageRange::kMax);
    save->NextBossStage();
    EXPECT_EQ(save->GetBossStage(), BossStageRange::kMax);
    EXPECT_EQ(StoredInt("ListTemp0"), BossStageRange::kMax);
}

} // namespace
} // namespace game::save_test
