// Pictures of the boss fight for a person to look at, written into the build folder
// (boss-screenshots/): the arena as the fight starts (torches, mist, the punch flurry on the
// boss and its display copy in the panel), a fireball and the dark orb on their way to the
// ward, the clock half run down, the win's reward popup, and the loss with its popup.
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/scene_manager.h"
#include "game/battle/boss_stage_rules.h"
#include "game/battle/ui_boss_stage_button.h"
#include "game/scenes/main_boss_scene.h"
#include "game/ui/ui_common_popup.h"
#include "game/ui/ui_stage_info.h"
#include "tests/game/battle/main_battle_fixture.h"

namespace game::test {
namespace {

class BossScreenshotsTest : public MainBattleTest {
protected:
    static constexpr double kStep = 1.0 / 60;
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        for (long long i = 0; i < static_cast<long long>(seconds / kStep) && !done(); ++i) Frames(1);
        return done();
    }
    void EnterBoss(int bossStage) {
        LoadMain(kStep, MainBattleWorld::Screen::Headless);
        Save().SetTempData(eTempData::BossStage, bossStage);
        Save().SaveGold(BossStageRules::EnterPrice(bossStage) + 123456);
        World().FindObjectOfType<UIBossStageButton>()->OnClick();
        UICommonPopup::instance()->OnYes();
        ASSERT_TRUE(StepUntil([] { return engine::SceneManager::ActiveSceneName() == MainBossScene::kName; }, 3));
    }
    void Photograph(const std::string& name) {
        const std::filesystem::path file = ScreenshotIn("boss-screenshots", name);
        const engine::Status saved = Main().Screenshot(file);
        ASSERT_TRUE(saved) << saved.Message();
        EXPECT_GT(std::filesystem::file_size(file), 0u);
    }
};

TEST_F(BossScreenshotsTest, FightClockAndWin) {
    EnterBoss(6);
    RunFor(1.5);
    Photograph("boss-fight-start.png");
    RunFor(4.0);
    Photograph("boss-fireball-and-orb.png");
    // The character alone cannot beat this boss: the clock runs down.
    ASSERT_TRUE(StepUntil([] { return UIStageInfo::Instance()->CurTime() >= 30.0f; }, 40));
    Photograph("boss-clock-half.png");
    Gm().OnAttackHero(Gm().CurMonsterHp());
    ASSERT_TRUE(StepUntil([] { return UICommonPopup::instance()->_thisObj->ActiveSelf(); }, 3));
    RunFor(0.5);
    Photograph("boss-win.png");
}

TEST_F(BossScreenshotsTest, Loss) {
    EnterBoss(30);
    ASSERT_TRUE(StepUntil([] { return GameManager::instance()->IsBossStageEnd; }, 61));
    RunFor(0.3);
    Photograph("boss-loss-banner.png");
    ASSERT_TRUE(StepUntil([] { return UICommonPopup::instance()->_thisObj->ActiveSelf(); }, 4));
    RunFor(0.5);
    Photograph("boss-loss-popup.png");
}

} // namespace
} // namespace game::test
