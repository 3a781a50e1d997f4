// The recovery offer through the executable: a scripted run meets the offer instead of the title
// screen when its save file is damaged; tapping Restore brings back the backup and the game goes
// on, tapping Quit leaves every file as it was.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/store/preferences.h"
#include "engine/store/save_store.h"
#include "game/save/save_data.h"
#include "tests/e2e/executable_fixture.h"
#include "tests/e2e/png_picture.h"

namespace e2e {
namespace {

// Runs the real program several times on one data folder and judges it by exit code, output, log
// and the files left behind. DamageAReturningPlayersSave first makes a backup through two ordinary
// starts and then overwrites the save file. The tests answer the offer with a scripted tap, and
// the fixed clock of each run decides the names of the backup and of the damaged file set aside.
class RecoveryExecutableTest : public ExecutableTest {
protected:
    static constexpr const char* kDamaged = "this was a save file\n";

    // A returning player named 하늘 whose 10:00 start backed up stage 25; then the save is damaged.
    void DamageAReturningPlayersSave() {
        // The first start creates the stores that the block below opens and fills.
        ASSERT_EQ(Run("", "--headless --seconds 1 --clock 2026-12-23T09:00:00").exitCode, 0);
        {
            // The block closes both stores before the next run opens the same files.
            auto store = engine::SaveStore::Open(data / "save.db");
            ASSERT_TRUE(store) << store.Message();
            ASSERT_TRUE(store.Value()->SaveInt(engine::SaveStore::Identifier(game::SaveData::filename, "Stage"), 25));
            auto prefs = engine::Preferences::Open(data / "prefs.db");
            ASSERT_TRUE(prefs) << prefs.Message();
            ASSERT_TRUE(prefs.Value()->SetString("MyName", "하늘"));
        }
        // This start makes the backup that holds stage 25, named save-20261223-100000.db after its
        // clock.
        ASSERT_EQ(Run("", "--headless --seconds 1 --clock 2026-12-23T10:00:00").exitCode, 0);
        // SQLite keeps recent writes in these side files, so they go too and nothing of the old
        // save is left beside the damaged text. Removing one that does not exist is no error.
        for (const char* suffix : {"-wal", "-shm"}) std::filesystem::remove(data.string() + "/save.db" + suffix);
        std::ofstream(data / "save.db", std::ios::trunc) << kDamaged;
    }
    // Gives -1 when the store does not open or holds no stage, which fails a check for at least
    // 25.
    std::int64_t StoredStage() {
        auto store = engine::SaveStore::Open(data / "save.db");
        EXPECT_TRUE(store) << store.Message();
        return store ? store.Value()->LoadInt(engine::SaveStore::Identifier(game::SaveData::filename, "Stage")).value_or(-1) : -1;
    }
    static std::string ContentOf(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(RecoveryExecutableTest, RestoreTappedInTheOfferBringsBackTheBackupsStageAndPlayGoesOn) {
    DamageAReturningPlayersSave();
    const std::filesystem::path offerShot = ScreenshotPath("executable_recovery_offer.png");
    // The picture is taken before the tap, while the offer is still on the screen. The taps after
    // it restore the backup and start the game from the title.
    const Outcome restored = RunScript("restore",
                                       "frames 3\nscreenshot " + offerShot.string() +
                                           "\ntap @UISaveRecovery/Window/Restore\nframes 3\ntap @GameStart\nwait 2\n",
                                       "2026-12-24T10:00:00");
    ASSERT_EQ(restored.exitCode, 0) << restored.output;
    ExpectPicture(offerShot);
    const std::string ran = Log();
    const std::size_t offer = ran.find("scene \"Recovery\"");
    ASSERT_NE(offer, std::string::npos) << ran;
    // Each search starts where the one before it matched, so the log must show the offer, the
    // restoring and "Main" in this order.
    const std::size_t back = ran.find("restored save-20261223-100000.db of 2026-12-23 10:00:00, at stage 25", offer);
    ASSERT_NE(back, std::string::npos) << ran;
    EXPECT_NE(ran.find("scene \"Main\"", back), std::string::npos) << ran;
    EXPECT_EQ(ContentOf(data / "save.damaged-20261224-100000.db"), kDamaged);
    // At least 25, since play went on for a while after the restoring.
    EXPECT_GE(StoredStage(), 25);
}

TEST_F(RecoveryExecutableTest, QuitTappedInTheOfferExitsOneAndLeavesTheFilesAsTheyWere) {
    DamageAReturningPlayersSave();
    const std::size_t backups = std::distance(std::filesystem::directory_iterator(data / "backups"), {});
    const Outcome declined = RunScript("quit", "frames 3\ntap @UISaveRecovery/Window/Quit\nframes 3\n", "2026-12-24T10:00:00");
    EXPECT_EQ(declined.exitCode, 1) << declined.output;
    EXPECT_EQ(ContentOf(data / "save.db"), kDamaged);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data / "backups"), {}), static_cast<std::ptrdiff_t>(backups));
    EXPECT_FALSE(std::filesystem::exists(data / "save.damaged-20261224-100000.db"));
    // Looks for the title screen only from the offer's scene onwards.
    EXPECT_EQ(Log().find("scene \"Logo\"", Log().find("scene \"Recovery\"")), std::string::npos) << "no game started";

    // The save is still damaged after Quit, so this run meets the same problem and points to the
    // command line option instead.
    const Outcome unattended = Run("", "--headless --seconds 1");
    EXPECT_EQ(unattended.exitCode, 1) << "headless without a script nobody can answer";
    EXPECT_NE(unattended.output.find("--restore-backup"), std::string::npos) << unattended.output;
}

} // namespace
} // namespace e2e
