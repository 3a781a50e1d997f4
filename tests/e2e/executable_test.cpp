// The game executable itself, run as a child process: what a player starting it from a shell
// meets, and what it leaves in its data folder. The taps of its scripts are aimed with the
// logo scene's own layout, read from the scene data in this process.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/core/digest.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/net/test_http_server.h"
#include "engine/render/screen.h"
#include "engine/store/preferences.h"
#include "engine/store/stores.h"
#include "engine/store/text_assets.h"
#include "game/frame/app_settings.h"
#include "game/battle/boss_stage_rules.h"
#include "game/data/game_data_manager.h"
#include "game/puzzle/grid_item_manager.h"
#include "game/scenes/game_scenes.h"
#include "game/scenes/zentile_scene.h"
#include "game/save/save_data.h"
#include "game/save/save_tag_reader.h"
#include "game/save/stored_times.h"
#include "game/scenes/main_boss_scene.h"
#include "tests/e2e/executable_fixture.h"
#include "tests/e2e/png_picture.h"
#include "tests/game/puzzle/zentile_scene_helpers.h"

namespace e2e {
namespace {

// Run() unsets DISPLAY, WAYLAND_DISPLAY and SDL_VIDEODRIVER for the child, so the result is the
// same on a desktop as on a build machine. It also joins stderr to stdout, so both phrases are
// found whichever stream carries them.
TEST_F(ExecutableTest, WithoutADisplayTheWindowSuggestsHeadless) {
    const Outcome windowed = Run("", "--seconds 1");
    EXPECT_EQ(windowed.exitCode, 1);
    EXPECT_NE(windowed.output.find("no display"), std::string::npos) << windowed.output;
    EXPECT_NE(windowed.output.find("--headless"), std::string::npos) << windowed.output;

    // The headless run uses the same data folder as the refused one. Log() reads idlemerge.log
    // from there, so the log has to be checked apart from the output.
    const Outcome headless = Run("", "--headless --seconds 2");
    EXPECT_EQ(headless.exitCode, 0) << headless.output;
    EXPECT_NE(Log().find("scene \"Logo\""), std::string::npos) << "the logo scene comes first";
}

// Exit code 2 stands for a bad value on the command line or in a script. The start-up refusals
// tested further down (no display, a broken table, a damaged or missing save) exit 1 instead, so a
// shell script can tell the two apart.
TEST_F(ExecutableTest, BadValuesExitTwoWithOneLine) {
    const std::filesystem::path badScript = folder / "bad.txt";
    std::ofstream(badScript) << "frames 1\nhop 3\n";
    struct Case { std::string arguments; std::string says; };
    // Run() puts its own --data-dir in front of these arguments. In the first case the option
    // therefore appears twice, and the second one is followed by another option where its value
    // should be.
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
        // Run() collects both streams, so one newline in total means nothing else was printed: no
        // usage text, no log lines and no second message.
        EXPECT_EQ(std::count(outcome.output.begin(), outcome.output.end(), '\n'), 1) << outcome.output;
        // The file is named once, not "a.txt: a.txt: ...".
        EXPECT_EQ(outcome.output.find(badScript.string() + ": " + badScript.string()), std::string::npos) << outcome.output;
    }

    // Scenes are known once the game has registered them, after start-up.
    const Outcome unknownScene = Run("", "--headless --start-scene Nowhere");
    EXPECT_EQ(unknownScene.exitCode, 2) << unknownScene.output;
    // The message is looked for anywhere in the output, with its own newline, and the lines are
    // not counted as they are above: by this point the game has started up and may have printed
    // other lines first.
    EXPECT_NE(unknownScene.output.find("idlemerge: --start-scene: no scene \"Nowhere\"\n"), std::string::npos)
        << unknownScene.output;

