// End to end: a script played into the input queue drives the presentation scene headless, with
// the event system alive, a fixed step, a seed and a fixed wall clock; the session's events,
// the scene's state afterwards and the screenshot the script takes are checked.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/sdl/sdl_platform.h"
#include "engine/core/clock.h"
#include "engine/core/frame_driver.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_provider.h"
#include "engine/script/script.h"
#include "engine/script/script_player.h"
#include "engine/ui/event_system.h"
#include "presentation_scene.h"

using namespace engine;
using namespace engine::e2e;

namespace {

constexpr double kStep = 1.0 / 60;
// Ten seconds of game time at kStep. Play stops there, so a script that never finishes fails the
// test instead of hanging it.
constexpr long long kFrameLimit = 600; // the session takes about 90 frames

// What a person does on the scene (script coordinates: origin top-left, as in the picture).
std::string Session(const std::string& screenshot) {
    // The first point of a drag is the press and each later point is one move, so the gem's four
    // points give the three "Gem:drag" events expected below. The list's drag runs from y 1100 to
    // y 850, the 250 points checked later as its scroll offset. Order matters: the field needs its
    // tap before it can take text, and the wait must outlast the restarted tween before the
    // picture is taken.
    return "# The button twice: it counts the clicks and restarts the star's tween.\n"
           "tap 360 190\n"
           "tap 360 190\n"
           "# The gem onto the slot.\n"
           "drag 180 480 200 480 360 480 540 480\n"
           "# The list, scrolled by a finger moving 250 points up.\n"
           "drag 360 1100 360 1080 360 1000 360 900 360 850\n"
           "# Korean into the field through the IME, a syllable at a time, then Enter.\n"
           "tap 360 640\n"
           "frames 1\n"
           "compose ㅎ\n"
           "compose 하\n"
           "compose 한\n"
           "type 한\n"
           "compose ㄱ\n"
           "compose 그\n"
           "compose 글\n"
           "type 글\n"
           "enter\n"
           "# Past the tween's end, then the picture.\n"
           "wait 1\n"
           "screenshot " + screenshot + "\n"
           "quit\n";
}

// The PNG as straight RGBA pixels (empty when it cannot be read).
PixelImage LoadPng(const std::string& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return {};
    // A loaded surface has whatever pixel layout the file led to. RGBA32 fixes the order of the
    // bytes in memory as r, g, b, a on every platform, which the copy below relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // The conversion made a new surface, so the first one is released before the null check and
    // does not leak when the conversion fails.
    SDL_FreeSurface(loaded);
    if (!rgba) return {};
    PixelImage image(rgba->w, rgba->h);
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x) {
            // Rows are pitch bytes apart, which can be more than width times 4 when rows are
            // padded.
            const std::uint8_t* p = pixels + y * rgba->pitch + x * 4;
            image.Set(x, y, {p[0], p[1], p[2], p[3]});
        }
    SDL_FreeSurface(rgba);
    return image;
}

// Looks at every second pixel of every second row, a quarter of the picture, and packs each colour
// into one key without alpha: {1, 2, 3} becomes 0x010203. Pixels that differ only in alpha count
// as one colour.
std::size_t DistinctColours(const PixelImage& image) {
    std::set<std::uint32_t> colours;
    for (int y = 0; y < image.Height(); y += 2)
        for (int x = 0; x < image.Width(); x += 2) {
            const Rgba8 p = image.At(x, y);
            colours.insert(static_cast<std::uint32_t>(p.r << 16 | p.g << 8 | p.b));
        }
    return colours.size();
}

// Dark pixels inside a target-pixel rectangle: the ink of dark text on a light ground.
int Ink(const PixelImage& image, const Rect& target) {
    // The bounds are cut to whole pixels and the right and bottom edges are excluded. All three
    // channels must be below 100, so a strong colour such as {200, 0, 0} is not ink.
    int ink = 0;
    for (int y = static_cast<int>(target.y); y < static_cast<int>(target.y + target.height); ++y)
        for (int x = static_cast<int>(target.x); x < static_cast<int>(target.x + target.width); ++x)
            if (const Rgba8 p = image.At(x, y); p.r < 100 && p.g < 100 && p.b < 100) ++ink;
    return ink;
}

// Takes script coordinates as pixel indexes without scaling, so it holds only while one script
// point is one target pixel.
Rgba8 PixelAt(const PixelImage& image, Vec2 script) {
    return image.At(static_cast<int>(script.x), static_cast<int>(script.y));
}

// Members are destroyed in reverse order, so the systems and the driver, which are given the
// world, go before it. The platform and the renderer are pointers because they can be made only in
// SetUp, once the environment is prepared.
struct PresentationScript : ::testing::Test {
    PresentationLog log; // outlives the world
    World world;
    InputSystem input{world};
    EventSystem events{world, input};
    FrameDriver driver{world, kStep};
    std::unique_ptr<SdlPlatform> platform;
    std::unique_ptr<RenderSystem> renderer;
    PresentationScene scene;

