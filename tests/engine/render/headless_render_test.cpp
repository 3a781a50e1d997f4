/*
 * Runs the SDL platform without a display and checks what comes out of it: drawn frames, saved
 * screenshots, translated input events, start-up errors and font lookup. The drawing tests build a
 * world with the fixture's helpers, call Render() and compare single pixels or count pixels in a
 * rectangle. The screen is 720 x 1280 with the world origin at (360, 640) and y down, so the
 * expected positions follow from the scene by hand. The last two tests need no fixture and work on
 * SdlPlatform::Create and FontLocator directly.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/backend/sdl/font_locator.h"
#include "engine/backend/sdl/sdl_platform.h"
#include "engine/render/line_renderer.h"
#include "engine/render/painter.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "headless_screen_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

// Adds pixel counting to the headless fixture. Rectangles are cut to whole pixels, with the right
// and bottom edges excluded, and must lie inside the images.
struct HeadlessRender : HeadlessScreenFixture {
    // Dark pixels inside a target-pixel rectangle: the ink of black text on white.
    static int Ink(const PixelImage& image, const Rect& target) {
        // Red alone decides, and 128 itself does not count, so text of colour #808080 on white
        // adds nothing here.
        int ink = 0;
        for (int y = static_cast<int>(target.y); y < static_cast<int>(target.y + target.height); ++y)
            for (int x = static_cast<int>(target.x); x < static_cast<int>(target.x + target.width); ++x)
                if (image.At(x, y).r < 128) ++ink;
        return ink;
    }
    static int Differences(const PixelImage& a, const PixelImage& b, const Rect& target) {
        // There is no tolerance: one step in one channel makes a pixel different.
        int different = 0;
        for (int y = static_cast<int>(target.y); y < static_cast<int>(target.y + target.height); ++y)
            for (int x = static_cast<int>(target.x); x < static_cast<int>(target.x + target.width); ++x)
                if (!(a.At(x, y) == b.At(x, y))) ++different;
        return different;
    }
};

TEST_F(HeadlessRender, DrawsASceneWithKoreanTextIntoAPng) {
    // Paths starting with "Test/" are painted on request by this function; the scene below also
    // asks for a path outside the prefix to get the placeholder.
    SpriteProvider::RegisterPrefix("Test/", [](std::string_view) {
        SpriteArt art{PixelImage(64, 64), 100, {0.5f, 0.5f}, {}};
        Painter p(art.image);
        p.FillCircle({32, 32}, 28, Paint::Linear({0, 4}, Color::FromRgba(255, 210, 60), {0, 60}, Color::FromRgba(200, 90, 20)));
        p.Outline(2, Color::Black());
        return std::optional<SpriteArt>(std::move(art));
    });
    Camera* camera = MakeCamera("Main", {0, 0, -10});
    camera->SetBackgroundColor(Color::FromRgba(40, 60, 110));
    GameObject* hero = GameObject::Create("Hero");
    // At 100 pixels per unit, three units down put the figure's centre at y = 640 + 300 = 940,
    // where it is sampled below.
    hero->SetLocalPosition({0, -3, 0});
    hero->AddComponent<SpriteRenderer>()->SetSprite("Test/hero");
    GameObject::Create("Unknown")->AddComponent<SpriteRenderer>()->SetSprite("Missing/sprite");

    GameObject* canvas = MakeCanvas("Canvas");
    // Centred 300 above the middle, the panel covers x 60 to 660 and y 280 to 400, so the sample
    // at (80, 340) lies on it, near the left edge.
    Image* panel = MakeImage("Panel", canvas, Layout().At({0, 300}).Size({600, 120}));
    // Anchors from corner to corner with no extra size stretch the label over the whole panel, so
    // its ScreenRect later serves as the area to count ink in.
    Text* text = Ui("Label", panel->gameObject(), Layout().Anchors({0, 0}, {1, 1}).Size({0, 0}))->AddComponent<Text>();
    text->SetFontSize(48);
    text->SetColor(Color::Black());
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetText("안녕하세요 <color=#808080>세계</color>");

    const PixelImage screen = Render();
    ASSERT_EQ(screen.Width(), Screen::Width());
    const std::string file = std::string(IDLEMERGE_TEST_BINARY_DIR) + "/render_test_korean.png";
    ASSERT_TRUE(platform->Backend().SaveScreenshot(file).IsOk());

    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // Converting to RGBA32 fixes the byte order to r, g, b, a whatever format the PNG was loaded
    // in. The result is a surface of its own, so the loaded one can be freed before the check.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 720);
    EXPECT_EQ(rgba->h, 1280);
    std::set<std::uint32_t> colours;
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; y += 2)
        for (int x = 0; x < rgba->w; x += 2) {
            // Rows are stepped by pitch, which is in bytes and may be larger than four times the
            // width.
            const std::uint8_t* p = pixels + y * rgba->pitch + x * 4;
            colours.insert(static_cast<std::uint32_t>(p[0] << 16 | p[1] << 8 | p[2]));
        }
    SDL_FreeSurface(rgba);
    EXPECT_GT(colours.size(), 20u) << "the PNG is not blank: background, panel, sprite shades, placeholder, glyph edges";

    // The pieces are where the scene put them.
    EXPECT_EQ(screen.At(20, 1260), (Rgba8{40, 60, 110, 255})) << "camera background";
    EXPECT_EQ(screen.At(80, 340), (Rgba8{255, 255, 255, 255})) << "panel";
    EXPECT_EQ(screen.At(350, 640), (Rgba8{255, 0, 255, 255})) << "the placeholder of the unknown sprite";
    // The centre, y = 32 in the art, is halfway along the gradient from 4 to 60, so the colour is
    // near the mean of its ends, about (227, 150, 40).
    const Rgba8 heroCentre = screen.At(360, 940);
    EXPECT_GT(heroCentre.r, 200);
    EXPECT_LT(heroCentre.b, 100);

    // The Korean glyphs produce ink, and different words produce different ink (not one
    // missing-glyph box for all).
    const Rect textArea = Screen::ToTarget(text->ScreenRect());
    EXPECT_GT(Ink(screen, textArea), 300);
    // Changing the text and drawing again tests the glyph shapes: with identical boxes for all
    // letters, the two images would differ far less.
    text->SetText("가나다라마 바사");
    const PixelImage other = Render();
    EXPECT_GT(Differences(screen, other, textArea), 300);
    text->SetText("");
    // The panel behind the label is white, so without text no dark pixel may remain.
    EXPECT_EQ(Ink(Render(), textArea), 0);
}

// The backend makes its textures and scaled copies from packed pixels as from plain ones; a
// sprite kept without pixels draws nothing.
TEST_F(HeadlessRender, PackedSpritesDrawAsPlainOnesAtEverySizeAndSpritesWithoutPixelsDrawNothing) {
    PixelImage picture(48, 40);
    Painter p(picture);
    p.FillCircle({24, 20}, 18, Paint::Linear({0, 2}, Color::FromRgba(255, 210, 60), {0, 38}, Color::FromRgba(40, 90, 200)));
    p.Outline(2, Color::Black());
    GameObject* canvas = MakeCanvas("Canvas");
    std::vector<Image*> images;
    // The same 48 x 40 picture is shown at its own size, doubled, and reduced to 30 x 25, so both
    // the plain texture and scaled copies are covered.
    for (const Layout& at : {Layout().At({-200, 0}).Size({48, 40}), Layout().At({0, 0}).Size({96, 80}), Layout().At({200, 0}).Size({30, 25})})
        images.push_back(MakeImage("Picture", canvas, at));
    // A new sprite is built for each way of keeping pixels, from the same picture and under the
    // same name, so the storage is the one thing that changes between the frames.
    const auto drawn = [&](SpritePixels keep) {
        const auto sprite = std::make_shared<const Sprite>("Test/picture", SpriteArt{picture, 100, {0.5f, 0.5f}, {}}, false, keep);
        for (Image* image : images) image->SetSprite(sprite);
        return Render();
    };
    const PixelImage plain = drawn(SpritePixels::Plain);
    const PixelImage packed = drawn(SpritePixels::Packed);
    const PixelImage none = drawn(SpritePixels::None);
    // Hiding the images gives the reference for an empty canvas, against which the pixel-less
    // sprites are compared.
    for (Image* image : images) image->gameObject()->SetActive(false);
    const PixelImage blank = Render();
    const Rect all{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    EXPECT_EQ(Differences(plain, packed, all), 0);
    // These are the three layouts in screen pixels: for the first, 360 - 200 - 24 = 136 and 640 -
    // 20 = 620. Without this check the equality above would also hold for two blank frames. Even
    // the smallest circle, of radius 11.25, covers about 400 pixels, well over the 200 asked for.
    for (const Rect at : {Rect{136, 620, 48, 40}, Rect{312, 600, 96, 80}, Rect{545, 628, 30, 25}})
        EXPECT_GT(Differences(plain, blank, at), 200) << at.x << ": the picture is drawn there";
    EXPECT_EQ(Differences(none, blank, all), 0) << "a sprite without pixels draws nothing";
}

TEST_F(HeadlessRender, ALineIsFilledAlongItsPathAndNowhereElse) {
    Camera* camera = MakeCamera("Main", {0, 0, -10});
    camera->SetBackgroundColor(Color::Black());
    camera->SetOrthographicSize(6.4f); // 100 pixels per unit
    LineRenderer* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetWidth(0.2f, 0.2f);
    line->SetColors(Color::FromRgba(255, 0, 0), Color::FromRgba(255, 0, 0));
    // On screen the path runs from (260, 640) to (460, 640) and then up to (460, 440), 10 pixels
    // to each side.
    line->SetPositions({{-1, 0, 0}, {1, 0, 0}, {1, 2, 0}});
    const PixelImage screen = Render();
    // The last point, (466, 634), lies in the corner, right of the path's centre but within its
    // half width.
    for (const Vec2 inside : {Vec2{270, 640}, Vec2{455, 640}, Vec2{460, 500}, Vec2{466, 634}})
        EXPECT_EQ(screen.At(static_cast<int>(inside.x), static_cast<int>(inside.y)), (Rgba8{255, 0, 0, 255}))
            << inside.x << "," << inside.y;
    // In order: before the start, below and above the first arm, within the elbow, and 10 pixels
    // beyond the second arm's right edge at 470.
    for (const Vec2 outside : {Vec2{250, 640}, Vec2{360, 660}, Vec2{360, 620}, Vec2{400, 500}, Vec2{480, 600}})
        EXPECT_EQ(screen.At(static_cast<int>(outside.x), static_cast<int>(outside.y)), (Rgba8{0, 0, 0, 255}))
            << outside.x << "," << outside.y;
}

TEST_F(HeadlessRender, CaptureScreenWritesWhatTheNewestRenderSystemDraws) {
    Camera* camera = MakeCamera("Main", {0, 0, -10});
    camera->SetBackgroundColor(Color::FromRgba(10, 200, 30));
    const std::string file = std::string(IDLEMERGE_TEST_BINARY_DIR) + "/render_test_capture.png";
    // No frame has been drawn since the camera was made, so the colour found in the file shows
    // that the capture draws the world itself.
    ASSERT_TRUE(RenderSystem::CaptureScreen(file).IsOk());
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    // Pixel (360, 640) of the RGBA rows, at four bytes a pixel.
    const auto* centre = static_cast<const std::uint8_t*>(rgba->pixels) + 640 * rgba->pitch + 360 * 4;
    EXPECT_EQ((Rgba8{centre[0], centre[1], centre[2], 255}), (Rgba8{10, 200, 30, 255}));
    SDL_FreeSurface(rgba);
    // CaptureScreen is static and relies on a living RenderSystem; with the only one gone it must
    // report failure. The fixture's TearDown may reset the empty pointer again.
    renderer.reset();
    EXPECT_FALSE(RenderSystem::CaptureScreen(file).IsOk()) << "no render system left";
}

TEST_F(HeadlessRender, ThePumpHandsPointerKeyAndTextEventsOverInScreenPoints) {
    std::vector<PlatformEvent> received;
    platform->SetEventHandler([&](const PlatformEvent& e) { received.push_back(e); });

    // SDL_PushEvent copies the event, so one variable serves for all of them. It is cleared in
    // between because SDL_Event is a union and would keep bytes of the previous kind.
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 200;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, "한", sizeof(e.text.text));
    SDL_PushEvent(&e);
    EXPECT_TRUE(platform->PumpEvents());

    // An assertion rather than an expectation, because the lines below index the first three
    // entries.
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].type, PlatformEventType::PointerDown);
    // SDL counts y from the top, so 200 becomes 1280 - 200 = 1080.
    EXPECT_EQ(received[0].position, (Vec2{100, 1080})) << "y measured from the bottom";
    EXPECT_EQ(received[0].pointerId, 0);
    EXPECT_EQ(received[1].key, Key::Back);
    EXPECT_EQ(received[2].type, PlatformEventType::TextInput);
    EXPECT_EQ(received[2].text, "한");

    // Quitting shows in three places: the pump's return value, QuitRequested() and an event that
    // still reaches the handler.
    e = {};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    EXPECT_FALSE(platform->PumpEvents());
    EXPECT_TRUE(platform->QuitRequested());
    EXPECT_EQ(received.back().type, PlatformEventType::Quit);
}

// Removes the variables through which SDL would find a display or be told a driver, including the
// dummy one the fixture sets for the whole process.
TEST(SdlPlatformWithoutDisplay, AWindowedStartSaysSoAndSuggestsHeadless) {
    std::vector<std::pair<std::string, std::string>> saved;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        // The value is copied into a string before unsetenv, since the pointer from getenv need
        // not survive the change.
        if (const char* value = std::getenv(name)) saved.emplace_back(name, value);
        unsetenv(name);
    }
    PlatformSettings settings;
    settings.mode = PlatformMode::Window;
    auto created = SdlPlatform::Create(settings);
    // Restored before the first assertion, which could leave the test early and pass the stripped
    // environment on to later tests. Variables that were not set stay unset.
    for (const auto& [name, value] : saved) setenv(name.c_str(), value.c_str(), 1);
    ASSERT_FALSE(created.IsOk());
    EXPECT_NE(created.Message().find("no display"), std::string::npos) << created.Message();
    EXPECT_NE(created.Message().find("--headless"), std::string::npos) << created.Message();
}

TEST(FontLocator, AMissingSettingFallsBackToTheNanumGothicOfTheFontFolders) {
    auto found = FontLocator::Locate(std::filesystem::path("/nonexistent/font.ttf"), std::nullopt);
    ASSERT_TRUE(found.IsOk()) << found.Message();
    EXPECT_EQ(found.Value().regular.filename(), "NanumGothic.ttf");
    EXPECT_TRUE(found.Value().korean);
    // The bold file just found serves as a setting that surely exists and differs from the default
    // regular font, so the result tells whether the setting was used.
    auto configured = FontLocator::Locate(found.Value().bold, std::nullopt);
    ASSERT_TRUE(configured.IsOk());
    EXPECT_EQ(configured.Value().regular, found.Value().bold) << "an existing setting wins";
}

} // namespace