    const Outcome version = Run("", "--version");
    EXPECT_EQ(version.exitCode, 0);
    // rfind with position 0 can match at the very start and nowhere else, so this is a "starts
    // with" test that leaves the version itself open.
    EXPECT_EQ(version.output.rfind("idlemerge ", 0), 0u) << version.output;
}

// Both runs share one data folder, and that is the point of the test: the name stored by the first
// run is what sends the second from the logo to "Main".
TEST_F(ExecutableTest, FirstStartThroughTheNameEntryThenASecondStartStraightToMain) {
    // Aim the taps with the logo scene's layout.
    Start();
    // The session in this process works on the stores in the scratch folder itself, while the
    // child gets the "data" folder below it. Nothing done here to find positions reaches the
    // child's save.
    Game().Frames(1);
    const std::string tapStart = TapOn("GameStart");
    const std::string tapField = TapOn("NameField");
    const std::string tapConfirm = TapOn("NameMaker/Window/Confirm");
    // The tap lines are plain strings by now and outlive the session. It is ended before the child
    // runs because its one purpose was to supply positions.
    session.reset();

    const std::filesystem::path firstShot = ScreenshotPath("executable_first_start_main.png");
    // TapOn() ends its line with a newline, so the pieces join into a script without separators.
    // The tap at 360 640 is the one position not read from a layout; it follows the confirmed
    // name, where the log is expected to show the story scene.
    const Outcome first = RunScript("first", "frames 3\n" + tapStart + "frames 2\n" + tapField + "type 하늘\n" + tapConfirm +
                                                 "frames 3\n" + "tap 360 640\n" + "wait 2\n" + "screenshot " +
                                                 firstShot.string() + "\n");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    // This copy of the log is used twice: for the checks just below, and for its length, which
    // later marks where the second run's lines begin.
    const std::string firstLog = Log();
    const std::size_t intro = firstLog.find("scene \"Intro\"");
    ASSERT_NE(intro, std::string::npos) << firstLog;
    // The search starts at the "Intro" line, so it proves the order and not just that both scenes
    // were loaded.
    EXPECT_NE(firstLog.find("scene \"Main\"", intro), std::string::npos) << firstLog;
    EXPECT_EQ(firstLog.find("[error]"), std::string::npos) << firstLog;
    ExpectPicture(firstShot);

    // What the first run left in its data folder.
    engine::Stores::Close();
    // Stores is one set for the whole process, so the fixture's set is closed, the child's is
    // opened for reading, and the fixture's is put back afterwards. The child has ended by now,
    // because Run() waits for it in pclose.
    ASSERT_TRUE(engine::Stores::Open(data));
    EXPECT_EQ(engine::Stores::Prefs().GetString("MyName"), "하늘");
    // A new player's 900 gems and 10000 gold. Other tests here build on these amounts, so a change
    // to the starting purse has to be carried to them too. A missing tag loads as an empty
    // optional, which equals no number and fails the check.
    EXPECT_EQ(engine::Stores::Save().LoadLong(engine::SaveStore::Identifier(game::SaveData::filename, "_gemCount")), 900);
    EXPECT_EQ(engine::Stores::Save().LoadLong(engine::SaveStore::Identifier(game::SaveData::filename, "_goldCount")), 10000);
    engine::Stores::Close();
    ASSERT_TRUE(engine::Stores::Open(folder.Path()));

    const std::filesystem::path secondShot = ScreenshotPath("executable_second_start_main.png");
    // This script has no taps for the name field. If the name entry came up again, nothing would
    // answer it and "Main" would not be reached.
    const Outcome second = RunScript("second", "frames 3\n" + tapStart + "frames 3\nscreenshot " + secondShot.string() + "\n");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    // The second run appends to the same log, so cutting off the first run's length leaves the new
    // lines. This needs the log to be kept between runs: with a shorter file, substr would throw.
    const std::string secondRun = Log().substr(firstLog.size());
    EXPECT_NE(secondRun.find("scene \"Main\""), std::string::npos) << secondRun;
    EXPECT_EQ(secondRun.find("scene \"Intro\""), std::string::npos) << "the stored name skips the story";
    ExpectPicture(secondShot);
}

// The main interface played through the executable with scripts that name what they tap: a new
// player started straight in "Main" reads the weapon tutorial to its end; then, past every
// content lock, every bottom menu in turn, the settings through the back key with a coupon
// redeemed, the work room and a letter. Each step leaves a screenshot.
TEST_F(ExecutableTest, TheMainInterfaceThroughScriptsThatNameTheirTaps) {
    constexpr const char* kCode = "E2EGO";
    const std::string salt = "e2e-salt";
    // The coupon file holds a digest of the salt followed by the code, not the code itself, so the
    // order of the two in salt + kCode matters. Settings is a real folder in the offline assets
    // while its neighbours are links, so this file does not land among the shipped assets.
    std::ofstream(assets / "Settings" / "coupons.json")
        << R"({"coupons": [{"salt": ")" << salt << R"(", "sha256": ")" << engine::Digest::Sha256Hex(salt + kCode)
        << R"(", "flag": "Coupon_Event01"}]})";
    const auto shot = [](const char* name) { return ScreenshotPath(std::string("ui_") + name + ".png"); };
    // Like RunScript(), with the same step, seed and clock, but started in "Main". The taps use @
    // names that the executable resolves itself, so this test needs no session in this process to
    // aim them.
    const auto run = [this](const std::string& name, const std::string& script) {
        const std::filesystem::path file = folder / (name + ".txt");
        std::ofstream(file) << script;
        return Run("", "--headless --step 0.0166667 --seed 7 --clock 2026-12-23T09:00:00 --start-scene Main --script " +
                           Quoted(file));
    };

    std::string tutorial = "wait 1\nscreenshot " + shot("tutorial_first_line").string() + "\n";
    // Eight taps, then after the "last line" picture a ninth that closes the dialog. If the
    // tutorial changes length, this count must follow, or the pictures show other lines and the
    // "Weapon" preference checked below may not be set.
    for (int line = 0; line < 8; ++line) tutorial += "tap @PlayerDialog\nframes 2\n";
    tutorial += "wait 2\nscreenshot " + shot("tutorial_last_line").string() + "\ntap @PlayerDialog\nwait 0.5\n" +
                "screenshot " + shot("tutorial_read").string() + "\n";
    const Outcome first = run("tutorial", tutorial);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(Log().find("starting in scene Main"), std::string::npos);
    EXPECT_EQ(Log().find("scene \"Logo\""), std::string::npos) << "straight to Main";

    // The player is far on, and has seen the other menus' tutorials.
    engine::Stores::Close();
    ASSERT_TRUE(engine::Stores::Open(data));
    // The game wrote this preference itself while the first run was played. Unlike the three set
    // by hand below, it tests that reading to the end is remembered.
    EXPECT_EQ(engine::Stores::Prefs().GetInt("Weapon"), 1) << "the weapon tutorial was read";
    const std::string stage = engine::SaveStore::Identifier(game::SaveData::filename, "Stage");
    const std::string gems = engine::SaveStore::Identifier(game::SaveData::filename, "_gemCount");
    // An ASSERT, because the next line overwrites the stage: without a save made by the first run,
    // the tour would be played on a record the game had not created.
    ASSERT_EQ(engine::Stores::Save().LoadInt(stage), 1) << "a new player was made";
    ASSERT_TRUE(engine::Stores::Save().SaveInt(stage, 70));
    for (const char* menu : {"Enchant", "MyRoom", "Mercenary"}) ASSERT_TRUE(engine::Stores::Prefs().SetInt(menu, 1));
    // The gems are read, not assumed, so the check after the tour measures what the tour added,
    // whatever the tutorial run may have left.
    const std::int64_t gemsBefore = engine::Stores::Save().LoadLong(gems).value_or(-1);
    engine::Stores::Close();
    ASSERT_TRUE(engine::Stores::Open(folder.Path()));

    std::string tour = "wait 1\n";
    for (const char* menu : {"Enchant", "MyRoom", "Mercenary", "Shop", "Weapon"})
        tour += std::string("tap @Tab_") + menu + "\nwait 0.5\nscreenshot " + shot((std::string("menu_") + menu).c_str()).string() + "\n";
    // The two OK taps on the same popup do different things: the first answers the question about
    // the coupon, the second closes the message that it was redeemed. The settings window has to
    // be closed as well before the buttons of "Main" can be tapped.
    tour += "back\nwait 0.5\nscreenshot " + shot("settings").string() + "\n" +
            "tap @CouponField\ntype " + kCode + "\ntap @CouponUse\nwait 0.4\n" +
            "screenshot " + shot("coupon_question").string() + "\n" +
            "tap @UICommonPopup/Window/OK\nwait 1\nscreenshot " + shot("coupon_redeemed").string() + "\n" +
            "tap @UICommonPopup/Window/OK\nwait 0.6\ntap @UISetting/Window/Close\nwait 0.6\n" +
            "tap @WorkRoomButton\nwait 2\nscreenshot " + shot("work_room").string() + "\n" +
            "tap @UIWorkingRoom/Window/Close\nwait 0.6\ntap @MailButton\nwait 0.5\nscreenshot " + shot("mail").string() + "\n" +
            "tap @MailLetter/Window/OK\nwait 0.6\n";
    const Outcome second = run("tour", tour);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    // The log runs on across both runs, so this covers the tutorial as well as the tour.
    EXPECT_EQ(Log().find("[error]"), std::string::npos) << Log();

    engine::Stores::Close();
    ASSERT_TRUE(engine::Stores::Open(data));
    // An exact sum: 900 gems before, for example, must be 2150 after. A coupon paid twice, or gems
    // from another step of the tour, would fail it.
    EXPECT_EQ(engine::Stores::Save().LoadLong(gems).value_or(-1), gemsBefore + 1250) << "the coupon's gems are saved";
    EXPECT_EQ(engine::Stores::Save().LoadInt(engine::SaveStore::Identifier(game::SaveData::filename, "ListTemp26")), 1)
        << "with its used flag";
    engine::Stores::Close();
    ASSERT_TRUE(engine::Stores::Open(folder.Path()));
    // These names must match the screenshot steps of the two scripts: three from the tutorial,
    // five menus and five from the windows after them. shot() builds the path in both places, so a
    // name spelled the same way leads to the same file.
    for (const char* name : {"tutorial_first_line", "tutorial_last_line", "tutorial_read", "menu_Enchant", "menu_MyRoom",
                             "menu_Mercenary", "menu_Shop", "menu_Weapon", "settings", "coupon_question",
                             "coupon_redeemed", "work_room", "mail"})
        ExpectPicture(shot(name));
}