    void SetUp() override {
        // The seed and the clock are fixed before the scene is built, so whatever it draws from
        // them while building is repeatable too.
        Random::Seed(20260501);
        Clock::SetFixed(DateTime::FromCivil(2026, 5, 1, 9, 0, 0));
        // SDL picks its video driver when video starts, so this has to come before Create. The
        // dummy driver needs no display.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        auto created = SdlPlatform::Create(PlatformSettings{});
        // A failure here skips the test body but still runs TearDown, where resetting the empty
        // pointers does nothing.
        ASSERT_TRUE(created.IsOk()) << created.Message();
        platform = std::move(created.Value());
        // Borrows the platform's backend, so the platform must exist first. Pictures are asked for
        // explicitly, by the screenshot callback in Play.
        renderer = std::make_unique<RenderSystem>(world, platform->Backend(), RenderSystem::Schedule::OnDemand);
        SpriteProvider::RegisterPrefix(std::string(kArtPrefix), DrawPresentationSprite);
        scene = PresentationScene::Build(log);
    }
    void TearDown() override {
        // The renderer goes before the platform whose backend it uses. The registries and the
        // clock are reached through static calls and would otherwise carry over into the next test
        // in this process.
        renderer.reset();
        platform.reset();
        SpriteProvider::ClearRegistry();
        Templates::ClearRegistry();
        Clock::UseSystem();
    }

    // Plays the script to its end at the fixed step; screenshots go through the renderer as
    // the executable's headless loop takes them.
    void Play(const std::string& text) {
        auto script = Script::Parse(text);
        // A fatal assertion leaves only Play, not the test that called it, so callers wrap the
        // call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(script) << script.Message();
        // The frame is rendered right before it is saved, so the file shows the scene as it stands
        // at the script's screenshot line.
        ScriptPlayer player(world, std::move(script.Value()), [this](const std::string& file) {
            renderer->RenderFrame();
            return renderer->Backend().SaveScreenshot(file);
        });
        // One frame at a time, so the end of the script is noticed before another frame is
        // stepped.
        for (long long frame = 0; frame < kFrameLimit && !player.Finished(); ++frame) driver.StepFrames(1);
        ASSERT_TRUE(player.Finished()) << "the script did not end within " << kFrameLimit << " frames";
        // Reaching the end is not yet success, so the error text is checked as well.
        ASSERT_EQ(player.Error(), "");
    }

    // The logged events of the named objects, in order.
    std::vector<std::string> EventsOf(std::initializer_list<std::string_view> objects) const {
        // The outer loop runs over the log, so the result keeps the log's order and not that of
        // the arguments: asking for Gem and Slot leaves "Slot:drop Gem" between two gem events.
        // The added colon makes the name match whole, so "Slot" does not pick up an entry starting
        // with "Slot0:".
        std::vector<std::string> found;
        for (const std::string& e : log.events)
            for (std::string_view name : objects)
                if (e.starts_with(std::string(name) + ":")) found.push_back(e);
        return found;
    }
};

