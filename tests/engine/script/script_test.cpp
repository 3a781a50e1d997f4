/*
 * Tests scripts from text to input events. Parse and Load turn a text into commands or into an
 * error that names the line; a ScriptPlayer then carries the commands out as a FrameDriver steps
 * the world. Pointer and text commands go through the InputSystem, whose sink in the fixture
 * records what arrived and in which frame, while screenshots go to a callback that can fail. Named
 * points are looked up among the world's interface objects while the script plays.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/frame_driver.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/script/script.h"
#include "engine/script/script_player.h"
#include "engine/ui/rect_transform.h"
#include "engine/core/game_object.h"

using namespace engine;

namespace {

TEST(ScriptParse, ReadsEveryCommand) {
    auto script = Script::Parse(
        "# a demo\n"
        "tap 360 640\r\n"
        "drag 10 20 30 40 50 60\n"
        "\n"
        "type 홍길동 #1\n"
        "compose ㅎ\n"
        "back\n"
        "wait 1.5\n"
        "frames 3\n"
        "screenshot out/main.png\n"
        "quit\n");
    ASSERT_TRUE(script) << script.Message();
    const auto& c = script->Commands();
    ASSERT_EQ(c.size(), 9u);
    EXPECT_EQ(c[0].points[0], (Vec2{360, 640}));
    EXPECT_EQ(c[1].points.size(), 3u);
    EXPECT_EQ(c[2].text, "홍길동 #1") << "typed text keeps '#'";
    EXPECT_EQ(c[3].kind, ScriptCommand::Kind::Compose);
    EXPECT_EQ(c[4].key, Key::Back);
    EXPECT_DOUBLE_EQ(c[5].seconds, 1.5);
    EXPECT_EQ(c[6].frames, 3);
    EXPECT_EQ(c[7].text, "out/main.png");
    EXPECT_EQ(c[8].line, 11);
}

// One space or tab after the word separates it from the text and is dropped: "type" with four
// spaces gives a text of three. A bare "compose" is an empty text, while a bare "type" is an
// error, as BadLinesNameTheLineAndTheFault shows.
TEST(ScriptParse, TypedTextsAreTheRestOfTheLineVerbatim) {
    struct Case { const char* line; const char* text; };
    const Case cases[] = {
        {"type    ", "   "},                 // only spaces: still a text
        {"type  a b  ", " a b  "},
        {"  type x\r", "x"},                 // indented, Windows line end
        {"compose \t", "\t"},
        {"compose", ""},
        {"screenshot  out.png  ", "out.png"}, // a file name is trimmed
    };
    for (const Case& c : cases) {
        auto script = Script::Parse(c.line);
        ASSERT_TRUE(script) << c.line << ": " << script.Message();
        ASSERT_EQ(script->Commands().size(), 1u) << c.line;
        EXPECT_EQ(script->Commands()[0].text, c.text) << c.line;
    }
}

TEST(ScriptLoad, ErrorsNameTheFileOnce) {
    const std::string file = ::testing::TempDir() + "script_load_test.txt";
    {
        // The inner block closes the stream, so the whole text is in the file before Load reads
        // it.
        std::ofstream out(file);
        out << "tap 1 2\n\n\n\nfly\n";
    }
    auto bad = Script::Load(file);
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.Message(), file + ": line 5: unknown command \"fly\"");
    // The same path then serves as the missing file.
    std::remove(file.c_str());

    auto missing = Script::Load(file);
    ASSERT_FALSE(missing);
    // rfind from position 0 can match only at the start, so this checks what the message begins
    // with.
    EXPECT_EQ(missing.Message().rfind(file + ": cannot read the script", 0), 0u) << missing.Message();
    // The search starts at 1 to pass over the name at the front; a find would be a second mention.
    EXPECT_EQ(missing.Message().find(file, 1), std::string::npos) << missing.Message();
}

TEST(ScriptParse, BadLinesNameTheLineAndTheFault) {
    struct Case { const char* text; const char* mentions; };
    const Case cases[] = {
        {"jump 1 2", "line 1: unknown command \"jump\""},
        {"\ntap 1", "line 2: tap needs X Y"},
        {"tap a b", "\"a\" is not a number"},
        {"drag 1 2 3", "drag needs at least two points"},
        {"wait -1", "wait needs"},
        {"frames 1.5", "frames needs a whole number"},
        {"frames 1e19", "frames needs a whole number from 0 to 1000000000000"},
        {"frames 9223372036854775807", "frames needs a whole number"},
        {"type", "type needs a text"},
        {"back 1", "takes no arguments"},
        {"tap @", "@ needs an object name"},
        {"drag 1 @A 3 4", "\"@A\" splits a point"},
        {"tap @A @B", "tap needs X Y or @NAME"},
        {"drag @A", "drag needs at least two points"},
        {"wait @A", "wait takes no @NAME"},
        {"tap 0 1e110", "outside -1000000 to 1000000"}, // no float holds it
        {"drag 1 2 -2000000 4", "outside -1000000 to 1000000"},
    };
    for (const Case& c : cases) {
        auto parsed = Script::Parse(c.text);
        ASSERT_FALSE(parsed) << c.text;
        // Looks for a part of the message, so a case can name just the words that matter to it.
        EXPECT_NE(parsed.Message().find(c.mentions), std::string::npos) << parsed.Message();
    }
}

// The frame is the one in which the event reached the sink, one later than the frame in which the
// player queued it.
struct Played {
    long long frame;
    InputEventType type;
    Vec2 at;
    std::string text;
};

// The order of the members matters: input and driver are built on world, so it has to come before
// them. Each step of the driver is a quarter of a second of game time.
struct Player : ::testing::Test {
    World world;
    InputSystem input{world};
    FrameDriver driver{world, 0.25};
    std::vector<Played> played;
    std::vector<std::string> shots;

    void SetUp() override {
        input.AddSink([this](const InputEvent& e) { played.push_back({Time::FrameCount(), e.type, e.position, e.text}); });
    }
    // Uses EXPECT because gtest's ASSERT works only in functions that return void. The callback
    // holds a pointer to the fixture, so the player must not outlive it; the tests keep it in a
    // local variable.
    std::unique_ptr<ScriptPlayer> Play(const char* text) {
        auto script = Script::Parse(text);
        EXPECT_TRUE(script) << script.Message();
        return std::make_unique<ScriptPlayer>(world, std::move(script.Value()), [this](const std::string& f) {
            shots.push_back(f + "@" + std::to_string(Time::FrameCount()));
            // Any other name succeeds, so a script chooses a failure by its file name.
            return f == "fail.png" ? Status::Fail("disk full") : Status::Ok();
        });
    }
};

TEST_F(Player, PointerStepsTakeAFrameEachAndWaitsCountGameTime) {
    // The tap is queued in frames 1 and 2, and the drag in 3 to 6: press, two moves, release. One
    // second is four steps, so the text is queued in frame 10 and the screenshot is taken in that
    // same frame. The "back" after quit must leave no event.
    auto player = Play("tap 1 2\ndrag 5 5 6 6 7 7\nwait 1\ntype 가\nscreenshot a.png\nquit\nback\n");
    driver.StepFrames(20);
    ASSERT_TRUE(player->Finished());
    std::vector<long long> frames;
    for (const Played& p : played) frames.push_back(p.frame);
    // Events queued in a frame's input phase reach the UI in the next frame.
    EXPECT_EQ(frames, (std::vector<long long>{2, 3, 4, 5, 6, 7, 11}));
    EXPECT_EQ(played[1].type, InputEventType::PointerUp);
    EXPECT_EQ(played[5].at, (Vec2{7, 1280 - 7})) << "scripts count y from the top, input from the bottom";
    EXPECT_EQ(played[6].text, "가");
    EXPECT_EQ(shots, (std::vector<std::string>{"a.png@10"}));
    EXPECT_TRUE(player->Error().empty());
}

TEST_F(Player, AFailedScreenshotStopsTheRunWithTheReason) {
    auto player = Play("screenshot fail.png\ntap 1 1\n");
    // A tap played in the first frame would have reached the sink by the second, so three frames
    // are enough to show that it was left out.
    driver.StepFrames(3);
    EXPECT_TRUE(player->Finished());
    EXPECT_NE(player->Error().find("disk full"), std::string::npos);
    EXPECT_TRUE(played.empty());
}

// targets runs parallel to points: the plain point 10 20 in the middle has an empty name, and each
// named point still has its place in points.
TEST(ScriptParse, NamedPointsStandWhereCoordinatesWould) {
    auto script = Script::Parse("tap @Tab_Shop\ndrag @Board/Cell0 10 20 @Board/Cell1\n");
    ASSERT_TRUE(script) << script.Message();
    const auto& c = script.Value().Commands();
    EXPECT_EQ(c[0].targets, (std::vector<std::string>{"Tab_Shop"}));
    EXPECT_EQ(c[1].points.size(), 3u);
    EXPECT_EQ(c[1].targets, (std::vector<std::string>{"Board/Cell0", "", "Board/Cell1"}));
    EXPECT_EQ(c[1].points[1], (Vec2{10, 20}));
}

// "Panel" with the buttons "Panel/Ok" and a hidden "Panel/Gone", and two root objects named
// "Far": a hidden one first, then an active one elsewhere on the screen.
struct NamedPlayer : Player {
    // Leaves the anchors and pivot as Ensure gives them. The tests compare with CentreOf, so they
    // need not know where on the screen a position ends up.
    static GameObject* Rect(const char* name, GameObject* parent, Vec2 position, Vec2 size) {
        GameObject* object = GameObject::Create(name, parent);
        RectTransform* rect = RectTransform::Ensure(object);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return object;
    }
    static Vec2 CentreOf(const GameObject* object) { return object->GetComponent<RectTransform>()->ScreenRect().Center(); }
    void SetUp() override {
        // Adds the sink; without this call nothing would be recorded in played.
        Player::SetUp();
        GameObject* panel = Rect("Panel", nullptr, {360, 640}, {400, 400});
        ok = Rect("Ok", panel, {50, 80}, {100, 50});
        Rect("Gone", panel, {0, 0}, {100, 50})->SetActive(false);
        // Created before the active one, so a search that stopped at the first object of that name
        // would find the hidden one.
        Rect("Far", nullptr, {0, 0}, {10, 10})->SetActive(false);
        far = Rect("Far", nullptr, {600, 1000}, {20, 20});
    }
    GameObject* ok = nullptr;
    GameObject* far = nullptr;
};

TEST_F(NamedPlayer, ANamedPointIsTheCentreOfTheActiveObjectWhenItsCommandIsDue) {
    // If both centres were the same point, the checks below could not tell which object was used.
    ASSERT_NE(CentreOf(ok), CentreOf(far));
    auto player = Play("tap @Panel/Ok\ndrag @Far @Panel/Ok\n");
    driver.StepFrames(10);
    ASSERT_TRUE(player->Finished());
    EXPECT_TRUE(player->Error().empty()) << player->Error();
    // Two events for the tap and three for the drag: press on Far, move to Ok, release there.
    ASSERT_EQ(played.size(), 5u);
    EXPECT_EQ(played[0].at, CentreOf(ok));
    EXPECT_EQ(played[1].at, CentreOf(ok));
    EXPECT_EQ(played[2].at, CentreOf(far)) << "the active one of the two objects named Far";
    EXPECT_EQ(played[4].at, CentreOf(ok));
}

// Three ways to fail: an object that exists but is hidden, a root name that does not exist, and a
// missing child under a real parent.
TEST_F(NamedPlayer, AMissingOrHiddenObjectStopsTheScriptWithItsName) {
    for (const char* text : {"tap @Panel/Gone\ntap 1 1\n", "tap @Nowhere\ntap 1 1\n", "tap @Panel/Nothing\n"}) {
        // The three scripts share one fixture, so events of an earlier round must not count in
        // this one.
        played.clear();
        auto player = Play(text);
        driver.StepFrames(4);
        EXPECT_TRUE(player->Finished()) << text;
        EXPECT_NE(player->Error().find("line 1: no active interface object @"), std::string::npos) << player->Error();
        // The first two scripts go on with a plain tap, which four frames would have delivered had
        // the script not stopped.
        EXPECT_TRUE(played.empty()) << text;
    }
}

} // namespace
