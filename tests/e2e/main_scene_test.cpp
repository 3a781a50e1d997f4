// "Main" as a returning player meets it: the battle running under the currency bar, the places
// that the board and the menus fill, and the message surfaces over it.
#include <string>

#include "engine/audio/audio_controller.h"
#include "engine/store/stores.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/game_manager.h"
#include "game/save/save_data.h"
#include "game/scenes/main_scene.h"
#include "game/ui/ui_common_popup.h"
#include "game/ui/ui_common_popup2.h"
#include "game/ui/ui_connecting.h"
#include "game/ui/ui_dialog.h"
#include "game/ui/ui_popup_opener.h"
#include "game/ui/ui_yes_or_no_popup.h"
#include "tests/e2e/e2e_fixture.h"
#include "tests/e2e/png_picture.h"

namespace e2e {
namespace {

// Serves both as the stored name that skips the name entry and as the speaker's name in the dialog
// test.
constexpr const char* kPlayerName = "하늘";

// Runs in this process on the real scene, so tests can read components directly as well as tap and
// take screenshots.
class MainSceneTest : public E2eTest {
protected:
    // A returning player: the stored name takes the start button straight to "Main".
    void StartInMain() {
        // Both preferences are written before Start so that the scenes find them when they load.
        // Without the tutorial mark the weapon tutorial's dialog would lie over "Main" and take
        // the taps.
        ASSERT_TRUE(engine::Stores::Prefs().SetString("MyName", kPlayerName));
        // A returning player has read the first menu's tutorial.
        ASSERT_TRUE(engine::Stores::Prefs().SetInt("Weapon", 1));
        Start();
        Game().Frames(2);
        Game().Tap("GameStart");
        ASSERT_TRUE(Game().StepUntil([] { return GameSession::InScene(game::MainScene::kName); }, 2));
        Game().Frames(2);
    }
    // The rectangle of the named object in target pixels (top-left origin).
    engine::Rect TargetRect(std::string_view name) {
        // The object must exist and carry a RectTransform, as neither is checked. With the origin
        // at the top, a smaller y lies higher on the screen, which the layout checks count on.
        return engine::Screen::ToTarget(Game().Named(name)->GetComponent<engine::RectTransform>()->ScreenRect());
    }
};

TEST_F(MainSceneTest, BattleRunsUnderTheCurrencyBarWithEveryPlaceLaidOut) {
    // Stored before the start because the scene applies the switch when it comes up. The sound
    // effects switch is left unset to show that it defaults to on.
    ASSERT_TRUE(engine::Stores::Prefs().SetInt("music_on", 0));
    StartInMain();
    GameSession& game = Game();

    ASSERT_TRUE(game::GameManager::instance());
    EXPECT_TRUE(game.Named("Battlefield")->IsChildOf(game.Named(game::MainScene::kBattlefieldPlace)));
    EXPECT_TRUE(game.Named("StageInfo")->IsChildOf(game.Named(game::MainScene::kStageDisplayPlace)));
    // Read before any time passes, as the value that three seconds of unattended fighting must
    // lower.
    const float hp = game::GameManager::instance()->CurMonsterHp();
    EXPECT_GT(hp, 0);
    game.RunFor(3);
    EXPECT_LT(game::GameManager::instance()->CurMonsterHp(), hp) << "the character attacks by itself";

    // The places stack down the screen without overlapping.
    const engine::Rect bar = TargetRect("UIGoods");
    const engine::Rect stage = TargetRect(game::MainScene::kStageDisplayPlace);
    const engine::Rect board = TargetRect(game::MainScene::kBoardPlace);
    const engine::Rect menus = TargetRect(game::MainScene::kBottomMenuPlace);
    // A gap is allowed between the currency bar and the stage display, whereas the board and the
    // menus must meet exactly and the menus must end at the bottom edge.
    EXPECT_LE(bar.y + bar.height, stage.y);
    EXPECT_FLOAT_EQ(board.y, game::MainScene::kBattlefieldHeight);
    EXPECT_FLOAT_EQ(board.y + board.height, menus.y);
    EXPECT_FLOAT_EQ(menus.y + menus.height, static_cast<float>(engine::Screen::kHeight));
    EXPECT_FLOAT_EQ(board.width, static_cast<float>(engine::Screen::kWidth));

    // The message surfaces are there, hidden until a call shows them.
    EXPECT_TRUE(game::UICommonPopup::instance());
    EXPECT_TRUE(game::UICommonPopup2::instance());
    EXPECT_TRUE(game::UIConnecting::instance());
    ASSERT_TRUE(game::UIPopupOpener::instance());
    EXPECT_TRUE(game::UIPopupOpener::instance()->PopupCanvas());
    EXPECT_TRUE(game::UIPopupOpener::instance()->ExitCanvas());
    for (const char* hidden : {"PlayerDialog", "SelectDialog", "UICommonPopup", "UICommonPopup2", "UIYesOrNoPopup",
                               "ToastPopup", "UIConnecting"})
        EXPECT_FALSE(game.IsShown(hidden)) << hidden;

    // The scene's AudioManager applied the stored switches to the categories.
    const engine::AudioController& audio = *engine::AudioController::Instance();
    // An assertion that stops the test, because both pointers are dereferenced right after.
    ASSERT_TRUE(audio.GetCategory("BGM") && audio.GetCategory("SFX"));
    EXPECT_EQ(audio.GetCategory("BGM")->Volume(), 0.0f);
    EXPECT_EQ(audio.GetCategory("SFX")->Volume(), 1.0f);

    // A placeholder means that a picture's asset did not load. Images without a sprite have no
    // path to check and are passed over.
    for (const engine::Image* image : game.World().FindObjectsOfType<engine::Image>(true)) {
        if (!image->Sprite()) continue;
        EXPECT_FALSE(image->Sprite()->IsPlaceholder()) << image->Sprite()->Path();
    }
    // The screenshot has to be written first, since ExpectPicture reads the file back and checks
    // its size, its number of colours and that no colour fills half of it.
    game.Screenshot(ScreenshotPath("main.png"));
    ExpectPicture(ScreenshotPath("main.png"));
}

TEST_F(MainSceneTest, CurrencyBarFollowsThePlayerState) {
    StartInMain();
    // The expected texts include what a new save begins with: 1000 gems after adding 100 means 900
    // were there, while 3 boxes means none were. Gold in the thousands is shortened with a K, yet
    // 1000 gems are written out.
    game::SaveData::instance()->AddGold(5500);
    game::SaveData::instance()->AddGem(100);
    game::SaveData::instance()->AddWeaponBox(3);
    // The frame gives the bar a chance to take over the new amounts before its texts are read.
    Game().Frames(1);
    EXPECT_EQ(Game().TextOf("UIGoods/Gold/Count"), "15K");
    EXPECT_EQ(Game().TextOf("UIGoods/Gem/Count"), "1000");
    EXPECT_EQ(Game().TextOf("UIGoods/WeaponBox/Count"), "3");
}

TEST_F(MainSceneTest, DialogAndYesNoPopupShowOverMainAndAnswerTaps) {
    StartInMain();
    GameSession& game = Game();
    const std::string line = "오늘도 힘내서 몬스터를 물리치자!";
    // A counter rather than a flag, so that a callback run twice would also fail.
    int dialogClosed = 0;
    // The 2 selects the body and the 3 the hair, which supplies both a back and a front layer; the
    // sprite paths below confirm each.
    game.Named("PlayerDialog")->GetComponent<game::UIDialog>()->MyDialog(kPlayerName, line, 2, 3, game::Emotion::SMILE,
                                                                        [&dialogClosed] { ++dialogClosed; });
    game.RunFor(1.5); // the typewriter reaches the end of the line

    EXPECT_EQ(game.TextOf("PlayerDialog/Box/NamePlate/Name"), kPlayerName);
    EXPECT_EQ(game.TextOf("PlayerDialog/Box/Talk"), line);
    const auto* dialog = game.Named("PlayerDialog")->GetComponent<game::UIDialog>();
    EXPECT_EQ(dialog->_body->Sprite()->Path(), game::UIDialog::BodyPath(2));
    EXPECT_EQ(dialog->_hairBack->Sprite()->Path(), game::UIDialog::HairBackPath(3));
    EXPECT_EQ(dialog->_hairFront->Sprite()->Path(), game::UIDialog::HairFrontPath(3));
    EXPECT_EQ(dialog->_face->Sprite()->Path(), game::UIDialog::FacePath(game::Emotion::SMILE));
    // A layer can have the right sprite and still be invisible, so its own switch and those of its
    // parents are checked too.
    for (const engine::Image* layer : {dialog->_hairBack.Get(), dialog->_body.Get(), dialog->_face.Get(), dialog->_hairFront.Get()}) {
        EXPECT_TRUE(layer->IsEnabled() && layer->gameObject()->ActiveInHierarchy());
        EXPECT_FALSE(layer->Sprite()->IsPlaceholder()) << layer->Sprite()->Path();
    }
    game.Screenshot(ScreenshotPath("main_dialog.png"));
    ExpectPicture(ScreenshotPath("main_dialog.png"));

    int answeredYes = 0;
    // The test answers only with yes, so the last handler is left null.
    game.Named("UIYesOrNoPopup")->GetComponent<game::UIYesOrNoPopup>()->OnPopup(
        "게임 종료", "게임을 종료하시겠습니까?", [&answeredYes] { ++answeredYes; }, nullptr);
    game.Frames(1);
    EXPECT_EQ(game.TextOf("UIYesOrNoPopup/Window/Title"), "게임 종료");
    EXPECT_EQ(game.TextOf("UIYesOrNoPopup/Window/Desc"), "게임을 종료하시겠습니까?");
    game.Screenshot(ScreenshotPath("main_dialog_yes_no.png"));
    ExpectPicture(ScreenshotPath("main_dialog_yes_no.png"));

    // The popup lies over the dialog: its yes button takes the tap, the dialog stays.
    game.Tap("UIYesOrNoPopup/Window/Yes");
    // The answer must run its handler once and close the popup, without the same tap also reaching
    // the dialog underneath.
    EXPECT_EQ(answeredYes, 1);
    EXPECT_FALSE(game.IsShown("UIYesOrNoPopup"));
    EXPECT_TRUE(game.IsShown("PlayerDialog"));
    EXPECT_EQ(dialogClosed, 0);

    // With the popup gone the dialog takes the tap. Its single line is already fully typed, so one
    // tap closes it and runs the closing callback once.
    game.Tap("PlayerDialog");
    EXPECT_FALSE(game.IsShown("PlayerDialog"));
    EXPECT_EQ(dialogClosed, 1);
}

} // namespace
} // namespace e2e