TEST_F(PresentationScript, APlayedSessionReachesEveryControlInOrderAndShowsTheResult) {
    const std::string shot = std::string(IDLEMERGE_TEST_BINARY_DIR) + "/presentation_script.png";
    // A picture left by an earlier run would otherwise pass for this one's if the script failed to
    // write its own.
    std::remove(shot.c_str());
    ASSERT_NO_FATAL_FAILURE(Play(Session(shot)));

    {
        SCOPED_TRACE("button");
        EXPECT_EQ(EventsOf({"Button"}), (std::vector<std::string>{"Button:click 1", "Button:click 2"}));
        // The label is Korean for "times pressed 2".
        EXPECT_EQ(scene.buttonLabel->GetText(), "누른 횟수 2");
    }
    {
        SCOPED_TRACE("drag and drop");
        EXPECT_EQ(EventsOf({"Gem", "Slot"}),
                  (std::vector<std::string>{"Gem:down", "Gem:begin drag", "Gem:drag", "Gem:drag", "Gem:drag",
                                            "Slot:drop Gem", "Gem:end drag", "Gem:up"}))
            << "the drop reaches the slot before the gem hears its drag end; a drag is no click";
        EXPECT_EQ(scene.gem->Position(), scene.slot->Position()) << "the slot took the gem";
    }
    {
        SCOPED_TRACE("recycling list");
        EXPECT_EQ(EventsOf({"List"}), (std::vector<std::string>{"List:row 0", "List:row 1", "List:row 2", "List:row 3",
                                                                "List:row 4", "List:row 5", "List:row 6"}))
            << "built with the four rows in view; the scroll handed over each row coming into view once";
        EXPECT_FLOAT_EQ(scene.list->ScrollOffset(), 250);
        std::vector<int> shown;
        scene.list->ForEachShownRow([&](GameObject& row, int index) {
            shown.push_back(index);
            for (int slot = 0; slot < kSlotsPerRow; ++slot) {
                const Text* number = row.FindChild("Slot" + std::to_string(slot) + "/Text")->GetComponent<Text>();
                // Numbers run on across rows, so row 2 starts at 2 * kSlotsPerRow. A reused row
                // object that kept its old texts would fail here.
                EXPECT_EQ(number->GetText(), std::to_string(index * kSlotsPerRow + slot)) << "row " << index;
            }
        });
        // Rows are 100 points high: offset 250 puts the top edge at row 2.5 and the bottom edge,
        // 650, at row 6.5. Five rows are touched, and the count below shows that the seven rows
        // handed over did not need seven objects.
        EXPECT_EQ(shown, (std::vector<int>{2, 3, 4, 5, 6})) << "rows 2.5 to 6.5 overlap the 400-point viewport";
        EXPECT_LE(scene.list->RowObjectCount(), 5u);
    }
    {
        SCOPED_TRACE("input field");
        EXPECT_EQ(EventsOf({"NameField"}),
                  (std::vector<std::string>{"NameField:changed 한", "NameField:changed 한글", "NameField:end edit 한글"}))
            << "compositions change nothing until the IME commits; Enter ends the edit once";
        EXPECT_EQ(scene.field->GetText(), "한글");
        EXPECT_EQ(scene.field->CompositionText(), "");
        EXPECT_FALSE(scene.field->IsFocused());
        EXPECT_EQ(events.Selected(), nullptr);
        EXPECT_EQ(scene.fieldText->GetText(), "한글");
    }
    {
        SCOPED_TRACE("tween");
        // These two stop the test before the second click time and the optional are read below.
        ASSERT_EQ(log.clickTimes.size(), 2u);
        ASSERT_TRUE(log.tweenEndTime.has_value());
        EXPECT_EQ(EventsOf({"Star"}), (std::vector<std::string>{"Star:complete"})) << "the restart did not complete the first run";
        // Measured from the second click, because that click restarted the tween. An end can be
        // noticed only on a frame, so it may come up to one step late; 1e-6 absorbs rounding.
        const double ran = *log.tweenEndTime - log.clickTimes[1];
        EXPECT_GE(ran, PresentationScene::kStarSeconds - 1e-6) << "ended at the restart plus its duration";
        EXPECT_LE(ran, PresentationScene::kStarSeconds + kStep + 1e-6);
        EXPECT_NEAR(log.starAtTweenEnd.x, scene.starEnd.x, 1e-3);
        EXPECT_NEAR(log.starAtTweenEnd.y, scene.starEnd.y, 1e-3);
        EXPECT_NEAR(scene.star->LocalPosition().x, scene.starEnd.x, 1e-3) << "and stays at its end value";
    }
    {
        SCOPED_TRACE("every sprite came from the generator");
        for (const Image* image : world.FindObjectsOfType<Image>(true)) {
            if (image->Sprite()) {
                EXPECT_FALSE(image->Sprite()->IsPlaceholder()) << image->Sprite()->Path();
            }
        }
    }

    SCOPED_TRACE("screenshot " + shot);
    // An unreadable file gives an empty image, so the size checks end the test before any pixel is
    // read.
    const PixelImage png = LoadPng(shot);
    ASSERT_EQ(png.Width(), Screen::Width()) << "the script's screenshot was written and reads back";
    ASSERT_EQ(png.Height(), Screen::Height());
    EXPECT_GT(DistinctColours(png), 500u) << "not blank: gradients, outlines and glyph edges";
    const Rect fieldText = Screen::ToTarget(scene.fieldText->ScreenRect());
    EXPECT_GT(Ink(png, fieldText), 300) << "the committed Korean text drew ink in the field";
    const Rect field = Screen::ToTarget(scene.field->GetComponent<RectTransform>()->ScreenRect());
    // Takes the right half of the text's width but the field's own height, less 8 pixels at the
    // top and bottom so that the field's edges are not counted as ink.
    EXPECT_EQ(Ink(png, {fieldText.x + fieldText.width / 2, field.y + 8, fieldText.width / 2, field.height - 16}), 0)
        << "two syllables, left aligned: the right half of the field stays clear";
    const Rgba8 inSlot = PixelAt(png, PresentationScene::kSlotAt);
    // Bytes are promoted to int before the subtraction, so a reddish pixel gives a negative number
    // (40 - 200 = -160) instead of wrapping round.
    EXPECT_GT(inSlot.b - inSlot.r, 100) << "the gem is drawn in the slot";
    const Rgba8 gemHome = PixelAt(png, PresentationScene::kGemAt);
    EXPECT_LT(gemHome.b - gemHome.r, 60) << "and no longer at home";
    // The star travels along x only, so its end point keeps the starting y.
    const Rgba8 starEnd = PixelAt(png, {PresentationScene::kStarAt.x + PresentationScene::kStarTravel, PresentationScene::kStarAt.y});
    EXPECT_GT(starEnd.r, 200);
    EXPECT_LT(starEnd.b, 120) << "the star is drawn at its tween's end";
}

} // namespace
