// The settings panel of "Main": the stored switches, quitting, coupons typed into the field
// and the cloud save and load, as a player taps them.
#include <string>

#include "engine/audio/audio_controller.h"
#include "engine/core/application.h"
#include "engine/core/digest.h"
#include "engine/store/text_assets.h"
#include "engine/ui/input_field.h"
#include "game/frame/app_settings.h"
#include "game/save/play_cloud_data_manager.h"
#include "game/ui/ui_common_popup.h"
#include "game/ui/ui_common_popup2.h"
#include "engine/core/time.h"
#include "engine/ui/sprite_swapper.h"
#include "engine/ui/text.h"
#include "game/ui/ui_frame_rate.h"
#include "game/ui/ui_quiet_when_minimized.h"
#include "game/ui/ui_setting.h"
#include "tests/e2e/main_interface_fixture.h"
#include "tests/e2e/png_picture.h"

namespace e2e {
namespace {

// Taps through the settings panel and checks each effect where it lands: the stored preferences,
// the audio volumes, the save and the popup texts. SetUp puts a coupon list made from two codes in
// place of the file, and the panel reads it on opening, so a list has to be in place before
// OpenSettings. Redeem types a code and confirms it, and its result appears in UICommonPopup after
// a delay. CloudSettingsTest adds signing in and loading, whose results appear in UICommonPopup2.
constexpr const char* kEventCode = "KVRGO";
constexpr const char* kDailyCode = "d4ily0k7";

// Builds one JSON entry that names its code only by digest. For the event code the digest is taken
// over "c0ffeeCoupon_Event01KVRGO", salt first and code after it; another order would give a
// digest that no typed code matches. The values go in without escaping, so they must hold no
// quotes.
std::string Entry(const std::string& code, const char* flag) {
    const std::string salt = "c0ffee" + std::string(flag);
    return R"({"salt": ")" + salt + R"(", "sha256": ")" + engine::Digest::Sha256Hex(salt + code) + R"(", "flag": ")" +
           flag + R"("})";
}

class SettingsPanelTest : public MainInterfaceTest {
protected:
    void SetUp() override {
        MainInterfaceTest::SetUp();
        // Put after the base set-up and under the path the settings name, where the panel looks
        // for its list.
        engine::TextAssets::Put(game::AppSettings::Instance().couponListPath,
                                R"({"coupons": [)" + Entry(kEventCode, "Coupon_Event01") + "," +
                                    Entry(kDailyCode, "Coupon_Daily01") + "]}");
    }
    void TearDown() override {
        // The put list and the quit request would otherwise reach into later tests.
        engine::TextAssets::ClearPut();
        engine::Application::ResetQuit();
        MainInterfaceTest::TearDown();
    }
    void OpenSettings() {
        Game().Tap("SettingButton");
        ASSERT_TRUE(Game().IsShown("UISetting"));
    }
    // Types into the coupon field, taps the redeem button and OK, and waits out the result's delay.
    void Redeem(const std::string& typed, int okPresses = 1) {
        // Emptied first, so that text left from an earlier attempt does not become part of this
        // code.
        game::UISetting::instance()->_inputField->SetText("");
        Game().Tap("CouponField");
        Game().Type(typed);
        Game().Tap("CouponUse");
        Game().RunFor(0.3); // the popup opens
        ASSERT_TRUE(Game().IsShown("UICommonPopup"));
        EXPECT_EQ(game::UICommonPopup::instance()->Info(), Local("CommonPopup_Coupon_UseGuideText"));
        // No time is run between the presses, so a second one still reaches the popup before it
        // has closed.
        for (int press = 0; press < okPresses; ++press) Game().Tap("UICommonPopup/Window/OK");
        // Slightly longer than the delay, so the result is there when this returns.
        Game().RunFor(game::UISetting::kCouponResultDelay + 0.05);
    }
    // Waits for the popup to open before the tap and to close after it, so the next tap does not
    // meet it.
    void DismissPopup(const char* popup = "UICommonPopup") {
        Game().RunFor(0.3);
        Game().Tap(std::string(popup) + "/Window/OK");
        Game().RunFor(0.6);
    }
    std::string PopupText() {
        return Game().IsShown("UICommonPopup") ? game::UICommonPopup::instance()->Info() : "<no popup>";
    }
    std::string ResultText() {
        return Game().IsShown("UICommonPopup2") ? game::UICommonPopup2::instance()->Info() : "<no result>";
    }
};