TEST_F(ExecutableTest, ARunThreeHoursAfterTheLastIsPaidItsTimeAwayOnce) {
    // Aim the taps with the logo scene's and Main's own layout.
    Start();
    Game().Frames(1);
    const std::string tapStart = TapOn("GameStart");
    const std::string tapField = TapOn("NameField");
    const std::string tapConfirm = TapOn("NameMaker/Window/Confirm");
    // With a name and the tutorial flag in this process's stores, the tap on GameStart leads
    // straight to "Main", where the other positions are read. The child has its own stores without
    // a name, so its script still goes through the name entry.
    ASSERT_TRUE(engine::Stores::Prefs().SetString("MyName", "하늘"));
    ASSERT_TRUE(engine::Stores::Prefs().SetInt("Weapon", 1));
    Game().Tap("GameStart");
    ASSERT_TRUE(Game().StepUntil([] { return GameSession::InScene("Main"); }, 3));
    Game().Frames(2);
    const std::string tapGemBox = TapOn("Reward_5/Button");
    const std::string tapGoldBuff = TapOn("Reward_0/Button");
    const std::string tapSpeed = TapOn("GameSpeed/Button");
    const std::string tapYes = TapOn("UICommonPopup/Window/Yes");
    // A reward uses two popups: Yes answers the question on UICommonPopup, and the result appears
    // on UICommonPopup2 with its own OK. The script below taps them in that order for the gem box
    // and again for the gold buff.
    const std::string tapResultOk = TapOn("UICommonPopup2/Window/OK");
    Game().Find("UIEnterPopup/Popup")->SetActive(true); // laid out only while shown
    Game().RunFor(1);
    const std::string tapTake = TapOn("UIEnterPopup/Popup/Window/OK");
    session.reset();
    // The board's tutorial was seen on this phone before: its dialog would take the taps.
    engine::Stores::Close();
    ASSERT_TRUE(engine::Stores::Open(data));
    // The tutorial flag is set in the child's folder before its first start, and "MyName" is left
    // out on purpose, so the first run still begins as a new player at the name entry.
    ASSERT_TRUE(engine::Stores::Prefs().SetInt("Weapon", 1));
    engine::Stores::Close();
    ASSERT_TRUE(engine::Stores::Open(folder.Path()));

    const std::filesystem::path firstShot = ScreenshotPath("executable_timers_first_run.png");
    // The waits add up to 71 seconds: 2, six times 1, 2 and 61. Counted from 09:00:00 that ends
    // near 09:01:11, so the second run's clock of 12:01:40 lies a little over 180 minutes later.
    // Longer waits here would eat into that margin.
    const Outcome first =
        RunScript("timers_first", "frames 3\n" + tapStart + "frames 2\n" + tapField + "type 하늘\n" + tapConfirm + "frames 3\n" +
                                      "tap 360 640\nwait 2\n" + tapGemBox + "wait 1\n" + tapYes + "wait 1\n" + tapResultOk +
                                      "wait 1\n" + tapGoldBuff + "wait 1\n" + tapYes + "wait 1\n" + tapResultOk + "wait 1\n" + tapSpeed + "wait 2\n" +
                                      "screenshot " + firstShot.string() + "\nwait 61\n");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    ExpectPicture(firstShot);

    // Reads one tag of the child's save together with its "Speedx2" preference, swapping the
    // stores over and back each time. A missing value comes back as -1. The checks inside are
    // EXPECT, because a gtest ASSERT cannot be used in a function that returns a value.
    const auto stored = [this](std::string_view file, std::string_view tag) {
        engine::Stores::Close();
        EXPECT_TRUE(engine::Stores::Open(data));
        const std::optional<std::int64_t> value = engine::Stores::Save().LoadLong(engine::SaveStore::Identifier(file, tag));
        const int speed = engine::Stores::Prefs().GetInt("Speedx2", -1);
        engine::Stores::Close();
        EXPECT_TRUE(engine::Stores::Open(folder.Path()));
        return std::pair{value.value_or(-1), speed};
    };
    const auto [gemsAfterFirst, speed] = stored(game::SaveData::filename, "_gemCount");
    EXPECT_EQ(gemsAfterFirst, 900 + 240) << "the free gem box";
    EXPECT_EQ(speed, 1) << "double speed is kept";
    const std::int64_t goldAfterFirst = stored(game::SaveData::filename, "_goldCount").first;
    const int stage = static_cast<int>(stored(game::SaveData::filename, "Stage").first);
    // A missing tag would read as -1, so this proves that the time of the free gem box was
    // written, in the record kept for times and not in the one for the save data.
    ASSERT_GT(stored(game::StoredTimes::filename, "FREE_GEM_BOX").first, 0);

    // Three hours after the first run's last minute: the return popup pays 180 minutes.
    const std::filesystem::path popupShot = ScreenshotPath("executable_timers_return_popup.png");
    const std::filesystem::path paidShot = ScreenshotPath("executable_timers_paid.png");
    // The name is stored by now, so the logo tap is enough. The extra second comes before the
    // first picture and before the tap that takes the pay, so that the return popup is up for
    // both.
    const Outcome second = RunScript("timers_second",
                                     "frames 3\n" + tapStart + "frames 3\nwait 1\nscreenshot " + popupShot.string() + "\n" +
                                         tapTake + "wait 1\nscreenshot " + paidShot.string() + "\n",
                                     "2026-12-23T12:01:40");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    ExpectPicture(popupShot);
    ExpectPicture(paidShot);
    // The rate is written out here and not asked of the game, so a change to the game's formula
    // must be made here too. At stage 1 it is 50 + 3 = 53 gold a minute, or 9540 for 180 minutes.
    const std::int64_t perMinute = 50 + 3LL * stage;
    const std::int64_t goldAfterSecond = stored(game::SaveData::filename, "_goldCount").first;
    // A lower bound and not an exact sum, because the fighting in "Main" can earn gold besides the
    // pay for the time away.
    EXPECT_GE(goldAfterSecond - goldAfterFirst, 180 * perMinute);
    EXPECT_EQ(Log().find("[error]"), std::string::npos) << Log();

    // Started once more at once: nothing more to pay.
    const Outcome third = RunScript("timers_third", "frames 3\n" + tapStart + "frames 3\nwait 1\n" + tapTake + "wait 1\n",
                                    "2026-12-23T12:03:00");
    ASSERT_EQ(third.exitCode, 0) << third.output;
    // This start is 80 seconds after the second one's. Its script taps where the popup's OK would
    // be, so a second payment would be taken and would break this bound, while ordinary earnings
    // stay below it.
    EXPECT_LT(stored(game::SaveData::filename, "_goldCount").first - goldAfterSecond, 180 * perMinute);
}

