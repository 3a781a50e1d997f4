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
#include "engine/store/stores.h"
#include "engine/store/text_assets.h"
#include "game/frame/app_settings.h"
#include "game/puzzle/grid_item_manager.h"
#include "game/save/save_data.h"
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

} // namespace
} // namespace e2e