TEST_F(SettingsPanelTest, TheSwitchesAreStoredAndMusicOffSilencesOnlyTheMusic) {
    StartInMain();
    OpenSettings();
    engine::AudioController& audio = *engine::AudioController::Instance();
    EXPECT_TRUE(Game().IsShown("UISetting/Window/Music/MusicOn"));

    Game().Tap("UISetting/Window/Music/Switch");
    // The default of -1 tells a switch stored as off, 0, from one that was never stored.
    EXPECT_EQ(engine::Stores::Prefs().GetInt("music_on", -1), 0);
    EXPECT_EQ(audio.GetCategory("BGM")->Volume(), 0.0f);
    // Music and effects are separate categories, so the effects keep their full volume here.
    EXPECT_EQ(audio.GetCategory("SFX")->Volume(), 1.0f);
    EXPECT_TRUE(Game().IsShown("UISetting/Window/Music/MusicOff"));
    EXPECT_FALSE(Game().IsShown("UISetting/Window/Music/MusicOn"));

    Game().Tap("UISetting/Window/Sound/Switch");
    Game().Tap("UISetting/Window/Notification/Switch");
    EXPECT_EQ(engine::Stores::Prefs().GetInt("sound_on", -1), 0);
    EXPECT_EQ(engine::Stores::Prefs().GetInt("notification", -1), 0);
    EXPECT_EQ(audio.GetCategory("SFX")->Volume(), 0.0f);
    EXPECT_FALSE(Game().IsShown("UISetting/Window/Notification/Switch/NotificationOn"));

    // The next start reads them back.
    Restart();
    EnterMain();
    OpenSettings();
    EXPECT_TRUE(Game().IsShown("UISetting/Window/Music/MusicOff"));
    EXPECT_TRUE(Game().IsShown("UISetting/Window/Sound/SoundOff"));
    // Fetched anew, as the reference above was taken before the restart.
    EXPECT_EQ(engine::AudioController::Instance()->GetCategory("BGM")->Volume(), 0.0f);

    Game().Tap("UISetting/Window/Close");
    Game().RunFor(0.6);
    EXPECT_FALSE(Game().IsShown("UISetting"));
}

TEST_F(SettingsPanelTest, QuietWhenMinimisedIsOffUntilSwitchedOnAndIsStored) {
    StartInMain();
    OpenSettings();
    EXPECT_FALSE(Game().IsShown("UISetting/Window/QuietWhenMinimized/Switch/QuietOn"));
    // Asked of the class as well as the panel: the sprite and the setting behind it must agree.
    EXPECT_FALSE(game::UIQuietWhenMinimized::IsOn());
    Game().Tap("UISetting/Window/QuietWhenMinimized/Switch");
    EXPECT_TRUE(Game().IsShown("UISetting/Window/QuietWhenMinimized/Switch/QuietOn"));
    EXPECT_EQ(engine::Stores::Prefs().GetInt("quiet_when_minimized", -1), 1);
    // The picture is taken while the switch is on, so it has to come before the second tap.
    const std::filesystem::path shot = e2e::ScreenshotPath("settings_panel.png");
    Game().Screenshot(shot);
    ExpectPicture(shot);
    Game().Tap("UISetting/Window/QuietWhenMinimized/Switch");
    EXPECT_EQ(engine::Stores::Prefs().GetInt("quiet_when_minimized", -1), 0);
}

