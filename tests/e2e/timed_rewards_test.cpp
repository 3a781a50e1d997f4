// The timers of "Main" through taps on the injected clock: a reward button used, the game
// closed and started again three hours later with the return popup paying the time away, a buff
// started with its countdown on the button, the game speed switched, the witch's arrival and
// the shop bought from.
#include <string>

#include "engine/core/clock.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/store/stores.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/game_manager.h"
#include "game/data/game_data_manager.h"
#include "game/save/save_data.h"
#include "game/scenes/main_scene.h"
#include "game/ui/ui_enter_popup.h"
#include "tests/e2e/e2e_fixture.h"
#include "tests/e2e/png_picture.h"

namespace e2e {
namespace {

class TimedRewardsTest : public E2eTest {
protected:
    void StartInMain() {
        ASSERT_TRUE(engine::Stores::Prefs().SetString("MyName", "하늘"));
        ASSERT_TRUE(engine::Stores::Prefs().SetInt("Weapon", 1)); // the board's tutorial was seen
        Start();
        EnterMain();
    }
    // From the logo scene of a returning player.
    void EnterMain() {
        Game().Frames(2);
        Game().Tap("GameStart");
        ASSERT_TRUE(Game().StepUntil([] { return GameSession::InScene(game::MainScene::kName); }, 2));
        Game().Frames(2);
    }
    game::SaveData& Save() { return *game::SaveData::instance(); }
    static float Constant(const char* key) { return game::GameDataManager::instance()->GetConstantsData(key)->Value; }
    // A tap on a popup's button once its opening motion is over.
    void TapInPopup(std::string_view path) {
        Game().RunFor(0.5);
        Game().Tap(path);
    }
    void Shot(const std::string& name) {
        Game().Screenshot(ScreenshotPath(name));
        ExpectPicture(ScreenshotPath(name));
    }
};

TEST_F(TimedRewardsTest, GemBoxThenThreeHoursAwayThenBuffSpeedAndShop) {
    StartInMain();
    GameSession& game = Game();
    EXPECT_FALSE(game.IsShown("UIEnterPopup/Popup")) << "a first start has been away no time";
    EXPECT_EQ(game.TextOf("Reward_5/Label/Text"), game::GameDataManager::instance()->GetStringData("CommonPopup_Button_ADUse"));

    // The free gem box: offered, taken, and counting down a day.
    const std::int64_t gems = Save().GemCount();
    game.Tap("Reward_5/Button");
    ASSERT_TRUE(game.IsShown("UICommonPopup"));
    TapInPopup("UICommonPopup/Window/Yes");
    EXPECT_EQ(Save().GemCount(), gems + 240);
    game.RunFor(1.5);
    EXPECT_EQ(game.TextOf("Reward_5/Label/Text").substr(0, 5), "23:59");
    game.RunFor(60); // the last-seen time is kept while Main runs
    Shot("timed_gem_box_counting_down.png");

    // Closed, and started again three hours later: the return popup offers 180 minutes.
    engine::Clock::SetFixed(engine::Clock::Now().AddSeconds(3 * 3600));
    Restart();
    EnterMain();
    ASSERT_TRUE(game::SaveData::instance());
    ASSERT_TRUE(Game().IsShown("UIEnterPopup/Popup"));
    const std::int64_t perMinute = static_cast<int>(Constant("OfflineGoldStandardValue")) +
                                   static_cast<std::int64_t>(Save().Stage) * static_cast<int>(Constant("OfflineGoldAddKeyValue"));
    const std::int64_t offer = Game().Named("UIEnterPopup")->GetComponent<game::UIEnterPopup>()->Offer();
    EXPECT_GE(offer, 180 * perMinute);
    EXPECT_LT(offer, 182 * perMinute);
    Shot("timed_return_popup.png");
    const std::int64_t gold = Save().GoldCount();
    TapInPopup("UIEnterPopup/Popup/Window/OK");
    EXPECT_EQ(Save().GoldCount(), gold + offer);
    Game().RunFor(1);
    EXPECT_FALSE(Game().IsShown("UIEnterPopup/Popup"));
    EXPECT_EQ(Game().TextOf("Reward_5/Label/Text").substr(0, 2), "20") << "the gem box waited through the absence";

    // Double gold: offered, started, its cool-down on the button and the icon in the buff panel.
    Game().Tap("Reward_0/Button");
    TapInPopup("UICommonPopup/Window/Yes");
    ASSERT_TRUE(game::GameManager::instance());
    EXPECT_TRUE(game::GameManager::instance()->IsGoldX2);
    EXPECT_TRUE(Game().IsShown("BuffGold"));
    Game().RunFor(1.5);
    EXPECT_EQ(Game().TextOf("Reward_0/Label/Text").substr(0, 5), "00:14");
    Shot("timed_gold_buff.png");
    TapInPopup("UICommonPopup2/Window/OK");
    Game().RunFor(1); // closed

    // Double speed: game time runs twice as fast, the wall-clock cool-down does not.
    Game().Tap("GameSpeed/Button");
    EXPECT_EQ(engine::Time::TimeScale(), Constant("GameSpeedValue"));
    EXPECT_TRUE(Game().IsShown("GameSpeed/Button/x2"));
    const std::string before = Game().TextOf("Reward_0/Label/Text");
    Game().Frames(60 * 150); // 150 real seconds: 300 of game time
    EXPECT_TRUE(Game().IsShown("CenterAds/BounsWitch")) << "the witch comes after five minutes of game time";
    EXPECT_EQ(Game().TextOf("Reward_0/Label/Text").substr(0, 5), "00:12") << before;
    Shot("timed_double_speed_witch.png");
    // The battle has come far enough meanwhile to announce what it opens (the speech of a
    // content lock, mercenaries).
    for (int announced = 0; announced < 12 && Game().IsShown("PlayerDialog"); ++announced) {
        Game().Tap("PlayerDialog");
        Game().RunFor(1);
    }
    for (int announced = 0; announced < 12 && Game().IsShown("MercenaryGetPopup"); ++announced) {
        TapInPopup("MercenaryGetPopup/Window/OK");
        Game().RunFor(1);
    }

    // The shop from its bottom tab: a weapon box for 75 gems.
    Game().Tap("Tab_Shop");
    Game().RunFor(0.5); // the panel's canvas lays itself over the screen
    ASSERT_TRUE(Game().Named("Canvas_Shop"));
    EXPECT_TRUE(Game().IsShown("Canvas_Shop/Panel/Page0"));
    EXPECT_FALSE(Game().IsShown("Canvas_Shop/Panel/Page1"));
    // It covers the menu area only: the battlefield and the bottom tabs stay free.
    const engine::Rect panel = engine::Screen::ToTarget(
        Game().Find("Canvas_Shop/Panel")->GetComponent<engine::RectTransform>()->ScreenRect());
    EXPECT_FLOAT_EQ(panel.y, game::MainScene::kBattlefieldHeight);
    EXPECT_FLOAT_EQ(panel.height, game::MainScene::kBoardHeight);
    Shot("timed_shop.png");
    const std::int64_t boxes = Save().WeaponBox(), gemsNow = Save().GemCount();
    Game().Tap("Canvas_Shop/Panel/Page0/ShopItem0/Buy");
    TapInPopup("UICommonPopup/Window/Yes");
    EXPECT_EQ(Save().WeaponBox(), boxes + 1);
    EXPECT_EQ(Save().GemCount(), gemsNow - 75);
}

TEST_F(TimedRewardsTest, QuestPeriodFromItsButtonThenKillsCountAndAReachedQuestIsClaimedOnce) {
    StartInMain();
    GameSession& game = Game();
    game.Tap("Reward_4/Button");
    TapInPopup("UICommonPopup/Window/Yes");
    game.RunFor(0.5);
    ASSERT_TRUE(game.IsShown("UIQuestPopup/Popup"));
    EXPECT_EQ(game.TextOf("UIQuestPopup/Popup/Window/List/Quest1/Count"), "0 / 200");
    TapInPopup("UIQuestPopup/Popup/Window/XButton");
    game.RunFor(1);
    EXPECT_FALSE(game.IsShown("UIQuestPopup/Popup"));

    // The battle's kills count for both stage quests (weapon 1 alone needs over an hour for three stages).
    const int stage = Save().Stage;
    ASSERT_TRUE(game.StepUntil([&] { return Save().Stage >= stage + 3; }, 2 * 60 * 60));
    EXPECT_GE(Save().GetTempData(game::eTempData::Quest1Progress), 3);
    EXPECT_EQ(Save().GetTempData(game::eTempData::Quest6Progress), Save().GetTempData(game::eTempData::Quest1Progress));

    // Pressed while the period runs, the button shows the list again; a reached quest pays once.
    Save().SetTempData(game::eTempData::Quest3Progress, 10);
    game.Tap("Reward_4/Button");
    game.RunFor(0.5);
    ASSERT_TRUE(game.IsShown("UIQuestPopup/Popup"));
    const std::int64_t gems = Save().GemCount();
    game.Tap("UIQuestPopup/Popup/Window/List/Quest3/Claim");
    game.Tap("UIQuestPopup/Popup/Window/List/Quest3/Claim");
    EXPECT_EQ(Save().GemCount(), gems + 30);
    EXPECT_EQ(Save().GetTempData(game::eTempData::Quest0Progress), 1);
    EXPECT_TRUE(game.IsShown("UIQuestPopup/Popup/Window/List/Quest3/Claim/Success"));
    Shot("timed_quests.png");
}

} // namespace
} // namespace e2e
