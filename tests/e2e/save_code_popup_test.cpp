// The save code popup of the settings, as a player uses it: copy the code out, paste one in,
// see what it holds, say yes, and play on from it.
#include <string>

#include "engine/platform/clipboard.h"
#include "engine/store/save_backups.h"
#include "engine/store/save_store.h"
#include "game/ui/ui_common_popup.h"
#include "game/ui/ui_common_popup2.h"
#include "game/ui/ui_save_code_popup.h"
#include "tests/e2e/main_interface_fixture.h"

namespace e2e {
namespace {

// Plays the settings' save code popup through taps, with the clipboard as the way in and out for
// codes. CopyAStage25Code puts a known state on the clipboard and moves play on, and
// LoadFromClipboard pastes and loads it, which raises a question in UICommonPopup. Yes in that
// question starts the import, and its outcome is told in UICommonPopup2. FileSizeLimit plays a
// full disk, so that progress stays in memory and the tests can see whether the import would drop
// it.
class SaveCodePopupTest : public MainInterfaceTest {
protected:
    void OpenSaveCode() {
        Game().Tap("SettingButton");
        ASSERT_TRUE(Game().IsShown("UISetting"));
        Game().Tap("UISetting/Window/SaveCode");
        ASSERT_TRUE(Game().IsShown("UISaveCodePopup"));
    }
    std::string Asked() { return Game().IsShown("UICommonPopup") ? game::UICommonPopup::instance()->Info() : "<none>"; }
    std::string Told() { return Game().IsShown("UICommonPopup2") ? game::UICommonPopup2::instance()->Info() : "<none>"; }

