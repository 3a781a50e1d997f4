/*
 * Plays the start-up flow from the logo scene through name entry and story to the main scene, with
 * side paths to the puzzle and the store page. The fixture registers the scenes and installs
 * settings; a test then loads a scene, sends pointer and text events, and reads the outcome from
 * the object tree, the active scene's name and the preferences. Settings meant for a scene have to
 * be installed before it is loaded. Each input event costs one frame, and a scene change is
 * checked at least a frame after the tap that asks for it.
 */
#include "game/scenes/startup_scenes.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/input/input_system.h"
#include "engine/net/test_http_server.h"
#include "engine/render/sprite_provider.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/data/game_data_manager.h"
#include "game/frame/app_settings.h"
#include "game/frame/platform_services_pump.h"
#include "game/save/save_data.h"
#include "game/scenes/intro_scene.h"
#include "game/scenes/logo_scene.h"
#include "game/scenes/merge_game_scene.h"
#include "game/scenes/popup_art.h"
#include "game/ui/ui_common_popup.h"
#include "game/ui/ui_common_popup2.h"
#include "game/frame/logo_manager.h"
#include "game/frame/startup_fixture.h"

namespace game {
namespace {

using engine::GameObject;
using engine::InputEvent;
using engine::SceneManager;

// The start-up scenes as a player meets them: real scene data, taps and typing through the
// input queue, the stores on a scratch folder.
class StartupScenesTest : public test::StartupTest {
protected:
    void SetUp() override {
        test::StartupTest::SetUp();
        ::setenv("no_proxy", "127.0.0.1", 1);
        engine::SpriteProvider::ClearRegistry();
        PopupArt::Register();
        StartupScenes::Register();
        // One marker object is enough here: the tests only need to see that Main became the active
        // scene.
        SceneManager::Register("Main", [] { GameObject::Create("MainMarker"); });
        AppSettings offline = AppSettings::Defaults();
        // In test mode the logo scene shows no update wait, so the tests that keep these settings
        // don't depend on a server.
        offline.isTestMode = true;
        AppSettings::Install(offline);
    }
    void TearDown() override {
        // Installed settings outlive the fixture object, so the defaults go back in; otherwise one
        // test's store address or test mode would reach the next.
        AppSettings::Install(AppSettings::Defaults());
        GameDataManager::Destroy();
        engine::SpriteProvider::ClearRegistry();
        test::StartupTest::TearDown();
    }

    void StartGame() {
        ASSERT_TRUE(SceneManager::LoadScene(LogoScene::kName));
        driver.StepFrames(2);
    }

    // Finds inactive objects too, and returns null when nothing has the name. The walk can't stop
    // early, so the check on found keeps the first match when a name occurs twice.
    static GameObject* Named(std::string_view name) {
        GameObject* found = nullptr;
        engine::World::Current().ForEachRoot([&](GameObject& root) {
            root.VisitSubtree([&](GameObject& o) {
                if (!found && o.Name() == name) found = &o;
            });
        });
        return found;
    }
    // False both for a missing object and for one hidden by itself or by a parent. A misspelt name
    // therefore passes an EXPECT_FALSE.
    static bool IsShown(std::string_view name) {
        const GameObject* object = Named(name);
        return object && object->ActiveInHierarchy();
    }

    // One frame for each event, so the press and the release of a tap are handled in separate
    // frames.
    void Send(InputEvent event) {
        input.Enqueue(std::move(event));
        driver.StepFrames(1);
    }
    // Taps the middle of the named object, as a finger would.
    void Tap(std::string_view name) {
        GameObject* object = Named(name);
        // A failed ASSERT leaves only this helper, not the test that called it; the test goes on
        // without the tap.
        ASSERT_TRUE(object) << name;
        const engine::Vec2 centre = object->GetComponent<engine::RectTransform>()->ScreenRect().Center();
        Send(InputEvent::PointerDown(0, centre));
        Send(InputEvent::PointerUp(0, centre));
    }
    void Type(std::string text) { Send(InputEvent::TextInput(std::move(text))); }