TEST_F(ExecutableTest, TheLogosMergeGameIsThePuzzleWithAChainAPowerUpAndTheWayBack) {
    // Aim with the scenes in this process, played as the script will play them: same seed, clock
    // and frames, so the board the script meets is this one.
    engine::Random::Seed(7);
    Start();
    // These three frames, and the three after the tap on MergeGame, are the same as in the script
    // below. The counts must be changed together, or the board read here may not be the one the
    // script meets.
    Game().Frames(3);
    const std::string tapMergeGame = TapOn("MergeGame");
    Game().Tap("MergeGame");
    Game().Frames(3);
    const std::string tapPlay = TapOn("Play");
    Game().Tap("Play");
    std::string drag = "drag";
    // Asks the live board for a chain that can be merged and turns its cells into one line such as
    // "drag 100 200 150 200", a pair of numbers per cell. No frame is played between Play and this
    // reading, and the script likewise drags right after its tap on Play.
    for (const engine::Vec2 point : game::Zentile::test::ScreenPath(game::Zentile::GridItemManager::Instance()->Grid().FindPossibleChain())) {
        const engine::Vec2 target = engine::Screen::ToTarget(point);
        drag += " " + std::to_string(static_cast<int>(target.x)) + " " + std::to_string(static_cast<int>(target.y));
    }
    const std::string tapDestroy = TapOn("Destroy");
    const std::string tapBack = TapOn("Back");
    // The cell for the Destroy power-up: the script taps the button first and then this cell,
    // after the chain has been merged.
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
    // The run starts at the logo, so that scene is in the log anyway. Searching from the puzzle's
    // line onwards finds the return.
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
    // 128 + 15 is 143, the shell's usual code for an end by SIGTERM. A process that the signal
    // simply killed would be reported the same way, so the log line below is what shows that the
    // game handled the stop itself.
    EXPECT_EQ(stopped.exitCode, 128 + 15) << stopped.output;
    EXPECT_NE(Log().find("stopped by SIGTERM"), std::string::npos) << Log();
}

