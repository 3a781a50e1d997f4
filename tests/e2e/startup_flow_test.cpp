// A player's first and second start of the game, from the logo scene to "Main".
#include <string>
#include <vector>

#include "engine/store/stores.h"
#include "engine/ui/input_field.h"
#include "game/data/game_data_manager.h"
#include "game/scenes/intro_scene.h"
#include "game/scenes/logo_scene.h"
#include "game/scenes/main_scene.h"
#include "tests/e2e/e2e_fixture.h"
#include "tests/e2e/png_picture.h"

namespace e2e {
namespace {

// Hangul syllables: one 16-bit text unit each, three bytes each in UTF-8.
const std::string kTwoCharacters = "하늘";
// Exactly the longest accepted name: 12 text units but 36 bytes, so a limit counted in bytes would
// wrongly refuse it.
const std::string kTwelveCharacters = "가나다라마바사아자차카타";
// One character over the limit.
const std::string kThirteenCharacters = kTwelveCharacters + "파";

class StartupFlowTest : public E2eTest {
protected:
    // From the logo scene's start button to the name entry, with `name` typed into its field.
    void EnterName(const std::string& name) {
        GameSession& game = Game();
        // After a refused name the entry is still open, so the start button is tapped only when
        // the entry isn't up yet. This lets a test call the helper several times in a row.
        if (!game.IsShown("NameMaker")) game.Tap("GameStart");
        ASSERT_TRUE(game.IsShown("NameMaker"));
        // Removes what an earlier attempt left in the field; the tap after it gives the field the
        // focus that typing needs.
        game.Named("NameField")->GetComponent<engine::InputField>()->SetText("");
        game.Tap("NameField");
        game.Type(name);
        // The field has to take the whole text even when it is too long. With 13 characters this
        // shows that the refusal comes from the confirm button and not from a cut while typing.
        ASSERT_EQ(game.Named("NameField")->GetComponent<engine::InputField>()->GetText(), name);
    }
    // Confirms an accepted name and follows the story to "Main"; `photographs` names the
    // screenshots of the name entry and the story ("" takes none).
    void ConfirmNameAndReachMain(const std::string& name, const std::string& photographs = "") {
        GameSession& game = Game();
        if (!photographs.empty()) {
            game.Screenshot(ScreenshotPath("name_entry" + photographs + ".png"));
            ExpectPicture(ScreenshotPath("name_entry" + photographs + ".png"));
            EXPECT_EQ(game.TextOf("NameField/Text"), name) << "the typed name is what the field shows";
        }
        game.Tap("Confirm");
        // Stops at the first step in which the scene has changed; the number is the longest wait
        // in seconds, not a fixed delay.
        ASSERT_TRUE(game.StepUntil([] { return GameSession::InScene(game::IntroScene::kName); }, 5));
        game.Frames(1);
        if (!photographs.empty()) {
            game.Screenshot(ScreenshotPath("intro" + photographs + ".png"));
            ExpectPicture(ScreenshotPath("intro" + photographs + ".png"));
        }
        EXPECT_EQ(game.TextOf("Title"), "프롤로그");
        // The name is checked in three places: in the stored preferences, in the data manager's
        // memory and in the story's first caption.
        EXPECT_EQ(engine::Stores::Prefs().GetString("MyName"), name);
        EXPECT_EQ(game::GameDataManager::instance()->myName(), name);
        EXPECT_EQ(game.TextOf("Page1/Caption"), game::IntroScene::Caption(1, name));
        EXPECT_TRUE(game.IsShown("TapToScreen"));

        game.Tap("TouchToScreen");
        EXPECT_TRUE(game.IsShown("Loading"));
        // The limit is far longer than for the other scene changes because the way to Main leads
        // through the loading that the tap has just started.
        ASSERT_TRUE(game.StepUntil([] { return GameSession::InScene(game::MainScene::kName); }, 180));
        game.Frames(2);
    }
    void ExpectNewPlayersCurrencyBar() {
        GameSession& game = Game();
        EXPECT_EQ(game.TextOf("UIGoods/Gem/Count"), "900");
        EXPECT_EQ(game.TextOf("UIGoods/Gold/Count"), "10K") << "10000 in the short currency format";
        EXPECT_EQ(game.TextOf("UIGoods/WeaponBox/Count"), "0");
    }
};

TEST_F(StartupFlowTest, FirstStartShowsTheNameEntryAndRefusesNamesOutsideTwoToTwelveCharacters) {
    Start();
    Game().Frames(2);
    ASSERT_TRUE(GameSession::InScene(game::LogoScene::kName));
    EXPECT_FALSE(Game().IsShown("NameMaker"));
    Game().Screenshot(ScreenshotPath("logo.png"));
    ExpectPicture(ScreenshotPath("logo.png"));

    Game().Tap("GameStart");
    EXPECT_TRUE(Game().IsShown("NameMaker")) << "no stored name: the name entry comes first";
    EXPECT_TRUE(GameSession::InScene(game::LogoScene::kName));

    // One and thirteen characters lie directly outside the two bounds. The second round starts
    // with the name entry still open from the first.
    for (const std::string& name : {std::string("가"), kThirteenCharacters}) {
        SCOPED_TRACE(name);
        EnterName(name);
        Game().Tap("Confirm");
        Game().Frames(1);
        EXPECT_TRUE(Game().IsShown("212Popup"));
        // A name of the wrong length must bring up its own message and not the other popup.
        EXPECT_FALSE(Game().IsShown("NullPopup"));
        EXPECT_TRUE(GameSession::InScene(game::LogoScene::kName)) << "the scene stays";
        EXPECT_EQ(engine::Stores::Prefs().GetString("MyName"), "") << "the name is not stored";
        Game().RunFor(3.5); // the message hides itself
        EXPECT_FALSE(Game().IsShown("212Popup"));
    }
}

TEST_F(StartupFlowTest, TwoAndTwelveCharacterKoreanNamesLeadThroughTheStoryToMain) {
    for (const std::string& name : {kTwoCharacters, kTwelveCharacters}) {
        SCOPED_TRACE(name);
        // Done before the restart, so the new session finds no name and asks for one, although the
        // first round has stored its own.
        ASSERT_TRUE(engine::Stores::Prefs().DeleteAll()); // a first start again
        Restart();
        Game().Frames(2);
        EnterName(name);
        // Each Hangul syllable takes three bytes, so 6 / 3 gives "_2_characters" and 36 / 3 gives
        // "_12_characters"; the two rounds don't overwrite each other's pictures.
        ConfirmNameAndReachMain(name, "_" + std::to_string(name.size() / 3) + "_characters");
        ExpectNewPlayersCurrencyBar();
    }
}

TEST_F(StartupFlowTest, SecondStartWithTheStoredNameGoesStraightToMain) {
    Start();
    Game().Frames(2);
    EnterName(kTwoCharacters);
    ConfirmNameAndReachMain(kTwoCharacters);
    ExpectNewPlayersCurrencyBar();

    // The preferences are kept this time, so the name typed in the first session is what the
    // second one starts with.
    Restart();
    Game().Frames(2);
    ASSERT_TRUE(GameSession::InScene(game::LogoScene::kName));
    Game().Tap("GameStart");
    // EnterName isn't called here: the start button alone has to reach Main, and the two-second
    // limit leaves no room for a stop at the name entry.
    ASSERT_TRUE(Game().StepUntil([] { return GameSession::InScene(game::MainScene::kName); }, 2));
    EXPECT_FALSE(log.HasFragment(engine::LogLevel::Error, "")) << "no error on the way";
    EXPECT_EQ(game::GameDataManager::instance()->myName(), kTwoCharacters);
    Game().Frames(2);
    ExpectNewPlayersCurrencyBar();
}

} // namespace
} // namespace e2e
