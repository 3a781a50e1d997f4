// The offer a player meets when the save file cannot be used: what is wrong, the newest backup
// that passes the integrity check with its date and stage, and what Restore and Quit do.
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/core/application.h"
#include "engine/core/scene_manager.h"
#include "engine/store/save_backups.h"
#include "game/save/save_recovery.h"
#include "game/scenes/recovery_scene.h"
#include "game/scenes/logo_scene.h"
#include "tests/e2e/main_interface_fixture.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// Plays a game that makes two backups, loses its save file in some way and then shows the recovery
// offer as a start of the program would. PlayAndBackUp, Damage and Offer have to run in that
// order, because the files are changed only while the stores are closed and Offer expects their
// opening to fail. The tests read the texts of the offer, tap Restore or Quit, and compare the
// files on disk byte for byte through ContentOf and FilesIn.
std::string ContentOf(const fs::path& file) {
    // A file that cannot be opened reads as empty text.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file of the folder (names relative to it) with its content.
std::map<std::string, std::string> FilesIn(const fs::path& folder) {
    // Folders themselves are left out, but files in them are listed with their path, such as
    // "backups/save-20261223-100000.db".
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).string()] = ContentOf(entry.path());
    return files;
}

class SaveRecoveryTest : public MainInterfaceTest {
protected:
    static constexpr const char* kDamaged = "this was a save file\n";

    void TearDown() override {
        // The quit request is not tied to a session, so one made by a test would otherwise still
        // stand in the next.
        engine::Application::ResetQuit();
        MainInterfaceTest::TearDown();
    }

    // A returning player whose starts the game backed up: at stage 1 at 09:00, at stage 25 at
    // 10:00. Then the game ends and the stores close.
    void PlayAndBackUp() {
        StartInMain();
        // Set to 24 and stepped on, so that stage 25 is reached through the game's own way of
        // advancing.
        Save().Stage = 24;
        Save().NextStage();
        // The clock moves before the restart, because the second start dates its backup by it.
        engine::Clock::SetFixed(*engine::DateTime::Parse("2026-12-23T10:00:00"));
        Restart();
        Game().Frames(30);
        End();
        // The stores let go of their files before a test damages or removes them.
        engine::Stores::Close();
        ASSERT_EQ(engine::SaveBackups(folder.Path()).List().size(), 2u);
    }
    void Damage() {
        // Without SQLite's side files the damaged text is all that a later opening finds.
        for (const char* suffix : {"-wal", "-shm"}) fs::remove(folder.Path() / ("save.db" + std::string(suffix)));
        std::ofstream(folder.Path() / "save.db", std::ios::trunc) << kDamaged;
    }
    // What the executable does when the store refuses the save file in a window.
    void Offer() {
        // The message of this failure is kept, as Examine takes it for the offer.
        const engine::Status opened = engine::Stores::Open(folder.Path());
        ASSERT_FALSE(opened);
        ASSERT_TRUE(engine::Stores::SaveFileRefused());
        ASSERT_TRUE(game::GameDataManager::Create());
        // A day later than the last backup, which keeps the name of the set aside file,
        // save.damaged-20261224-100000.db, apart from the backups' dates.
        engine::Clock::SetFixed(*engine::DateTime::Parse("2026-12-24T10:00:00"));
        game::SaveRecovery::Offer offer = game::SaveRecovery::Examine(folder.Path(), opened.Message());
        // The offer is captured by copy, so the session does not depend on this function's local.
        // The inner function is the way on into the game after a restoring.
        session = std::make_unique<GameSession>([offer] {
            game::RecoveryScene::Show(offer, [] {
                engine::SceneManager::LoadScene(game::kFirstScene);
                return engine::Status::Ok();
            });
        });
        Game().Frames(2);
        ASSERT_TRUE(GameSession::InScene(game::RecoveryScene::kName));
    }
    std::string Shown(const char* part) { return Game().TextOf(std::string("UISaveRecovery/Window/") + part); }
};