    // The event system is built from the input system, so the order of these two members matters.
    engine::InputSystem input{world};
    engine::EventSystem events{world, input};
};

TEST_F(StartupScenesTest, FirstRunAsksForANameShowsTheStoryAndReachesMain) {
    StartGame();
    EXPECT_TRUE(SaveData::instance()) << "the player state comes up in the logo scene";
    EXPECT_TRUE(GameDataManager::instance());
    EXPECT_EQ(Named("TextVersion")->GetComponent<engine::Text>()->GetText(), "KVR_1.0.0");
    EXPECT_FALSE(IsShown("WwwLoading")) << "test mode";

    Tap("GameStart");
    ASSERT_TRUE(IsShown("NameMaker"));
    Tap("Confirm");
    EXPECT_TRUE(IsShown("NullPopup"));
    // Long enough for the message to time out; nothing is tapped to close it.
    driver.RunFor(3.5);
    EXPECT_FALSE(IsShown("NullPopup")) << "the message hides itself";

    Tap("NameField");
    // One syllable is refused with its own popup, and the scene stays where it is.
    Type("하");
    Tap("Confirm");
    EXPECT_TRUE(IsShown("212Popup"));
    EXPECT_EQ(SceneManager::ActiveSceneName(), LogoScene::kName);

    // The refused text stays in the field: typing the second syllable after the first gives the
    // two-syllable name that is stored below.
    Tap("NameField");
    Type("늘");
    Tap("Confirm");
    driver.StepFrames(1);
    ASSERT_EQ(SceneManager::ActiveSceneName(), IntroScene::kName);
    EXPECT_EQ(engine::Stores::Prefs().GetString("MyName"), "하늘");
    EXPECT_EQ(Named("Page1")->FindChild("Caption")->GetComponent<engine::Text>()->GetText(), IntroScene::Caption(1, "하늘"));
    // The particle follows the last syllable: 하늘 ends in a consonant and takes 은, 철수 ends in a
    // vowel and takes 는. An empty name becomes 용사, which also ends in a vowel.
    EXPECT_EQ(IntroScene::Caption(1, "하늘"), "하늘은 나무 막대기 하나를 들고 길을 나섰어요.");
    EXPECT_EQ(IntroScene::Caption(1, "철수"), "철수는 나무 막대기 하나를 들고 길을 나섰어요.");
    EXPECT_EQ(IntroScene::Caption(1, ""), "용사는 나무 막대기 하나를 들고 길을 나섰어요.");

    Tap("TouchToScreen");
    EXPECT_FALSE(IsShown("TapToScreen"));
    EXPECT_TRUE(IsShown("Loading"));
    ASSERT_TRUE(StepUntil([] { return SceneManager::ActiveSceneName() == "Main"; }));
    EXPECT_TRUE(SaveData::instance()) << "kept across scenes";
    EXPECT_EQ(engine::World::Current().FindObjectsOfType<SaveData>().size(), 1u);
    EXPECT_EQ(engine::World::Current().FindObjectsOfType<PlatformServicesPump>().size(), 1u);
}

TEST_F(StartupScenesTest, ReturningPlayerGoesStraightToMainAndTheLogoDoesNotDuplicateManagers) {
    ASSERT_TRUE(engine::Stores::Prefs().SetString("MyName", "하늘"));
    StartGame();
    Tap("GameStart");
    driver.StepFrames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Main");
    EXPECT_EQ(GameDataManager::instance()->myName(), "하늘");

    // The logo scene is loaded a second time, now with the managers of the first visit alive. A
    // count of one shows that they were reused.
    StartGame();
    EXPECT_EQ(engine::World::Current().FindObjectsOfType<SaveData>().size(), 1u);
    EXPECT_EQ(engine::World::Current().FindObjectsOfType<PlatformServicesPump>().size(), 1u);
}

TEST_F(StartupScenesTest, DeleteNameAsksThenSaysItIsDoneAndTheNameEntryComesBack) {
    ASSERT_TRUE(engine::Stores::Prefs().SetString("MyName", "하늘"));
    StartGame();
    // Taps through the popup's own button handle rather than by object name, so the tap goes to
    // the popup that is meant.
    const auto tapButton = [this](const engine::Handle<GameObject>& button) {
        driver.RunFor(0.6); // the popup has opened
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->ActiveInHierarchy());
        const engine::Vec2 centre = button->GetComponent<engine::RectTransform>()->ScreenRect().Center();
        Send(InputEvent::PointerDown(0, centre));
        Send(InputEvent::PointerUp(0, centre));
    };
    // Both popups exist from the logo scene on, before anything opens them, so the pointers can be
    // taken once and used throughout.
    UICommonPopup* ask = UICommonPopup::instance();
    UICommonPopup2* done = UICommonPopup2::instance();
    ASSERT_TRUE(ask && done);

    Tap("DeleteName");

    EXPECT_EQ(ask->Info(), LogoManager::kDeleteQuestion);
    tapButton(ask->_noBtn);
    EXPECT_EQ(engine::Stores::Prefs().GetString("MyName"), "하늘") << "no keeps the name";
    // Answering no must not open the confirmation either.
    EXPECT_FALSE(done->_thisObj->ActiveSelf());
    driver.RunFor(0.6); // closed