TEST_F(ExecutableTest, AWeaponTableWithAGapInItsLevelsStopsTheStartNamingTheLine) {
    // The shipped tables, the weapon table with its second level renumbered past the end.
    std::filesystem::remove(assets / "DataTable");
    // DataTable was a link to the shipped folder, and removing a link leaves its target alone. A
    // real folder takes its place, so that the changed table can be written without touching the
    // shipped one; the other tables are linked file by file.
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
    // The file must be complete before the child reads it. The scripts elsewhere are written
    // through temporary streams, which close at the end of their statement; this one is a named
    // variable and would stay open, with text still buffered.
    out.close();

    const Outcome started = Run("", "--headless --seconds 2");
    EXPECT_EQ(started.exitCode, 1);
    EXPECT_NE(started.output.find("DataTable/Weapon_Data_Tbl: row 1 (line 3), column 0: level 999 is outside"),
              std::string::npos)
        << started.output;
}

TEST_F(ExecutableTest, ADamagedSaveIsRefusedNamingTheBackupAndRestoredWithItsStage) {
    // The backup is named after the clock, so a fixed start at 2026-12-23 09:00:00 gives
    // save-20261223-090000.db, the name the messages below are checked for.
    const std::string clock = "--clock 2026-12-23T09:00:00";
    ASSERT_EQ(Run("", "--headless --seconds 1 " + clock).exitCode, 0); // a first start makes the save
    {
        // The save is opened alone and inside its own block, so it is closed again before the
        // child starts. Stage 25 is easy to tell from a new player's stage 1 in the message and
        // after the restore.
        auto store = engine::SaveStore::Open(data / "save.db");
        ASSERT_TRUE(store) << store.Message();
        ASSERT_TRUE(store.Value()->SaveInt(engine::SaveStore::Identifier(game::SaveData::filename, "Stage"), 25));
    }
    ASSERT_EQ(Run("", "--headless --seconds 1 " + clock).exitCode, 0); // its start backs it up
    ASSERT_FALSE(std::filesystem::is_empty(data / "backups"));

    // SQLite keeps recent changes in the -wal file beside the database. Left in place, these files
    // would belong to a database that no longer exists, and the test would not be of a plain
    // damaged file. Removing one that is not there is no error.
    for (const char* suffix : {"-wal", "-shm"}) std::filesystem::remove(data.string() + "/save.db" + suffix);
    std::ofstream(data / "save.db", std::ios::trunc) << "this was a save file\n";
    // A day later than the backup, so the two times cannot be mixed up: the backup keeps
    // 20261223-090000 in its name, and the damaged file is set aside under 20261224-100000.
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
    // Opened once the child has ended. Stage 25 shows that the restored file is the backup and not
    // a new save, which would hold stage 1.
    auto store = engine::SaveStore::Open(data / "save.db");
    ASSERT_TRUE(store) << store.Message();
    EXPECT_EQ(store.Value()->LoadInt(engine::SaveStore::Identifier(game::SaveData::filename, "Stage")), 25);
}

TEST_F(ExecutableTest, AMissingSaveBesideBackupsIsNotANewPlayer) {
    ASSERT_EQ(Run("", "--headless --seconds 1").exitCode, 0);
    // The empty suffix is save.db itself; the other two are SQLite's companion files. The backups
    // folder stays, and it is what tells a lost save from a first start.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(data.string() + "/save.db" + suffix);
    const Outcome refused = Run("", "--headless --seconds 1");
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.output.find("the save file is missing, but backups of it exist"), std::string::npos) << refused.output;
    // The refusal must leave the folder as it was. Had it created a save, the next start would
    // find one and go on from there, and the lost progress would no longer be noticed.
    EXPECT_FALSE(std::filesystem::exists(data / "save.db")) << "no new player made over the lost one";
}