    // The code of a player at stage 25 with 148137 gold on the clipboard; then play goes on to 5 gold.
    void CopyAStage25Code() {
        // The code is taken between the two states: it holds stage 25 and 148137 gold, while the
        // running game ends at stage 30 with 5 gold. Whichever pair a test reads later tells
        // whether the import ran.
        Save().Stage = 25;
        Save().SaveGold(148'137);
        engine::Clipboard::SetText(Save().GetSaveCode());
        Save().Stage = 30;
        Save().SaveGold(5);
    }
    // Stops at the question or the refusal. The 0.3 gives that popup time to open, and the caller
    // answers it.
    void LoadFromClipboard() {
        Game().Tap("UISaveCodePopup/Window/Paste");
        Game().Tap("UISaveCodePopup/Window/Load");
        Game().RunFor(0.3);
    }
    // Cuts hours and minutes out of the ISO text: in "2026-12-23T10:00:00" the clock starts at
    // index 11, giving "10:00". UnsavedSince must hold a value here, so the tests assert that
    // first.
    static std::string UnsavedClock() { return Save().UnsavedSince()->ToIsoString().substr(11, 5); }
};

TEST_F(SaveCodePopupTest, ACopiedCodePastedBackShowsWhatItHoldsAndLoadsOnYes) {
    StartInMain();
    Save().Stage = 25;
    Save().SaveGold(148'137);
    OpenSaveCode();
    game::UISaveCodePopup& popup = *game::UISaveCodePopup::instance();
    // Compared through ShownCode, since the text on the screen is broken into lines.
    EXPECT_EQ(popup.ShownCode(), Save().GetSaveCode());
    EXPECT_NE(Game().TextOf("UISaveCodePopup/Window/Code/Text").find('\n'), std::string::npos) << "shown in lines";
    Game().Tap("UISaveCodePopup/Window/Copy");
    EXPECT_EQ(engine::Clipboard::Text(), popup.ShownCode());
    EXPECT_EQ(Told(), Local("SaveCode_Copied"));
    // The popup needs time to open before its OK is tapped, and time to close before the popup
    // beneath it is tapped again.
    Game().RunFor(0.3);
    Game().Tap("UICommonPopup2/Window/OK");
    Game().RunFor(0.6);

    Save().SaveGold(5); // play goes on after the copy
    Save().Stage = 30;
    Game().Tap("UISaveCodePopup/Window/Paste");
    Game().Tap("UISaveCodePopup/Window/Load");
    Game().RunFor(0.3);
    EXPECT_NE(Asked().find("이름 하늘 · 스테이지 25 · 골드 148137"), std::string::npos) << Asked();
    EXPECT_EQ(Save().GoldCount(), 5) << "nothing changes before the yes";
    Game().Tap("UICommonPopup/Window/Yes");
    Game().RunFor(0.3);
    EXPECT_EQ(Told(), Local("SaveCode_Imported"));
    EXPECT_EQ(Save().GoldCount(), 148'137);
    EXPECT_EQ(Save().Stage, 25);
    EXPECT_EQ(engine::SaveBackups(engine::Stores::Folder()).List().size(), 2u) << "the start's backup and the import's";
    Game().Tap("UICommonPopup2/Window/OK");
    ASSERT_TRUE(Game().StepUntil([] { return GameSession::InScene(game::MainScene::kName); }, 10));
}

TEST_F(SaveCodePopupTest, APastedTextThatIsNoCodeIsRefusedSayingWhyAndNothingChanges) {
    StartInMain();
    OpenSaveCode();
    // The whole save as one text, so that a change to any value in it shows in the comparison at
    // the end.
    const std::string before = Save().GetCloudSaveData();
    engine::Clipboard::SetText("IMSAVE1.not-a-code");
    Game().Tap("UISaveCodePopup/Window/Paste");
    Game().Tap("UISaveCodePopup/Window/Load");
    Game().RunFor(0.3);
    // The refusal has two parts: the general sentence and, after it, the reason.
    EXPECT_NE(Told().find("이 코드는 불러올 수 없어요."), std::string::npos) << Told();
    EXPECT_NE(Told().find("damaged"), std::string::npos) << Told();
    EXPECT_FALSE(Game().IsShown("UICommonPopup")) << "nothing to ask";
    EXPECT_EQ(Save().GetCloudSaveData(), before);
}

// The backup made before an import holds what is stored; progress kept only in memory (a full
// disk) would be dropped, so it is saved first where it can be and the question says so where not.
TEST_F(SaveCodePopupTest, ProgressNotSavedIsSavedBeforeTheImportOrTheQuestionSaysItWouldBeLost) {
    StartInMain();
    CopyAStage25Code();
    OpenSaveCode();
    {
        // The limit ends with this block: saves inside it fail, and the second load below can
        // write again.
        engine::store_test::FileSizeLimit full(0);
        Save().SaveGold(777);
        ASSERT_TRUE(Save().UnsavedSince());
        LoadFromClipboard();
        EXPECT_NE(Asked().find("주의: " + UnsavedClock() + " 이후의 진행은 저장되지 않아"), std::string::npos) << Asked();
        EXPECT_NE(Asked().find("스테이지 25 · 골드 148137"), std::string::npos) << Asked();
        Game().Tap("UICommonPopup/Window/No");
        Game().RunFor(0.6);
    }
    // No keeps the progress that is still only in memory.
    EXPECT_EQ(Save().GoldCount(), 777);

    LoadFromClipboard(); // the disk has room again
    EXPECT_EQ(Asked().find("주의"), std::string::npos) << "saved first, nothing to lose: " << Asked();
    // Checked before Yes is tapped: the saving happens when the question is raised, not when it is
    // answered.
    EXPECT_FALSE(Save().UnsavedSince());
    Game().Tap("UICommonPopup/Window/Yes");
    Game().RunFor(0.3);
    ASSERT_EQ(Told(), Local("SaveCode_Imported"));
    EXPECT_EQ(Save().GoldCount(), 148'137);
    const auto newest = engine::SaveBackups(engine::Stores::Folder()).NewestIntact();
    ASSERT_TRUE(newest);
    // Reads the value from the backup file itself. The store held 5 gold before the disk was full,
    // so 777 here means the progress was saved before the backup was made.
    auto backedUp = engine::SaveStore::PeekFile(newest->file, engine::SaveStore::Identifier(game::SaveData::filename, "_goldCount"));
    ASSERT_TRUE(backedUp) << backedUp.Message();
    EXPECT_EQ(backedUp->value, 777) << "the progress the import replaced is in its backup";
}

TEST_F(SaveCodePopupTest, ProgressThatStopsBeingSavedWhileTheQuestionIsOpenIsNotDroppedUnasked) {
    StartInMain();
    CopyAStage25Code();
    OpenSaveCode();
    LoadFromClipboard();
    ASSERT_EQ(Asked().find("주의"), std::string::npos) << Asked();
    // Set after the question opened without a warning and kept to the end of the test, so Yes
    // meets a state the question did not know of.
    engine::store_test::FileSizeLimit full(0);
    Save().SaveGold(777);
    ASSERT_TRUE(Save().UnsavedSince());
    Game().Tap("UICommonPopup/Window/Yes");
    Game().RunFor(0.3);
    EXPECT_NE(Told().find(UnsavedClock() + " 이후의 진행을 저장하지 못했어요"), std::string::npos) << Told();
    EXPECT_EQ(Save().GoldCount(), 777) << "nothing loaded";
    // Stage 30 is where play had gone on to; 25 would mean that the code was loaded after all.
    EXPECT_EQ(Save().Stage, 30);
}

} // namespace
} // namespace e2e
