// The game executable itself, run as a child process: what a player starting it from a shell
// meets, and what it leaves in its data folder. The taps of its scripts are aimed with the
// logo scene's own layout, read from the scene data in this process.
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "engine/net/test_http_server.h"
#include "engine/render/screen.h"
#include "engine/store/preferences.h"
#include "engine/store/stores.h"
#include "engine/store/text_assets.h"
#include "game/frame/app_settings.h"
#include "game/puzzle/grid_item_manager.h"
#include "game/save/save_data.h"
#include "game/save/save_tag_reader.h"
#include "tests/e2e/e2e_fixture.h"
#include "tests/e2e/png_picture.h"
#include "tests/game/puzzle/zentile_scene_helpers.h"

namespace e2e {
namespace {

struct Outcome {
    int exitCode = -1;
    std::string output; // stdout and stderr
};

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

class ExecutableTest : public E2eTest {
protected:
    void SetUp() override {
        E2eTest::SetUp();
        MakeOfflineAssets();
    }

    // The shipped assets with the update check switched off, so no run asks the network.
    void MakeOfflineAssets() {
        const std::filesystem::path shipped = IDLEMERGE_ASSET_DIR;
        std::filesystem::create_directories(assets / "Settings");
        for (const auto& entry : std::filesystem::directory_iterator(shipped))
            if (entry.path().filename() != "Settings") std::filesystem::create_directory_symlink(entry.path(), assets / entry.path().filename());
        std::ofstream(assets / "Settings" / "app_settings.json") << R"({"isTestMode": true})";
    }

    Outcome Run(const std::string& environment, const std::string& arguments) {
        const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER IDLEMERGE_ASSETS=" + Quoted(assets) +
                                    " " + environment + " " + Quoted(IDLEMERGE_EXECUTABLE) + " --data-dir " +
                                    Quoted(data) + " " + arguments + " 2>&1";
        Outcome outcome;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return outcome;
        char buffer[4096];
        while (std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) outcome.output.append(buffer, read);
        const int status = ::pclose(pipe);
        outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return outcome;
    }
    // A headless scripted run with a fixed step, seed and clock.
    Outcome RunScript(const std::string& name, const std::string& script) {
        const std::filesystem::path file = folder / (name + ".txt");
        std::ofstream(file) << script;
        return Run("", "--headless --step 0.0166667 --seed 7 --clock 2026-12-23T09:00:00 --script " + Quoted(file));
    }

    // "tap X Y" on the middle of the named object of the scene in this process.
    std::string TapOn(std::string_view path) {
        const engine::GameObject* object = Game().Find(path);
        if (!object) {
            ADD_FAILURE() << path;
            return "";
        }
        const engine::Vec2 centre =
            engine::Screen::ToTarget(object->GetComponent<engine::RectTransform>()->ScreenRect().Center());
        return "tap " + std::to_string(static_cast<int>(centre.x)) + " " + std::to_string(static_cast<int>(centre.y)) + "\n";
    }