TEST_F(SettingsPanelTest, TheFrameRateSwitchesBetweenSixtyAndThirtyAndIsStored) {
    StartInMain();
    OpenSettings();
    // Both helpers look their object up on each call, so they read what the panel shows at that
    // moment.
    const auto label = [this] { return Game().Find("UISetting/Window/FrameRate/Label")->GetComponent<engine::Text>()->GetText(); };
    // True stands for 60 frames and false for 30.
    const auto on = [this] { return Game().Find("UISetting/Window/FrameRate/Switch")->GetComponent<engine::SpriteSwapper>()->State(); };
    EXPECT_EQ(label(), "초당 60프레임");
    EXPECT_TRUE(on());
    Game().Tap("UISetting/Window/FrameRate/Switch");
    EXPECT_EQ(engine::Stores::Prefs().GetInt("frame_rate", -1), 30);
    // The engine takes the new rate at once, without a restart.
    EXPECT_EQ(engine::Time::FrameRate(), 30) << "the window draws 30 frames a second from now on";
    EXPECT_EQ(label(), "초당 30프레임");
    EXPECT_FALSE(on());
    const std::filesystem::path shot = e2e::ScreenshotPath("settings_panel_frame_rate.png");
    Game().Screenshot(shot);
    ExpectPicture(shot);
    Game().Tap("UISetting/Window/FrameRate/Switch");
    EXPECT_EQ(engine::Stores::Prefs().GetInt("frame_rate", -1), 60);
    EXPECT_EQ(engine::Time::FrameRate(), 60);
    EXPECT_EQ(game::UIFrameRate::Stored(), 60);
}

TEST_F(SettingsPanelTest, TheCommunityButtonIsThereOnlyWithACommunityPage) {
    // A copy, not a reference, since the loop below replaces the installed settings.
    const game::AppSettings shipped = game::AppSettings::Instance();
    for (const char* page : {"", "https://example.org/community"}) {
        SCOPED_TRACE(page);
        game::AppSettings settings = shipped;
        settings.communityPageUrl = page;
        // Installed before the start, so the panel is built with this page in its settings.
        game::AppSettings::Install(settings);
        StartInMain();
        OpenSettings();
        // The button is expected exactly when the address is not empty: absent for "", present for
        // the other.
        EXPECT_EQ(Game().Find("UISetting/Window/Community") != nullptr, *page != '\0');
        EXPECT_TRUE(Game().IsShown("UISetting/Window/Exit"));
        // Ends this game before the next round starts one with other settings.
        session.reset();
    }
    // Puts the shipped settings back for the tests that follow.
    game::AppSettings::Install(shipped);
}

