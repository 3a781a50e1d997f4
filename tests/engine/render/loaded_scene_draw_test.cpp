// A scene's load makes what its first frames draw: the headless screen after a load, then the
// scene's first frame, which should find every texture, text run and mesh picture made and
// nothing on screen to draw again.
#include <gtest/gtest.h>

#include <string>

#include "engine/backend/sdl/sdl_render_backend.h"
#include "engine/core/frame_driver.h"
#include "engine/core/scene_manager.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "headless_screen_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

struct LoadedSceneDraw : HeadlessScreenFixture {
    FrameDriver driver{world, 1.0 / 60};

    void SetUp() override {
        HeadlessScreenFixture::SetUp();
        SceneManager::ClearRegistry();
        // A framed panel (nine-sliced, so drawn as a mesh) and a round figure.
        SpriteProvider::RegisterPrefix("Test/", [](std::string_view path) {
            const bool panel = path == "Test/panel";
            SpriteArt art{PixelImage(48, 48), 100, {0.5f, 0.5f}, panel ? SpriteBorder{12, 12, 12, 12} : SpriteBorder{}};
            Painter p(art.image);
            if (panel) p.FillRect({0, 0, 48, 48}, Color::FromRgba(90, 60, 30));
            else p.FillCircle({24, 24}, 20, Color::FromRgba(220, 180, 40));
            p.Outline(2, Color::Black());
            return std::optional<SpriteArt>(std::move(art));
        });
    }
    void TearDown() override {
        HeadlessScreenFixture::TearDown();
        SceneManager::ClearRegistry();
    }
    SdlRenderBackend& Backend() { return static_cast<SdlRenderBackend&>(platform->Backend()); }
};

TEST_F(LoadedSceneDraw, TheFirstFrameAfterALoadMakesNothingAndDrawsNothingAgain) {
    SceneManager::Register("Shown", [this] {
        MakeCamera("Main", {0, 0, -10});
        GameObject::Create("Figure")->AddComponent<SpriteRenderer>()->SetSprite("Test/figure");
        // Looks its camera up while the scene is built, before the camera is awake.
        GameObject* canvas = MakeCanvas("Canvas", 0, RenderMode::ScreenSpaceCamera);
        canvas->GetComponent<Canvas>()->SetWorldCameraTag("MainCamera");
        // Panels of ten sizes (a picture each), more than one frame pictures.
        for (int i = 0; i < 10; ++i) {
            const float at = static_cast<float>(i);
            Image* panel = MakeImage("Panel", canvas, Layout().At({-250 + 50 * at, -300 + 40 * at}).Size({160 + 10 * at, 90}));
            panel->SetSprite("Test/panel");
            panel->SetType(ImageType::Sliced);
        }
        Text* label = Ui("Label", canvas, Layout().At({0, 500}).Size({600, 80}))->AddComponent<Text>();
        label->SetFontSize(40);
        label->SetText("Stage 1");
    });
    ASSERT_TRUE(SceneManager::LoadScene("Shown"));
    const std::size_t textures = Backend().CachedTextureCount(), pictures = Backend().CachedMeshPictureCount();
    EXPECT_EQ(pictures, 10u) << "every panel pictured within the load";

    driver.StepFrames(1);
    renderer->RenderFrame();
    EXPECT_EQ(Backend().CachedTextureCount(), textures) << "no texture, scaled copy or text run made in the first frame";
    EXPECT_EQ(Backend().CachedMeshPictureCount(), pictures);
    EXPECT_FALSE(Backend().LastDamage().whole) << "the load drew the scene as its first frame shows it";
    EXPECT_TRUE(Backend().LastDamage().areas.empty());
}

} // namespace