    std::string Log() const {
        std::ifstream in(data / "idlemerge.log");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path assets = folder / "assets";
    std::filesystem::path data = folder / "data";
};

TEST_F(ExecutableTest, WithoutADisplayTheWindowSuggestsHeadless) {
    const Outcome windowed = Run("", "--seconds 1");
    EXPECT_EQ(windowed.exitCode, 1);
    EXPECT_NE(windowed.output.find("no display"), std::string::npos) << windowed.output;
    EXPECT_NE(windowed.output.find("--headless"), std::string::npos) << windowed.output;

    const Outcome headless = Run("", "--headless --seconds 2");
    EXPECT_EQ(headless.exitCode, 0) << headless.output;
    EXPECT_NE(Log().find("scene \"Logo\""), std::string::npos) << "the logo scene comes first";
}

TEST_F(ExecutableTest, BadValuesExitTwoWithOneLine) {
    const std::filesystem::path badScript = folder / "bad.txt";
    std::ofstream(badScript) << "frames 1\nhop 3\n";
    struct Case { std::string arguments; std::string says; };
    const Case cases[] = {
        {"--data-dir --seconds 1", "--data-dir needs a value DIR, not the option \"--seconds\""},
        {"--headless --script " + Quoted(folder / "missing.txt"), (folder / "missing.txt").string() + ": cannot read"},
        {"--headless --script " + Quoted(badScript), badScript.string() + ": line 2: unknown command \"hop\""},
        {"--seed x", "--seed: \"x\" is not a whole number"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = Run("", c.arguments);
        EXPECT_EQ(outcome.exitCode, 2) << c.arguments << "\n" << outcome.output;
        EXPECT_NE(outcome.output.find(c.says), std::string::npos) << outcome.output;
        EXPECT_EQ(std::count(outcome.output.begin(), outcome.output.end(), '\n'), 1) << outcome.output;
        // The file is named once, not "a.txt: a.txt: ...".
        EXPECT_EQ(outcome.output.find(badScript.string() + ": " + badScript.string()), std::string::npos) << outcome.output;
    }

    const Outcome version = Run("", "--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output.rfind("idlemerge ", 0), 0u) << version.output;
}

TEST_F(ExecutableTest, FirstStartThroughTheNameEntryThenASecondStartStraightToMain) {
    // Aim the taps with the logo scene's layout.
    Start();
    Game().Frames(1);
    const std::string tapStart = TapOn("GameStart");
    const std::string tapField = TapOn("NameField");
    const std::string tapConfirm = TapOn("NameMaker/Window/Confirm");
    session.reset();

    const std::filesystem::path firstShot = ScreenshotPath("executable_first_start_main.png");
    const Outcome first = RunScript("first", "frames 3\n" + tapStart + "frames 2\n" + tapField + "type 하늘\n" + tapConfirm +
                                                 "frames 3\n" + "tap 360 640\n" + "wait 2\n" + "screenshot " +
                                                 firstShot.string() + "\n");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const std::string firstLog = Log();
    const std::size_t intro = firstLog.find("scene \"Intro\"");
    ASSERT_NE(intro, std::string::npos) << firstLog;
    EXPECT_NE(firstLog.find("scene \"Main\"", intro), std::string::npos) << firstLog;
    EXPECT_EQ(firstLog.find("[error]"), std::string::npos) << firstLog;
    ExpectPicture(firstShot);

    // What the first run left in its data folder.
    engine::Stores::Close();
    ASSERT_TRUE(engine::Stores::Open(data));
    EXPECT_EQ(engine::Stores::Prefs().GetString("MyName"), "하늘");
    EXPECT_EQ(engine::Stores::Save().LoadLong(engine::SaveStore::Identifier(game::SaveData::filename, "_gemCount")), 900);
    EXPECT_EQ(engine::Stores::Save().LoadLong(engine::SaveStore::Identifier(game::SaveData::filename, "_goldCount")), 10000);
    engine::Stores::Close();
    ASSERT_TRUE(engine::Stores::Open(folder.Path()));

    const std::filesystem::path secondShot = ScreenshotPath("executable_second_start_main.png");
    const Outcome second = RunScript("second", "frames 3\n" + tapStart + "frames 3\nscreenshot " + secondShot.string() + "\n");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    const std::string secondRun = Log().substr(firstLog.size());
    EXPECT_NE(secondRun.find("scene \"Main\""), std::string::npos) << secondRun;
    EXPECT_EQ(secondRun.find("scene \"Intro\""), std::string::npos) << "the stored name skips the story";
    ExpectPicture(secondShot);
}

TEST_F(ExecutableTest, TheLogosMergeGameIsThePuzzleWithAChainAPowerUpAndTheWayBack) {
    // Aim with the scenes in this process, played as the script will play them: same seed, clock
    // and frames, so the board the script meets is this one.
    engine::Random::Seed(7);
    Start();
    Game().Frames(3);
    const std::string tapMergeGame = TapOn("MergeGame");
    Game().Tap("MergeGame");
    Game().Frames(3);
    const std::string tapPlay = TapOn("Play");
    Game().Tap("Play");
    std::string drag = "drag";
    for (const engine::Vec2 point : game::Zentile::test::ScreenPath(game::Zentile::GridItemManager::Instance()->Grid().FindPossibleChain())) {
        const engine::Vec2 target = engine::Screen::ToTarget(point);
        drag += " " + std::to_string(static_cast<int>(target.x)) + " " + std::to_string(static_cast<int>(target.y));
    }
    const std::string tapDestroy = TapOn("Destroy");
    const std::string tapBack = TapOn("Back");
    const engine::Vec2 cell = engine::Screen::ToTarget(game::Zentile::test::ScreenOf({6, 0}));
    const std::string tapCell = "tap " + std::to_string(static_cast<int>(cell.x)) + " " + std::to_string(static_cast<int>(cell.y)) + "\n";
    session.reset();

    const std::filesystem::path merged = ScreenshotPath("executable_puzzle_merged.png");
    const std::filesystem::path logo = ScreenshotPath("executable_puzzle_back_at_logo.png");
    const Outcome run = RunScript("puzzle", "frames 3\n" + tapMergeGame + "frames 3\n" + tapPlay + drag + "\nwait 1\n" + tapDestroy +
                                                tapCell + "wait 1\nscreenshot " + merged.string() + "\n" + tapBack + "frames 3\nscreenshot " +
                                                logo.string() + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string runLog = Log();
    const std::size_t puzzle = runLog.find("scene \"MergeGame\"");
    ASSERT_NE(puzzle, std::string::npos) << runLog;
    EXPECT_NE(runLog.find("scene \"Logo\"", puzzle), std::string::npos) << "the way back leads to the logo\n" << runLog;
    EXPECT_EQ(runLog.find("[error]"), std::string::npos) << runLog;
    ExpectPicture(merged);
    ExpectPicture(logo);

    // The puzzle's own preferences: the chain scored, the destroy cost one of three energy.
    engine::Stores::Close();
    ASSERT_TRUE(engine::Stores::Open(data));
    EXPECT_GT(engine::Stores::Prefs().GetInt("MergeGame.HIGHSCORE"), 0);
    EXPECT_EQ(engine::Stores::Prefs().GetInt("VOLKA_POWERUPS"), 2);
    EXPECT_FALSE(engine::Stores::Prefs().HasKey("HIGHSCORE")) << "free play keeps its own best";
    engine::Stores::Close();
    ASSERT_TRUE(engine::Stores::Open(folder.Path()));
}

TEST_F(ExecutableTest, AHeadlessRunStopsCleanlyOnSigterm) {
    const std::filesystem::path script = folder / "long.txt";
    std::ofstream(script) << "frames 1000000000000\n"; // hours, even at the logo scene's pace
    // TERM after 5 seconds; a run that ignores it is killed 20 seconds later (exit 137).
    const Outcome stopped = Run("timeout --preserve-status -k 20 -s TERM 5",
                                "--headless --step 0.0166667 --script " + Quoted(script));
    EXPECT_EQ(stopped.exitCode, 128 + 15) << stopped.output;
    EXPECT_NE(Log().find("stopped by SIGTERM"), std::string::npos) << Log();
}

TEST_F(ExecutableTest, AWeaponTableWithAGapInItsLevelsStopsTheStartNamingTheLine) {
    // The shipped tables, the weapon table with its second level renumbered past the end.
    std::filesystem::remove(assets / "DataTable");
    std::filesystem::create_directories(assets / "DataTable");
    const std::filesystem::path shipped = std::filesystem::path(IDLEMERGE_ASSET_DIR) / "DataTable";
    for (const auto& entry : std::filesystem::directory_iterator(shipped))
        if (entry.path().filename() != "Weapon_Data_Tbl.txt")
            std::filesystem::create_symlink(entry.path(), assets / "DataTable" / entry.path().filename());
    std::ifstream in(shipped / "Weapon_Data_Tbl.txt");
    std::ofstream out(assets / "DataTable" / "Weapon_Data_Tbl.txt");
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (number == 3) line = "999" + line.substr(line.find(','));
        out << line << "\n";
    }
    out.close();

    const Outcome started = Run("", "--headless --seconds 2");
    EXPECT_EQ(started.exitCode, 1);
    EXPECT_NE(started.output.find("DataTable/Weapon_Data_Tbl: row 1 (line 3), column 0: level 999 is outside"),
              std::string::npos)
        << started.output;
}

TEST_F(ExecutableTest, ADamagedSaveIsRefusedNamingTheBackupAndRestoredWithItsStage) {
    const std::string clock = "--clock 2026-12-23T09:00:00";
    ASSERT_EQ(Run("", "--headless --seconds 1 " + clock).exitCode, 0); // a first start makes the save
    {
        auto store = engine::SaveStore::Open(data / "save.db");
        ASSERT_TRUE(store) << store.Message();
        ASSERT_TRUE(store.Value()->SaveInt(engine::SaveStore::Identifier(game::SaveData::filename, "Stage"), 25));
    }
    ASSERT_EQ(Run("", "--headless --seconds 1 " + clock).exitCode, 0); // its start backs it up
    ASSERT_FALSE(std::filesystem::is_empty(data / "backups"));

    for (const char* suffix : {"-wal", "-shm"}) std::filesystem::remove(data.string() + "/save.db" + suffix);
    std::ofstream(data / "save.db", std::ios::trunc) << "this was a save file\n";
    const Outcome refused = Run("", "--headless --seconds 1 --clock 2026-12-24T10:00:00");
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.output.find("not a SQLite database"), std::string::npos) << refused.output;
    EXPECT_NE(refused.output.find("save-20261223-090000.db of 2026-12-23 09:00:00, at stage 25"), std::string::npos)
        << refused.output;
    EXPECT_NE(refused.output.find("--restore-backup"), std::string::npos) << refused.output;

    const Outcome restored = Run("", "--headless --seconds 1 --restore-backup --clock 2026-12-24T10:00:00");
    EXPECT_EQ(restored.exitCode, 0) << restored.output;
    EXPECT_NE(restored.output.find("restored save-20261223-090000.db"), std::string::npos) << restored.output;
    std::ifstream aside(data / "save.damaged-20261224-100000.db");
    std::string kept;
    std::getline(aside, kept);
    EXPECT_EQ(kept, "this was a save file") << "the damaged file is kept";
    auto store = engine::SaveStore::Open(data / "save.db");
    ASSERT_TRUE(store) << store.Message();
    EXPECT_EQ(store.Value()->LoadInt(engine::SaveStore::Identifier(game::SaveData::filename, "Stage")), 25);
}

TEST_F(ExecutableTest, AMissingSaveBesideBackupsIsNotANewPlayer) {
    ASSERT_EQ(Run("", "--headless --seconds 1").exitCode, 0);
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(data.string() + "/save.db" + suffix);
    const Outcome refused = Run("", "--headless --seconds 1");
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.output.find("the save file is missing, but backups of it exist"), std::string::npos) << refused.output;
    EXPECT_FALSE(std::filesystem::exists(data / "save.db")) << "no new player made over the lost one";
}

// Every saved tag of a data folder's save file.
game::SaveState StoredIn(const std::filesystem::path& dataDir) {
    game::SaveState state;
    auto store = engine::SaveStore::Open(dataDir / "save.db");
    EXPECT_TRUE(store) << store.Message();
    if (!store) return state;
    game::SaveTagReader reader(*store.Value(), game::SaveData::filename);
    game::SaveState::Visit(state, game::SaveOrder::TotalSaveData, reader);
    EXPECT_TRUE(reader.Result()) << reader.Result().Message();
    return state;
}

TEST_F(ExecutableTest, ASaveExportedInOneDataFolderIsImportedIntoAFreshOneWithEveryTagEqual) {
    ASSERT_EQ(Run("", "--headless --seconds 1").exitCode, 0);
    {
        auto store = engine::SaveStore::Open(data / "save.db");
        ASSERT_TRUE(store) << store.Message();
        const auto id = [](std::string_view tag) { return engine::SaveStore::Identifier(game::SaveData::filename, tag); };
        ASSERT_TRUE(store.Value()->SaveInt(id("Stage"), 25));
        ASSERT_TRUE(store.Value()->SaveLong(id("_goldCount"), 148'137));
        ASSERT_TRUE(store.Value()->SaveInt(id("ListTemp300"), -4));
        ASSERT_TRUE(store.Value()->SaveInt(id("Wizard01"), 2));
    }
    const std::filesystem::path codeFile = folder / "code.txt";
    const Outcome exported = Run("", "--export-save " + Quoted(codeFile));
    ASSERT_EQ(exported.exitCode, 0) << exported.output;
    EXPECT_NE(exported.output.find("stage 25, gold 148137"), std::string::npos) << exported.output;

    const std::filesystem::path fresh = folder / "fresh";
    const auto runIn = [&](const std::filesystem::path& dir, const std::string& arguments) {
        return Run("", "--data-dir " + Quoted(dir) + " " + arguments);
    };
    ASSERT_EQ(runIn(fresh, "--headless --seconds 1").exitCode, 0);
    std::ofstream(folder / "no.txt") << "n\n";
    const Outcome declined = runIn(fresh, "--import-save " + Quoted(codeFile) + " < " + Quoted(folder / "no.txt"));
    EXPECT_EQ(declined.exitCode, 4) << declined.output;
    EXPECT_NE(declined.output.find("The code holds name \"\", stage 25, gold 148137"), std::string::npos) << declined.output;
    EXPECT_NE(declined.output.find("It replaces name \"\", stage 1, gold 10000"), std::string::npos) << declined.output;
    EXPECT_EQ(StoredIn(fresh).Stage, 1) << "no changes without a yes";

    std::ofstream(folder / "yes.txt") << "y\n";
    const Outcome imported = runIn(fresh, "--import-save " + Quoted(codeFile) + " < " + Quoted(folder / "yes.txt"));
    EXPECT_EQ(imported.exitCode, 0) << imported.output;
    EXPECT_EQ(StoredIn(fresh), StoredIn(data)) << "every tag equal";
    EXPECT_EQ(StoredIn(fresh).GoldCount(), 148'137);

    std::ofstream(folder / "bad.txt") << "IMSAVE1.AAAA\n";
    const Outcome refused = runIn(fresh, "--import-save " + Quoted(folder / "bad.txt") + " < " + Quoted(folder / "yes.txt"));
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.output.find("nothing changed"), std::string::npos) << refused.output;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Two runs of the same script with the same step, seed and clock leave the same bytes: the
// log and every screenshot. With the store-page check on, the server answers at once in one
// run and late in the other; the reply still lands at the same frame.
TEST_F(ExecutableTest, ReplaysAreByteIdenticalWithAndWithoutTheStorePageCheck) {
    ::setenv("no_proxy", "127.0.0.1", 1);
    Start();
    Game().Frames(1);
    const std::string tapStart = TapOn("GameStart");
    const std::string tapField = TapOn("NameField");
    const std::string tapConfirm = TapOn("NameMaker/Window/Confirm");
    session.reset();

    int delayMs = 0;
    engine::test::TestHttpServer store([&delayMs](const std::string&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        return engine::test::TestHttpServer::Response(200, "<html>KVR_9.9.9</html>");
    });
    ASSERT_NE(store.Port(), 0);

    struct Replay { std::string log; std::string early; std::string late; };
    const auto replay = [&](const std::string& run, const std::string& extra) {
        const std::filesystem::path runFolder = folder / run;
        std::filesystem::create_directories(runFolder);
        data = runFolder / "data";
        // The reply is due 30 frames after the logo scene asks; the first picture comes after it.
        const std::string script = "frames 40\nscreenshot " + (runFolder / "early.png").string() + "\n" + tapStart + "frames 2\n" + tapField + "type 하늘\n" + tapConfirm +
                                   "frames 3\ntap 360 640\nwait 2\nscreenshot " + (runFolder / "late.png").string() + "\n";
        std::ofstream(runFolder / "script.txt") << script;
        const Outcome outcome = Run("", "--headless --step 0.0166667 --seed 7 --clock 2026-12-23T09:00:00 " + extra +
                                            " --script " + Quoted(runFolder / "script.txt"));
        EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
        std::string text = Log();
        for (std::size_t at; (at = text.find(runFolder.string())) != std::string::npos;)
            text.replace(at, runFolder.string().size(), "RUN");
        return Replay{text, ReadFile(runFolder / "early.png"), ReadFile(runFolder / "late.png")};
    };
    const auto expectSame = [](const Replay& a, const Replay& b) {
        EXPECT_EQ(a.log, b.log);
        EXPECT_FALSE(a.early.empty());
        EXPECT_TRUE(a.early == b.early) << "first screenshot differs";
        EXPECT_TRUE(a.late == b.late) << "second screenshot differs";
    };

    // Offline assets of the fixture: no check.
    const Replay offline = replay("offline1", "");
    expectSame(offline, replay("offline2", ""));

    // A store page with a newer version, asked for by a scripted run.
    std::ofstream(assets / "Settings" / "app_settings.json", std::ios::trunc)
        << R"({"storePageUrl": ")" << store.Url("/store") << R"("})";
    const Replay quick = replay("online1", "--version-check");
    delayMs = 400;
    const Replay slow = replay("online2", "--version-check");
    expectSame(quick, slow);
    EXPECT_EQ(store.Requests().size(), 2u);
    EXPECT_NE(quick.log.find("false : KVR_9.9.9 : KVR_1.0.0"), std::string::npos) << quick.log;
    EXPECT_FALSE(quick.early == offline.early) << "the update offer is on the first picture";

    // Without --version-check a scripted run does not ask.
    replay("unasked", "");
    EXPECT_EQ(store.Requests().size(), 2u);
}

// A returning player plays a minute on a disk that takes no more bytes: the run plays on,
// says what was not saved and exits 3; with room again the same minute is saved.
TEST_F(ExecutableTest, AHeadlessRunThatCannotSavePlaysOnSaysSoAndExitsThree) {
    Start();
    Game().Frames(1);
    const std::string tapStart = TapOn("GameStart");
    session.reset();
    ASSERT_EQ(Run("", "--headless --seconds 1").exitCode, 0); // a first start makes the save
    const auto storedGold = [&] {
        auto store = engine::SaveStore::Open(data / "save.db");
        EXPECT_TRUE(store) << store.Message();
        return store ? store.Value()->LoadLong(engine::SaveStore::Identifier(game::SaveData::filename, "_goldCount")).value_or(-1)
                     : -1;
    };
    {
        auto prefs = engine::Preferences::Open(data / "prefs.db");
        ASSERT_TRUE(prefs) << prefs.Message();
        ASSERT_TRUE(prefs.Value()->SetString("MyName", "하늘"));
    }
    const std::int64_t before = storedGold();
    const std::filesystem::path script = folder / "minute.txt";
    std::ofstream(script) << "frames 3\n" << tapStart << "wait 60\n";
    const std::string play = "--headless --step 0.0166667 --seed 7 --clock 2026-12-23T09:00:00 --script " + Quoted(script);

    const Outcome full = Run("prlimit --fsize=0", play);
    EXPECT_EQ(full.exitCode, 3) << full.output;
    EXPECT_NE(full.output.find("progress since 2026-12-23T09:00:"), std::string::npos) << full.output;
    // A file-size limit reads as a write error, not as a full disk (SQLite sees EFBIG, not ENOSPC).
    EXPECT_NE(full.output.find("could not be saved: the save file cannot be written"), std::string::npos) << full.output;
    EXPECT_LT(std::count(full.output.begin(), full.output.end(), '\n'), 40) << "failures are not logged again and again";
    EXPECT_EQ(storedGold(), before) << "nothing reached the file";

    const Outcome room = Run("", play);
    EXPECT_EQ(room.exitCode, 0) << room.output;
    EXPECT_GT(storedGold(), before) << "the same minute, saved";
}

} // namespace
} // namespace e2e