    Tap("DeleteName");
    tapButton(ask->_yesBtn);
    EXPECT_FALSE(engine::Stores::Prefs().HasKey("MyName"));
    EXPECT_TRUE(done->_thisObj->ActiveSelf()) << "the deletion is confirmed";
    EXPECT_EQ(done->Info(), LogoManager::kDeleted);
    tapButton(done->_okBtn);
    driver.RunFor(0.6);
    EXPECT_FALSE(done->_thisObj->ActiveSelf());

    // With the stored name gone, the start button leads to the name entry again instead of
    // straight to Main.
    Tap("GameStart");
    EXPECT_TRUE(IsShown("NameMaker"));
    Tap("Close");
    EXPECT_FALSE(IsShown("NameMaker")) << "the name entry can be closed without a name";
    EXPECT_EQ(SceneManager::ActiveSceneName(), LogoScene::kName);
    Tap("GameStart");
    EXPECT_TRUE(IsShown("NameMaker")) << "and opened again";
}

TEST_F(StartupScenesTest, ANameTheFontCannotDrawIsRefusedWithItsOwnLine) {
    StartGame();
    Tap("GameStart");
    Tap("NameField");
    // One Korean syllable and one emoji written as its four UTF-8 bytes. That is two characters,
    // as many as the accepted 하늘, so the refusal can't be the one for short names.
    Type("별\xF0\x9F\x98\x80");
    Tap("Confirm");
    EXPECT_TRUE(IsShown("UndrawablePopup"));
    EXPECT_FALSE(IsShown("212Popup"));
    EXPECT_EQ(SceneManager::ActiveSceneName(), LogoScene::kName);
}

TEST_F(StartupScenesTest, MergeGameIsThePuzzleAndLeadsBackToTheLogo) {
    StartGame();
    Tap("MergeGame");
    driver.StepFrames(1);
    ASSERT_EQ(SceneManager::ActiveSceneName(), MergeGameScene::kName);
    EXPECT_TRUE(IsShown("Play"));
    Tap("Back");
    driver.StepFrames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), LogoScene::kName);
}

TEST_F(StartupScenesTest, UpdateCheckUsesTheSettingsAndTheLogoScenePopup) {
    // Answers any request with a page that names version 1.0.1, while the logo scene shows
    // KVR_1.0.0; the difference is what brings up the update popup.
    engine::test::TestHttpServer server(
        [](const std::string&) { return engine::test::TestHttpServer::Response(200, "<p>KVR_1.0.1</p>"); });
    AppSettings settings = AppSettings::Defaults();
    settings.storePageUrl = server.Url("/details?id=idlemerge");
    // Replaces the test-mode settings from SetUp, and has to come before the scene is loaded.
    AppSettings::Install(settings);
    // StartGame isn't used because it steps two frames, and by the second one the wait may already
    // be over.
    ASSERT_TRUE(SceneManager::LoadScene(LogoScene::kName));
    driver.StepFrames(1); // the check starts; its wait sees a reply from the next frame on
    EXPECT_TRUE(IsShown("WwwLoading"));
    ASSERT_TRUE(StepUntil([] { return IsShown("UICommonPopup"); }));
    EXPECT_FALSE(IsShown("WwwLoading"));
    EXPECT_EQ(Named("UICommonPopup")->FindChild("Window/Info")->GetComponent<engine::Text>()->GetText(),
              "새로운 버전이 출시되었습니다.\n업데이트를 하시기 바랍니다.");
    driver.RunFor(0.5); // the opening motion
    Tap("Yes");
    // The whole list is compared, so a second launch would fail the test as well as a wrong
    // address.
    EXPECT_EQ(launched, (std::vector<std::vector<std::string>>{{"xdg-open", settings.storePageUrl}}));
}

TEST_F(StartupScenesTest, EveryPictureOfTheStartUpScenesIsDrawn) {
    for (std::string_view scene : {LogoScene::kName, IntroScene::kName, MergeGameScene::kName}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(SceneManager::LoadScene(scene));
        driver.StepFrames(1);
        for (const engine::Image* image : engine::World::Current().FindObjectsOfType<engine::Image>(true)) {
            // An image without a sprite has no picture that could be missing.
            if (!image->Sprite()) continue;
            // EXPECT rather than ASSERT, so one run lists the path of each missing picture, with
            // the scene named by the trace.
            EXPECT_FALSE(image->Sprite()->IsPlaceholder()) << image->Sprite()->Path();
        }
    }
}

} // namespace
} // namespace game