TEST_F(SaveRecoveryTest, ADamagedSaveIsExplainedAndRestoredFromTheNewestIntactBackupThenPlayGoesOn) {
    PlayAndBackUp();
    // A newer backup that is itself damaged is passed over.
    std::ofstream(folder.Path() / "backups" / "save-20261223-110000.db") << "torn";
    Damage();
    Offer();

    EXPECT_EQ(Shown("Problem"), Local("Recovery_Damaged"));
    EXPECT_NE(Shown("Detail").find("not a SQLite database"), std::string::npos) << Shown("Detail");
    // The torn backup is dated 11:00, so 10:00 here shows that the choice went by integrity and
    // not by date alone.
    EXPECT_NE(Shown("Question").find("2026-12-23 10:00"), std::string::npos) << Shown("Question");
    EXPECT_NE(Shown("Question").find("스테이지 25"), std::string::npos) << Shown("Question");
    EXPECT_TRUE(Game().IsShown("UISaveRecovery/Window/Restore"));

    Game().Tap("UISaveRecovery/Window/Restore");
    ASSERT_TRUE(Game().StepUntil([] { return GameSession::InScene(game::LogoScene::kName); }, 5));
    EXPECT_TRUE(engine::Stores::IsOpen());
    EXPECT_EQ(ContentOf(folder.Path() / "save.damaged-20261224-100000.db"), kDamaged) << "the damaged file is kept";
    EnterMain();
    EXPECT_EQ(Save().Stage, 25) << "the stage of the restored backup";
    EXPECT_GE(Save().GoldCount(), 10'000);
}

TEST_F(SaveRecoveryTest, QuitLeavesEveryFileAsItWasAndStartsNoGame) {
    PlayAndBackUp();
    Damage();
    // Taken before the offer is shown, so that examining the folder is covered as well as
    // quitting.
    const std::map<std::string, std::string> before = FilesIn(folder.Path());
    Offer();
    Game().Tap("UISaveRecovery/Window/Quit");
    EXPECT_TRUE(engine::Application::QuitRequested());
    // Some frames for a scene change to happen in, if Quit had started one.
    Game().Frames(3);
    EXPECT_TRUE(GameSession::InScene(game::RecoveryScene::kName));
    EXPECT_FALSE(engine::Stores::IsOpen());
    std::map<std::string, std::string> after = FilesIn(folder.Path());
    // The log may grow while the offer runs, so it is left out on both sides.
    after.erase("idlemerge.log");
    std::map<std::string, std::string> expected = before;
    expected.erase("idlemerge.log");
    EXPECT_EQ(after, expected);
}

// What the offer says for each way a save file can be lost, and whether Restore is offered.
TEST_F(SaveRecoveryTest, TheOfferNamesTheProblemAndHidesRestoreWithoutAnIntactBackup) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas capture nothing and get the folder as a
        // parameter.
        void (*lose)(const fs::path& data);
        const char* problemKey;
        bool restoreOffered;
    };
    // A missing file and an empty one are both told as lost, while one with unusable content is
    // told as damaged.
    const Case cases[] = {
        {"deleted", [](const fs::path& data) { fs::remove(data / "save.db"); }, "Recovery_Lost", true},
        {"emptied", [](const fs::path& data) { std::ofstream(data / "save.db", std::ios::trunc); }, "Recovery_Lost", true},
        {"damaged, every backup too",
         [](const fs::path& data) {
             std::ofstream(data / "save.db", std::ios::trunc) << kDamaged;
             for (const auto& backup : fs::directory_iterator(data / "backups"))
                 std::ofstream(backup.path(), std::ios::trunc) << "torn";
         },
         "Recovery_Damaged", false},
    };
    PlayAndBackUp();
    // One played state serves all cases, so the game is not played again for each.
    const std::map<std::string, std::string> played = FilesIn(folder.Path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes what the case before did to the save and the backups; in binary, so the bytes
        // come back exactly.
        for (const auto& [name, content] : played) std::ofstream(folder.Path() / name, std::ios::binary | std::ios::trunc) << content;
        // The snapshot may hold side files too, so they are removed after the writing back.
        for (const char* suffix : {"-wal", "-shm"}) fs::remove(folder.Path() / ("save.db" + std::string(suffix)));
        c.lose(folder.Path());
        Offer();
        EXPECT_EQ(Shown("Problem"), Local(c.problemKey));
        EXPECT_EQ(Game().IsShown("UISaveRecovery/Window/Restore"), c.restoreOffered);
        if (c.restoreOffered) EXPECT_NE(Shown("Question").find("스테이지 25"), std::string::npos) << Shown("Question");
        else EXPECT_EQ(Shown("Question"), Local("Recovery_NoBackup"));
        // Ends this case's session before the next one changes the files and makes its own offer.
        End();
    }
}

} // namespace
} // namespace e2e
