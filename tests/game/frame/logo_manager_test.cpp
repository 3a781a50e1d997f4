/*
 * Drives LogoManager through the logo scene: entering a name, starting with a stored one, deleting
 * it, the delayed game services sign-in and the merge button. Each load of the registered Logo
 * scene builds its objects anew and refreshes the fixture's handles, so StartLogo has to run
 * before a test uses them. A typed name goes from nameField to OnMakeName. That either stores it
 * in the preferences and GameDataManager and moves to Intro, or opens one popup and stays in Logo.
 */
#include "game/frame/logo_manager.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_controller.h"
#include "engine/audio/null_audio_device.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/data/game_data_manager.h"
#include "game/frame/audio_manager.h"
#include "game/save/legacy_time_text.h"
#include "game/save/stored_times.h"
#include "startup_fixture.h"

namespace game {
namespace {

using engine::LogLevel;
using engine::SceneManager;
using engine::Stores;

class LogoManagerTest : public test::StartupTest {
protected:
    void SetUp() override {
        test::StartupTest::SetUp();
        ASSERT_TRUE(GameDataManager::Create());
        // The scenes LogoManager can move to. Each holds an AudioManager, so a test can see which
        // switches the next scene starts with.
        for (const char* scene : {"Main", "Intro", "MergeGame"})
            SceneManager::Register(scene, [] { engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>(); });
        SceneManager::Register("Logo", [this] {
            AddPlatformPump();
            engine::GameObject* root = engine::GameObject::Create("LogoManager");
            LogoManager* manager = root->AddComponent<LogoManager>();
            nameMaker = engine::GameObject::Create("NameMaker", root);
            engine::GameObject* field = engine::GameObject::Create("NameField", nameMaker.Get());
            field->AddComponent<engine::Text>();
            nameField = field->AddComponent<engine::InputField>();
            nullPopup = engine::GameObject::Create("NullPopup", root);
            rangePopup = engine::GameObject::Create("212Popup", root);
            undrawablePopup = engine::GameObject::Create("UndrawablePopup", root);
            // Hidden at the start, so that one found active later must have been opened by the
            // call under test.
            for (engine::GameObject* hidden : {nameMaker.Get(), nullPopup.Get(), rangePopup.Get(), undrawablePopup.Get()})
                hidden->SetActive(false);
            manager->_nameMaker = nameMaker.Get();
            manager->_name = nameField.Get();
            manager->_nullPopup = nullPopup.Get();
            manager->_212Popup = rangePopup.Get();
            manager->_undrawablePopup = undrawablePopup.Get();
            // Read when the scene loads, so a test that wants another config has to change
            // servicesConfig before StartLogo.
            manager->_gameServicesConfig = servicesConfig;
            logo = manager;
        });
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp, ahead of the base fixture's own teardown.
        GameDataManager::Destroy();
        test::StartupTest::TearDown();
    }

    void StartLogo() {
        ASSERT_TRUE(SceneManager::LoadScene("Logo"));
        driver.StepFrames(1);
    }

    // The fallback text tells a missing name from one stored as an empty string.
    std::string StoredName() const { return Stores::Prefs().GetString("MyName", "(none)"); }