// Every saved tag of a data folder's save file.
game::SaveState StoredIn(const std::filesystem::path& dataDir) {
    game::SaveState state;
    auto store = engine::SaveStore::Open(dataDir / "save.db");
    EXPECT_TRUE(store) << store.Message();
    // A save that cannot be opened gives back a state with its default values. Two such states
    // might compare equal, but the EXPECT above has already failed the test by then.
    if (!store) return state;
    game::SaveTagReader reader(*store.Value(), game::SaveData::filename);
    // Visit fills the state tag by tag in the order of TotalSaveData, and the reader keeps the
    // outcome until it is asked after the walk. Callers can thus compare whole states without
    // naming the tags.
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
        // The values differ from those of a new player and include a negative one. Without them
        // the two folders could hold equal saves before the import, and the comparison at the end
        // would prove little.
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
    // Run() has already given --data-dir for the usual folder, and this adds a second one behind
    // it. The helper depends on the later option being the one that counts.
    const auto runIn = [&](const std::filesystem::path& dir, const std::string& arguments) {
        return Run("", "--data-dir " + Quoted(dir) + " " + arguments);
    };
    ASSERT_EQ(runIn(fresh, "--headless --seconds 1").exitCode, 0);
    std::ofstream(folder / "no.txt") << "n\n";
    // The arguments become part of a shell command, so "<" feeds the answer file to the game's
    // question. Exit code 4 is for an import the player declined, apart from 1 for a code that is
    // refused.
    const Outcome declined = runIn(fresh, "--import-save " + Quoted(codeFile) + " < " + Quoted(folder / "no.txt"));
    EXPECT_EQ(declined.exitCode, 4) << declined.output;
    EXPECT_NE(declined.output.find("The code holds name \"\", stage 25, gold 148137"), std::string::npos) << declined.output;
    EXPECT_NE(declined.output.find("It replaces name \"\", stage 1, gold 10000"), std::string::npos) << declined.output;
    EXPECT_EQ(StoredIn(fresh).Stage, 1) << "no changes without a yes";

    std::ofstream(folder / "yes.txt") << "y\n";
    const Outcome imported = runIn(fresh, "--import-save " + Quoted(codeFile) + " < " + Quoted(folder / "yes.txt"));
    EXPECT_EQ(imported.exitCode, 0) << imported.output;
    // Compares the complete states and not just the four values set above, so a tag left out of
    // the export or the import shows up here.
    EXPECT_EQ(StoredIn(fresh), StoredIn(data)) << "every tag equal";
    EXPECT_EQ(StoredIn(fresh).GoldCount(), 148'137);

    std::ofstream(folder / "bad.txt") << "IMSAVE1.AAAA\n";
    // The answer file says yes, so the refusal comes from the code itself and not from a missing
    // confirmation.
    const Outcome refused = runIn(fresh, "--import-save " + Quoted(folder / "bad.txt") + " < " + Quoted(folder / "yes.txt"));
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.output.find("nothing changed"), std::string::npos) << refused.output;
}

std::string ReadFile(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string,
    // not an error, so callers have to check for that themselves.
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

    // The server's handler holds this by reference, so setting it between two replays changes the
    // delay without a new server or another port.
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
        // Points the fixture's own data folder at this run's, because Run() and Log() both use
        // that member. Each replay thus starts as a new player with an empty log.
        data = runFolder / "data";
        // The reply is due 30 frames after the logo scene asks; the first picture comes after it.
        const std::string script = "frames 40\nscreenshot " + (runFolder / "early.png").string() + "\n" + tapStart + "frames 2\n" + tapField + "type 하늘\n" + tapConfirm +
                                   "frames 3\ntap 360 640\nwait 2\nscreenshot " + (runFolder / "late.png").string() + "\n";
        std::ofstream(runFolder / "script.txt") << script;
        const Outcome outcome = Run("", "--headless --step 0.0166667 --seed 7 --clock 2026-12-23T09:00:00 " + extra +
                                            " --script " + Quoted(runFolder / "script.txt"));
        EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
        std::string text = Log();
        // The log names files below the run's folder, and that folder differs from run to run.
        // Replacing it with "RUN" leaves the differences that matter. The loop ends because the
        // replacement does not contain the path it searches for.
        for (std::size_t at; (at = text.find(runFolder.string())) != std::string::npos;)
            text.replace(at, runFolder.string().size(), "RUN");
        return Replay{text, ReadFile(runFolder / "early.png"), ReadFile(runFolder / "late.png")};
    };
    const auto expectSame = [](const Replay& a, const Replay& b) {
        EXPECT_EQ(a.log, b.log);
        // Two missing pictures would both read as empty and count as equal, so the first one is
        // checked for content.
        EXPECT_FALSE(a.early.empty());
        // The strings are compared inside EXPECT_TRUE so that a failure prints the short message;
        // EXPECT_EQ would print the bytes of both pictures.
        EXPECT_TRUE(a.early == b.early) << "first screenshot differs";
        EXPECT_TRUE(a.late == b.late) << "second screenshot differs";
    };

    // Offline assets of the fixture: no check.
    const Replay offline = replay("offline1", "");
    expectSame(offline, replay("offline2", ""));

    // A store page with a newer version, asked for by a scripted run.
    std::ofstream(assets / "Settings" / "app_settings.json", std::ios::trunc)
        << R"({"storePageUrl": ")" << store.Url("/store") << R"("})";
    // The settings just written no longer contain isTestMode and name the local server as the
    // store page, so this run can ask for it. The server answers at once here and after 400
    // milliseconds in the next run.
    const Replay quick = replay("online1", "--version-check");
    delayMs = 400;
    const Replay slow = replay("online2", "--version-check");
    expectSame(quick, slow);
    // One request for each of the two online runs. The offline pair was played while the server
    // was already up and did not reach it.
    EXPECT_EQ(store.Requests().size(), 2u);
    EXPECT_NE(quick.log.find("false : KVR_9.9.9 : KVR_1.0.0"), std::string::npos) << quick.log;
    // Shows that the reply changed what is on the screen. Without this, the quick and the slow run
    // could be equal simply because neither had acted on the answer.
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
    // Opens the child's save for a single reading and closes it on return, so no handle stays open
    // while the next run plays. A missing tag reads as -1.
    const auto storedGold = [&] {
        auto store = engine::SaveStore::Open(data / "save.db");
        EXPECT_TRUE(store) << store.Message();
        return store ? store.Value()->LoadLong(engine::SaveStore::Identifier(game::SaveData::filename, "_goldCount")).value_or(-1)
                     : -1;
    };
    {
        auto prefs = engine::Preferences::Open(data / "prefs.db");
        ASSERT_TRUE(prefs) << prefs.Message();
        // The name goes straight into the child's preferences, so the tap on the logo leads to
        // "Main" and the script needs no name entry. The block closes the file before the game
        // opens it.
        ASSERT_TRUE(prefs.Value()->SetString("MyName", "하늘"));
    }
    const std::int64_t before = storedGold();
    const std::filesystem::path script = folder / "minute.txt";
    std::ofstream(script) << "frames 3\n" << tapStart << "wait 60\n";
    const std::string play = "--headless --step 0.0166667 --seed 7 --clock 2026-12-23T09:00:00 --script " + Quoted(script);

    // A file-size limit of 0 makes writes to regular files fail, while the pipe to this test still
    // works. The checks therefore read the captured output and not the log, which is a file as
    // well.
    const Outcome full = Run("prlimit --fsize=0", play);
    EXPECT_EQ(full.exitCode, 3) << full.output;
    // The time is matched up to the minute, because the second at which the first save fails
    // depends on the script and the frame step.
    EXPECT_NE(full.output.find("progress since 2026-12-23T09:00:"), std::string::npos) << full.output;
    // A file-size limit reads as a write error, not as a full disk (SQLite sees EFBIG, not ENOSPC).
    EXPECT_NE(full.output.find("could not be saved: the save file cannot be written"), std::string::npos) << full.output;
    EXPECT_LT(std::count(full.output.begin(), full.output.end(), '\n'), 40) << "failures are not logged again and again";
    EXPECT_EQ(storedGold(), before) << "nothing reached the file";

    // The same script, seed and clock without the limit. It is the counterpart that shows this
    // minute does earn gold, so the unchanged amount above came from the limit.
    const Outcome room = Run("", play);
    EXPECT_EQ(room.exitCode, 0) << room.output;
    EXPECT_GT(storedGold(), before) << "the same minute, saved";
}