TEST_F(SettingsPanelTest, QuittingAsksFirst) {
    StartInMain();
    OpenSettings();
    Game().Tap("UISetting/Window/Exit");
    EXPECT_EQ(PopupText(), Local("Setting_Exit_GuideText"));
    Game().Tap("UICommonPopup/Window/No");
    EXPECT_FALSE(engine::Application::QuitRequested());
    // The refused question has to close before the button beneath it can be tapped again.
    Game().RunFor(0.6);
    Game().Tap("UISetting/Window/Exit");
    Game().Tap("UICommonPopup/Window/Yes");
    EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(SettingsPanelTest, ACouponIsRedeemedOnceEvenUnderADoublePressAndStaysUsedAfterARestart) {
    StartInMain();
    OpenSettings();
    const std::int64_t gems = Save().GemCount();

    Game().Tap("CouponField");
    // The blanks around the code are dropped before it is looked up, so this redeems like the bare
    // code.
    Game().Type(std::string("  ") + kEventCode + " ");
    Game().Tap("CouponUse");
    Game().RunFor(0.3);
    Game().Tap("UICommonPopup/Window/OK");
    // Stops 0.1 short of the delay; the 0.15 further down then ends 0.05 past it. The two checks
    // around that step enclose the moment the result appears.
    Game().RunFor(game::UISetting::kCouponResultDelay - 0.1);
    EXPECT_NE(PopupText(), Local("Coupon_Event01")) << "not while the entry popup is still closing";
    Game().RunFor(0.15);
    EXPECT_EQ(PopupText(), Local("Coupon_Event01"));
    EXPECT_EQ(Save().GemCount(), gems + 1250);
    DismissPopup();

    // Two quick presses of OK schedule two redemptions: one grants, the other finds it used.
    Redeem(kDailyCode, 2);
    // 240 once; if both scheduled redemptions had granted, it would be 480.
    EXPECT_EQ(Save().GemCount(), gems + 1250 + 240);
    // The used mark lives in the save, which is why a restart does not make a code fresh again.
    EXPECT_EQ(Save().GetTempData(game::eTempData::Coupon_Daily01), 1);

    Restart();
    EnterMain();
    OpenSettings();
    Redeem(kEventCode);
    EXPECT_EQ(PopupText(), Local("CommonPopup_Coupon_UsedInfoGuideText"));
    EXPECT_EQ(Save().GemCount(), gems + 1250 + 240);
}

TEST_F(SettingsPanelTest, AWrongOrBadCodeSaysSoAndGrantsNothing) {
    StartInMain();
    OpenSettings();
    const std::int64_t gems = Save().GemCount();
    // The event code in small letters, the daily code without its last character, blanks alone,
    // and a very long text. The first shows that case matters, the second that a part of a code is
    // not enough.
    for (const std::string& typed : {std::string("kvrgo"), std::string("d4ily0k"), std::string("   "),
                                     std::string(10000, 'x')}) {
        Redeem(typed);
        EXPECT_EQ(PopupText(), Local("CommonPopup_Coupon_InexistentInfo")) << typed.substr(0, 12);
        DismissPopup();
    }
    // An empty field too.
    game::UISetting::instance()->_inputField->SetText("");
    Game().Tap("CouponUse");
    Game().RunFor(0.3);
    Game().Tap("UICommonPopup/Window/OK");
    Game().RunFor(game::UISetting::kCouponResultDelay + 0.05);
    EXPECT_EQ(PopupText(), Local("CommonPopup_Coupon_InexistentInfo"));
    DismissPopup();
    // The field drops control characters as they are typed; text that holds them is no code either.
    game::UISetting::instance()->CheckPoupon(std::string("KV\x01RGO"));
    // Handed straight to the check, past the field and its own filtering.
    game::UISetting::instance()->CheckPoupon(std::string(10000, 'K'));
    Game().RunFor(game::UISetting::kCouponResultDelay + 0.05);
    EXPECT_EQ(PopupText(), Local("CommonPopup_Coupon_InexistentInfo"));
    // Compared once at the end, so it covers every attempt above.
    EXPECT_EQ(Save().GemCount(), gems);
    EXPECT_EQ(Save().GetTempData(game::eTempData::Coupon_Event01), 0);
}

TEST_F(SettingsPanelTest, ABrokenCouponListIsLoggedAndRedeemsNothing) {
    StartInMain();
    const std::int64_t gems = Save().GemCount();
    // The first list is cut off and no JSON at all; the second is well formed, but its entry lacks
    // the digest and the flag.
    for (const char* broken : {"{\"coupons\": [", "{\"coupons\": [{\"salt\": \"x\"}]}"}) {
        engine::TextAssets::Put(game::AppSettings::Instance().couponListPath, broken);
        // Cleared in each round, so the second list has to log an error of its own.
        log.Clear();
        OpenSettings();
        EXPECT_TRUE(log.HasFragment(engine::LogLevel::Error, "coupon list")) << broken;
        // A code that the intact list would accept, so the message is about the list and not about
        // the code.
        Redeem(kEventCode);
        EXPECT_EQ(PopupText(), Local("CommonPopup_Coupon_ListBroken"));
        DismissPopup();
        Game().Tap("UISetting/Window/Close"); // the list is read again when the panel opens
        Game().RunFor(0.6);
    }
    EXPECT_EQ(Save().GemCount(), gems);
    EXPECT_EQ(Save().GetTempData(game::eTempData::Coupon_Event01), 0);
}

class CloudSettingsTest : public SettingsPanelTest {
protected:
    // Needs a started game, since the cloud manager must exist. Signing in takes some time, so the
    // game is stepped until it is done; a player already signed in is left alone.
    void SignIn() {
        game::PlayCloudDataManager* cloud = game::PlayCloudDataManager::Instance();
        ASSERT_TRUE(cloud);
        if (!cloud->isAuthenticated()) cloud->Login();
        ASSERT_TRUE(Game().StepUntil([cloud] { return cloud->isAuthenticated(); }, 120));
    }
    // Ends with the result popup on the screen for the caller to read. If none came, ResultText
    // gives "<no result>" and the caller's check fails.
    void LoadFromThePanel() {
        Game().Tap("UISetting/Window/CloudLoad");
        EXPECT_EQ(PopupText(), Local("Load_CloudData_YesOrNo"));
        Game().RunFor(0.3); // the popup opens
        Game().Tap("UICommonPopup/Window/Yes");
        Game().StepUntil([this] { return Game().IsShown("UICommonPopup2"); }, 120);
    }
};

TEST_F(CloudSettingsTest, ASaveThenALoadBringsTheSavedProgressBackAndRestartsMain) {
    StartInMain();
    SignIn();
    OpenSettings();
    Save().AddGold(777);
    // Read after the 777 were added, so this is the amount that goes to the cloud.
    const std::int64_t gold = Save().GoldCount();
    Game().Tap("UISetting/Window/CloudSave");
    // Saving runs on over several frames; the gold added below must come after it has ended.
    ASSERT_TRUE(Game().StepUntil([] { return !game::PlayCloudDataManager::Instance()->isProcessing(); }, 120));

    Save().AddGold(5000);
    LoadFromThePanel();
    EXPECT_EQ(ResultText(), game::UISetting::kLoadComplete);
    // The loaded amount is in place before OK is tapped; the 5000 added since the save are gone.
    EXPECT_EQ(Save().GoldCount(), gold);
    Game().RunFor(0.3);
    Game().Tap("UICommonPopup2/Window/OK");
    // OK loads "Main" again, which takes a moment to be entered.
    Game().Frames(2);
    EXPECT_TRUE(GameSession::InScene(game::MainScene::kName));
    EXPECT_FALSE(Game().IsShown("UISetting")) << "a fresh Main";
    EXPECT_EQ(Save().GoldCount(), gold);
}

TEST_F(CloudSettingsTest, AFailingLoadIsShownAsAFailureAndChangesNothing) {
    StartInMain();
    OpenSettings();
    // Not signed in: the load cannot run.
    game::PlayCloudDataManager* cloud = game::PlayCloudDataManager::Instance();
    // This case has to come first, as signing in below ends the state it needs.
    ASSERT_FALSE(cloud->isAuthenticated()) << "the title screen's sign-in comes a second after it opens";
    LoadFromThePanel();
    EXPECT_EQ(ResultText(), Local("CommonPopup_CloudLoad_Fail"));
    DismissPopup("UICommonPopup2");
    SignIn();
    // Nothing saved yet.
    LoadFromThePanel();
    // Signed in but with no saved game is told apart from a failure, so this comes before anything
    // is sent to the cloud.
    EXPECT_EQ(ResultText(), game::UISetting::kNoData);
    DismissPopup("UICommonPopup2");

    // A damaged saved game is refused whole.
    cloud->SaveToCloud("12,not a number,");
    // The damaged text must have arrived before the load asks for it.
    ASSERT_TRUE(Game().StepUntil([cloud] { return !cloud->isProcessing(); }, 120));
    const std::int64_t gold = Save().GoldCount();
    const int stage = Save().Stage;
    LoadFromThePanel();
    EXPECT_EQ(ResultText(), Local("CommonPopup_CloudLoad_Fail"));
    // The text starts with a proper number, 12, yet none of it is applied: gold and stage both
    // stay.
    EXPECT_EQ(Save().GoldCount(), gold);
    EXPECT_EQ(Save().Stage, stage);
    EXPECT_TRUE(log.HasFragment(engine::LogLevel::Warning, "cloud load refused"));
}

} // namespace
} // namespace e2e