    GameServicesConfig servicesConfig{.enableSavedGames = true, .debugLogging = false};
    // This handle and the ones below are set by the Logo scene and refer to the objects of its
    // latest load.
    engine::Handle<LogoManager> logo;
    engine::Handle<engine::GameObject> nameMaker;
    engine::Handle<engine::InputField> nameField;
    engine::Handle<engine::GameObject> nullPopup;
    engine::Handle<engine::GameObject> rangePopup;
    engine::Handle<engine::GameObject> undrawablePopup;
};

// Where OnMakeName leaves the player: in the Intro scene, or still in Logo with the named popup
// open.
enum class Outcome { Intro, NullPopup, RangePopup, UndrawablePopup };

struct NameCase {
    const char* what;
    std::string name;
    Outcome outcome;
};

TEST_F(LogoManagerTest, NamesOfTwoToTwelveTextUnitsAreKeptAndLeadToIntro) {
    // Text units are counted as in UTF-16, where a character above U+FFFF takes two. Neither the
    // byte count nor the character count would give the limits tested here.
    const std::string smile = "\xF0\x9F\x98\x80"; // U+1F600: 4 bytes, 2 text units
    std::string sixSmiles;
    for (int i = 0; i < 6; ++i) sixSmiles += smile;
    // The table also fixes the order of the checks: blank, then length, then drawable. Three
    // spaces are within the length limits but count as blank. Six emoji and a letter make 6 x 2 +
    // 1 = 13 units and get the range popup, while a single emoji, 2 units, passes the length check
    // and fails on the font.
    const NameCase cases[] = {
        {"empty", "", Outcome::NullPopup},
        {"1 ASCII", "a", Outcome::RangePopup},
        {"2 ASCII", "ab", Outcome::Intro},
        {"12 ASCII", "abcdefghijkl", Outcome::Intro},
        {"13 ASCII", "abcdefghijklm", Outcome::RangePopup},
        {"1 Hangul (3 bytes)", "용", Outcome::RangePopup},
        {"2 Hangul", "용사", Outcome::Intro},
        {"12 Hangul (36 bytes)", "가나다라마바사아자차카타", Outcome::Intro},
        {"13 Hangul", "가나다라마바사아자차카타파", Outcome::RangePopup},
        // The font draws Hangul (syllables and jamo) and printable ASCII, nothing else.
        {"1 emoji is 2 units, but the font has no emoji", smile, Outcome::UndrawablePopup},
        {"an emoji among letters", "용" + smile + "사", Outcome::UndrawablePopup},
        {"6 emoji and a letter are 13 units: the length is said first", sixSmiles + "a", Outcome::RangePopup},
        {"a Chinese character", "勇者", Outcome::UndrawablePopup},
        {"accented Latin", "José", Outcome::UndrawablePopup},
        {"jamo, digits, spaces and punctuation", "ㅋㅋ 7-A.", Outcome::Intro},
        {"only spaces count as empty", "   ", Outcome::NullPopup},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A name accepted in the round before would send GameStart to Main and the entry would not
        // open. The copy in GameDataManager is emptied too, since the refused cases expect it to
        // be empty.
        ASSERT_TRUE(Stores::Prefs().DeleteAll());
        GameDataManager::instance()->SetMyName("");
        StartLogo();
        logo->GameStart();
        ASSERT_TRUE(nameMaker->ActiveSelf()) << "no stored name: the entry opens";
        nameField->SetText(c.name);
        // If the field trimmed or cut the text, OnMakeName would judge a different name from the
        // one in the table.
        ASSERT_EQ(nameField->GetText(), c.name) << "the field keeps what was typed";
        logo->OnMakeName();
        const bool accepted = c.outcome == Outcome::Intro;
        EXPECT_EQ(SceneManager::ActiveSceneName(), accepted ? "Intro" : "Logo");
        EXPECT_EQ(StoredName(), accepted ? c.name : "(none)");
        EXPECT_EQ(GameDataManager::instance()->myName(), accepted ? c.name : "");
        // An accepted name has left the Logo scene, so its popups are no longer there to be
        // checked.
        if (accepted) continue;
        EXPECT_EQ(nullPopup->ActiveSelf(), c.outcome == Outcome::NullPopup);
        EXPECT_EQ(rangePopup->ActiveSelf(), c.outcome == Outcome::RangePopup);
        EXPECT_EQ(undrawablePopup->ActiveSelf(), c.outcome == Outcome::UndrawablePopup);
    }
}

TEST_F(LogoManagerTest, StoredNameGoesStraightToMain) {
    ASSERT_TRUE(Stores::Prefs().SetString("MyName", "용사"));
    StartLogo();
    logo->GameStart();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Main");
    // The test writes only the preference, so the name must have been copied into GameDataManager
    // on the way to Main.
    EXPECT_EQ(GameDataManager::instance()->myName(), "용사");
}

TEST_F(LogoManagerTest, DeletingTheNameForgetsEveryPreferenceButNotTheSave) {
    engine::AudioController audio(std::make_unique<engine::NullAudioDevice>());
    // Silent at first, so that the full volume found at the end must have been set by the Intro
    // scene's AudioManager.
    audio.AddCategory("BGM", 0);
    audio.AddCategory("SFX", 0);
    auto& prefs = Stores::Prefs();
    ASSERT_TRUE(prefs.SetString("MyName", "용사"));
    ASSERT_TRUE(prefs.SetInt("music_on", 0));
    ASSERT_TRUE(prefs.SetInt("sound_on", 0));
    ASSERT_TRUE(prefs.SetInt("notification", 0));
    ASSERT_TRUE(prefs.SetInt("ZentileBestScore", 1234));
    // The save is a store of its own, addressed by a tag made from file name and key, and deleting
    // the name must leave it alone.
    const std::string goldTag = engine::SaveStore::Identifier("SavedData.txt", "_goldCount");
    ASSERT_TRUE(Stores::Save().SaveLong(goldTag, 777));
    StartLogo();

    logo->OnDeleteName();
    for (const char* key : {"MyName", "music_on", "sound_on", "notification", "ZentileBestScore"})
        EXPECT_FALSE(prefs.HasKey(key)) << key;
    EXPECT_EQ(Stores::Save().LoadLong(goldTag), 777);

    // With MyName gone, GameStart has to treat the player as new and open the entry, not go to
    // Main.
    logo->GameStart();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Logo");
    EXPECT_TRUE(nameMaker->ActiveSelf()) << "the name entry comes back";

    // The next scene's audio switches are the defaults again.
    nameField->SetText("새용사");
    logo->OnMakeName();
    // Gives the Intro scene one frame before its AudioManager and the volumes are read.
    driver.StepFrames(1);
    ASSERT_EQ(SceneManager::ActiveSceneName(), "Intro");
    EXPECT_EQ(AudioManager::instance->musicOn(), 1);
    EXPECT_EQ(AudioManager::instance->soundOn(), 1);
    EXPECT_EQ(audio.GetCategory("BGM")->Volume(), 1.0f);
    EXPECT_EQ(audio.GetCategory("SFX")->Volume(), 1.0f);
}

TEST_F(LogoManagerTest, DeletingTheNameKeepsTheRewardTimesAnOlderVersionStoredAsPreferences) {
    const engine::DateTime next = engine::DateTime::FromCivil(2030, 1, 2, 3, 4, 5);
    // Deleting the name wipes the preferences, so a time kept there as text has to be carried over
    // to StoredTimes before it is lost. The text is written with the clock's UTC offset, and
    // reading it back has to undo the same offset to give exactly next.
    ASSERT_TRUE(Stores::Prefs().SetString("FREE_GEM_BOX", game::LegacyTimeText::Format(next, engine::Clock::UtcOffsetSeconds())));
    StartLogo();
    logo->OnDeleteName();
    EXPECT_FALSE(Stores::Prefs().HasKey("FREE_GEM_BOX"));
    EXPECT_EQ(game::StoredTimes::Get("FREE_GEM_BOX"), next);
}

TEST_F(LogoManagerTest, SignsInOneSecondAfterTheSceneStartsAndOnlyLogs) {
    StartLogo();
    EXPECT_TRUE(PlatformServices::Instance().IsGameServicesActive());
    EXPECT_TRUE(PlatformServices::Instance().SavedGamesEnabled());
    // 0.9 s falls short of the one-second delay and 1.1 s is past it, which leaves room for the
    // frame StartLogo has already stepped.
    driver.RunFor(0.9);
    EXPECT_FALSE(localGames->IsAuthenticated());
    driver.RunFor(0.2);
    EXPECT_TRUE(localGames->IsAuthenticated());
    EXPECT_EQ(log.Count("로그인 성공"), 1u);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Logo") << "sign-in moves nowhere";

    // Back in the logo scene while signed in: no second sign-in.
    StartLogo();
    // Twice the sign-in delay, so a second sign-in would have been logged by now and the count
    // would be 2.
    driver.RunFor(2);
    EXPECT_EQ(log.Count("로그인 성공"), 1u);
}

TEST_F(LogoManagerTest, RefusedSignInIsOnlyLogged) {
    localGames->SetFaults({.refuseSignIn = true});
    // Has to come before StartLogo, which hands the config to the new LogoManager. The saved games
    // check below depends on this flag and not on the refused sign-in.
    servicesConfig.enableSavedGames = false;
    StartLogo();
    driver.RunFor(1.5);
    EXPECT_EQ(log.Count("로그인 실패"), 1u);
    EXPECT_FALSE(localGames->IsAuthenticated());
    EXPECT_FALSE(PlatformServices::Instance().SavedGamesEnabled());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Logo");
}

TEST_F(LogoManagerTest, MergeButtonLoadsMergeGame) {
    StartLogo();
    logo->OnMergeScene();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MergeGame");
}

} // namespace
} // namespace game