// A strong returning player takes the boss trip twice through the executable: the first fight
// is won and pays its gems back in "Main", the second is given up.
TEST_F(ExecutableTest, ABossFightWonThenOneGivenUp) {
    constexpr std::int64_t kGold = 1'000'000;
    // The player's save, written into the run's data folder as the game writes it.
    engine::Stores::Close();
    ASSERT_TRUE(engine::Stores::Open(data));
    ASSERT_TRUE(engine::Stores::Prefs().SetString("MyName", "하늘"));
    for (const char* tutorial : {"Weapon", "Enchant", "MyRoom", "Mercenary"}) ASSERT_TRUE(engine::Stores::Prefs().SetInt(tutorial, 1));
    {
        engine::World world;
        // The save is written through the game's own SaveData, so the record has the layout the
        // game expects. The data tables are loaded before the component is made. The world sits in
        // this block and is gone before the tables are destroyed and the stores closed.
        ASSERT_TRUE(game::GameDataManager::Create());
        game::SaveData* save = nullptr;
        {
            engine::World::Batch batch;
            save = engine::GameObject::Create("SaveData")->AddComponent<game::SaveData>();
        }
        // Past every content lock, and parked below a boss so that no kill in "Main" moves the
        // stage on (no unlock speech takes the taps meant for the boss button).
        save->Stage = 61;
        save->BossChallenge = 1;
        save->Level = 10;
        save->myWeapon = 20; // beats the first boss well inside its clock
        save->SaveGold(kGold);
        ASSERT_TRUE(save->TotalSaveData());
    }
    // The prices are asked for by the number of fights already won or the step after it, so the
    // two trips may cost different amounts.
    const std::int64_t price1 = game::BossStageRules::EnterPrice(0), price2 = game::BossStageRules::EnterPrice(1);
    const std::int64_t reward = game::BossStageRules::Reward(1);
    game::GameDataManager::Destroy();
    engine::Stores::Close();
    ASSERT_TRUE(engine::Stores::Open(folder.Path()));

    // Aim the taps with the scenes' own layout.
    ASSERT_TRUE(engine::Stores::Prefs().SetString("MyName", "하늘"));
    Start();
    Game().Frames(1);
    const std::string tapStart = TapOn("GameStart");
    Game().Tap("GameStart");
    ASSERT_TRUE(Game().StepUntil([] { return GameSession::InScene("Main"); }));
    Game().Frames(2);
    const std::string tapBoss = TapOn("BossStageButton");
    const std::string tapYes = TapOn("UICommonPopup/Window/Yes");
    const std::string tapOk = TapOn("UICommonPopup/Window/OK");
    // Loads the boss scene directly, since this session is needed just for the position of the
    // exit button. The payment and the fight are left to the script.
    ASSERT_TRUE(engine::SceneManager::LoadScene(game::MainBossScene::kName));
    Game().Frames(2);
    const std::string tapGiveUp = TapOn("BossExitButton");
    session.reset();

    const auto shot = [](const char* name) { return ScreenshotPath(std::string("executable_boss_") + name + ".png"); };
    // After the first payment the waits come to 39.5 seconds (1.5, 2, 6 and 30) before the picture
    // of the win. The hero set up above must win within that time, or the tap on OK finds no
    // result. The same Yes position serves the entry question and the question about giving up.
    const std::string script =
        "frames 3\n" + tapStart + "wait 1\n" +
        // The first trip: pay, fight, win, back with the gems.
        tapBoss + "wait 0.5\n" + tapYes + "wait 1.5\nwait 2\nscreenshot " + shot("fight").string() + "\n" +
        "wait 6\nscreenshot " + shot("clock").string() + "\n" + "wait 30\nscreenshot " + shot("win").string() + "\n" +
        tapOk + "wait 1\nscreenshot " + shot("back_with_gems").string() + "\n" +
        // The second: pay, give up at once.
        tapBoss + "wait 0.5\n" + tapYes + "wait 1.5\n" + tapGiveUp + "frames 30\nscreenshot " + shot("give_up").string() +
        "\n" + tapYes + "frames 2\nwait 2\nscreenshot " + shot("after_give_up").string() + "\nquit\n";
    const Outcome run = RunScript("boss", script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string runLog = Log();
    const std::size_t firstBoss = runLog.find("scene \"MainBoss\"");
    ASSERT_NE(firstBoss, std::string::npos) << runLog;
    // Each search starts where the last one matched, so the four together prove the sequence
    // MainBoss, Main, MainBoss, Main.
    const std::size_t back = runLog.find("scene \"Main\"", firstBoss);
    ASSERT_NE(back, std::string::npos) << runLog;
    const std::size_t secondBoss = runLog.find("scene \"MainBoss\"", back);
    ASSERT_NE(secondBoss, std::string::npos) << runLog;
    EXPECT_NE(runLog.find("scene \"Main\"", secondBoss), std::string::npos) << runLog;
    EXPECT_EQ(runLog.find("[error]"), std::string::npos) << runLog;
    for (const char* name : {"fight", "clock", "win", "back_with_gems", "give_up", "after_give_up"}) ExpectPicture(shot(name));

    engine::Stores::Close();
    ASSERT_TRUE(engine::Stores::Open(data));
    const auto stored = [](std::string_view tag) {
        return engine::Stores::Save().LoadLong(engine::SaveStore::Identifier(game::SaveData::filename, tag));
    };
    EXPECT_EQ(engine::Stores::Save().LoadInt(engine::SaveStore::Identifier(game::SaveData::filename, "ListTemp0")), 1)
        << "one fight won, one given up";
    // The new player's 900 gems plus one reward: the fight that was given up must add nothing.
    EXPECT_EQ(stored("_gemCount"), 900 + reward);
    // Both prices paid; the only gold earned is Main's few kills of the parked stage (far less
    // than a price), so one price missing or taken twice would show.
    const std::int64_t paid = kGold - price1 - price2;
    EXPECT_GE(stored("_goldCount").value_or(0), paid);
    // The smaller price is the bound because it covers either mistake: leaving out the dearer one
    // would exceed it as well. A price taken twice falls below the lower bound instead.
    EXPECT_LT(stored("_goldCount").value_or(0), paid + std::min(price1, price2));
    engine::Stores::Close();
    ASSERT_TRUE(engine::Stores::Open(folder.Path()));
}

TEST_F(ExecutableTest, StartedInThePuzzleAPowerUpThenTheRoundEndsAndLeadsToMain) {
    // Cells are where the scene lays them out; aim at one with the scene in this process.
    Start();
    // The counterpart of --start-scene in this process: it goes to the puzzle directly, so the
    // cell's position comes from the same layout the child will show.
    ASSERT_TRUE(game::StartInScene(game::ZentileScene::kName));
    Game().Frames(2);
    Game().Tap("Play");
    // Buttons can be tapped by name in the script, but a cell of the board is aimed at by its
    // position, so this single tap is worked out here.
    const engine::Vec2 cell = engine::Screen::ToTarget(game::Zentile::test::ScreenOf({3, 3}));
    const std::string tapCell = "tap " + std::to_string(static_cast<int>(cell.x)) + " " + std::to_string(static_cast<int>(cell.y)) + "\n";
    session.reset();

    const std::filesystem::path played = ScreenshotPath("executable_zentile_destroyed.png");
    const std::filesystem::path roundEnd = ScreenshotPath("executable_zentile_round_end.png");
    const std::filesystem::path main = ScreenshotPath("executable_zentile_back_in_main.png");
    // The Destroy button is tapped first and the cell after it. The wait of 60 seconds then lets
    // the round run out with no further move, so the OK tapped next is the one shown at the
    // round's end.
    std::ofstream(folder / "zentile.txt") << "frames 3\ntap @Play\nframes 2\ntap @Destroy\n" + tapCell + "wait 1\nscreenshot " +
                                                 played.string() + "\nwait 60\nscreenshot " + roundEnd.string() +
                                                 "\ntap @OK\nframes 3\nscreenshot " + main.string() + "\n";
    const Outcome outcome = Run("", "--headless --step 0.0166667 --seed 7 --clock 2026-12-23T09:00:00 --start-scene MainZentile --script " +
                                        Quoted(folder / "zentile.txt"));
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    const std::string runLog = Log();
    // Takes the last such line, so that the search for "Main" covers what came after this start.
    const std::size_t started = runLog.rfind("starting in scene MainZentile");
    ASSERT_NE(started, std::string::npos) << runLog;
    EXPECT_NE(runLog.find("scene \"Main\"", started), std::string::npos) << "the round's end leads to Main\n" << runLog;
    ExpectPicture(played);
    ExpectPicture(roundEnd);
    ExpectPicture(main);

    engine::Stores::Close();
    ASSERT_TRUE(engine::Stores::Open(data));
    EXPECT_EQ(engine::Stores::Prefs().GetInt("VOLKA_POWERUPS"), 2) << "the destroy power-up cost one";
    // The default of 0 means that a key which was never written passes like a stored zero; either
    // way no coins were paid.
    EXPECT_EQ(engine::Stores::Prefs().GetInt("VOLKA_COINS", 0), 0) << "a round without points pays nothing";
    engine::Stores::Close();
    ASSERT_TRUE(engine::Stores::Open(folder.Path()));
}

} // namespace
} // namespace e2e
