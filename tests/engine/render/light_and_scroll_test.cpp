// The 2D light and the sprite's texture offset, as their draw commands and as the software
// renderer's pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/backend/sdl/sdl_platform.h"
#include "engine/render/light_2d.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "headless_screen_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

// 100 x 100 pixels (one world unit): left half red, right half blue.
SpritePtr HalfAndHalf() {
    // At 100 pixels per unit and a centred pivot, the picture spans half a unit to each side of
    // its object.
    SpriteArt art{PixelImage(100, 100, {255, 0, 0, 255}), 100, {0.5f, 0.5f}, {}};
    for (int y = 0; y < 100; ++y)
        for (int x = 50; x < 100; ++x) art.image.Set(x, y, {0, 0, 255, 255});
    return std::make_shared<const Sprite>("Test/halves", std::move(art), false);
}

// Draws the light straight into a list with a transform of its own, so neither a camera nor a
// backend takes part.
TEST(Light2D, DrawsOneAdditiveGlowOfItsRangeTintedByIntensity) {
    World world;
    Light2D& light = *GameObject::Create("Torch")->AddComponent<Light2D>();
    DrawList list;
    light.SetColor({1.0f, 0.5f, 0.2f, 1});
    light.SetRange(2);
    light.SetIntensity(0.5f);
    light.Draw(list, Affine2D::Scaling({10, -10}));
    ASSERT_EQ(list.Commands().size(), 1u);
    EXPECT_EQ(list.Commands()[0].blend, BlendMode::Additive);
    EXPECT_EQ(list.Commands()[0].texture.sprite, Light2D::Glow());
    const auto quad = list.AsSimpleQuad(list.Commands()[0]);
    ASSERT_TRUE(quad);
    // The range is a radius: 2 units each way make 4 across, times the scale of 10. The colours
    // below are the light's, multiplied by the intensity of 0.5.
    EXPECT_FLOAT_EQ(quad->destination.width, 40.0f);
    EXPECT_FLOAT_EQ(quad->destination.height, 40.0f);
    EXPECT_FLOAT_EQ(quad->color.r, 0.5f);
    EXPECT_FLOAT_EQ(quad->color.g, 0.25f);
    EXPECT_FLOAT_EQ(quad->color.b, 0.1f);

    light.SetIntensity(3);
    list.Clear();
    light.Draw(list, Affine2D::Identity());
    EXPECT_FLOAT_EQ(list.AsSimpleQuad(list.Commands()[0])->color.r, 1.0f) << "a bright light saturates, never wraps";

    // An unlit light adds no command at all, instead of a black glow that would cost a blend.
    light.SetIntensity(0);
    list.Clear();
    light.Draw(list, Affine2D::Identity());
    EXPECT_TRUE(list.Commands().empty());
}

TEST(SpriteTextureOffset, WrapsThePictureInsideItsRectangle) {
    struct Case {
        Vec2 offset;
        bool flipX;
        std::size_t pieces;
        float firstU0; // u sampled at the left edge
    };
    // Whole turns of the offset drop out, so 1.25 and -0.75 both act as 0.25. The picture is then
    // cut where u passes 1: one piece shows u from 0.25 to 1 over three quarters of the width, the
    // other 0 to 0.25 over the rest. An offset on both axes cuts twice and gives four pieces.
    for (const Case& c : {Case{{0, 0}, false, 1, 0}, Case{{0.25f, 0}, false, 2, 0.25f}, Case{{1.25f, 0}, false, 2, 0.25f},
                          Case{{-0.75f, 0}, false, 2, 0.25f}, Case{{0.25f, 0}, true, 2, 0.25f}, Case{{0.25f, 0.5f}, false, 4, 0.25f}}) {
        SCOPED_TRACE(::testing::Message() << "offset " << c.offset.x << "," << c.offset.y << " flip " << c.flipX);
        World world;
        SpriteRenderer* sprite = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
        sprite->SetSprite(HalfAndHalf());
        sprite->SetTextureOffset(c.offset);
        sprite->SetFlipX(c.flipX);
        DrawList list;
        sprite->Draw(list, Affine2D::Scaling({100, -100}));
        ASSERT_EQ(list.Commands().size(), c.pieces);
        float covered = 0;
        for (const DrawCommand& command : list.Commands()) {
            const auto quad = list.AsSimpleQuad(command);
            ASSERT_TRUE(quad) << "every piece stays a plain rectangle";
            // Summing the areas catches gaps and missing pieces; the uv limits make sure that no
            // piece relies on the texture repeating.
            covered += quad->destination.width * quad->destination.height;
            EXPECT_GE(quad->sourceUv.x, 0.0f);
            EXPECT_LE(quad->sourceUv.x + quad->sourceUv.width, 1.0f + 1e-5f);
        }
        EXPECT_NEAR(covered, 100.0f * 100.0f, 1e-2f) << "the pieces tile the rectangle";
        // Vertex 0 belongs to the first piece, which must start at the wrapped offset, mirrored or
        // not.
        EXPECT_NEAR(list.Vertices()[0].uv.x, c.firstU0, 1e-5f);
    }
}

struct LightAndScrollPixels : HeadlessScreenFixture {
    // The base set-up comes first because it creates the platform and renderer that Render() uses.
    // The grey background leaves room for a light to brighten each channel.
    void SetUp() override {
        HeadlessScreenFixture::SetUp();
        MakeCamera("Main", {0, 0, -10})->SetBackgroundColor(Color::FromRgba(40, 40, 40));
    }
};

// The screen's middle is (360, 640); a world unit is 100 pixels.
TEST_F(LightAndScrollPixels, AnOffsetPictureShowsItsHalvesSwapped) {
    SpriteRenderer* sprite = GameObject::Create("Sky")->AddComponent<SpriteRenderer>();
    sprite->SetSprite(HalfAndHalf());
    PixelImage plain = Render();
    EXPECT_EQ(plain.At(330, 640), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(plain.At(390, 640), (Rgba8{0, 0, 255, 255}));
    // The sprite covers x 310 to 410. Pixel 330 had u of about 0.2 and now reads 0.7, in the blue
    // half; pixel 390 goes from 0.8 to 1.3, which wraps to 0.3, in the red half.
    sprite->SetTextureOffset({0.5f, 0});
    PixelImage shifted = Render();
    EXPECT_EQ(shifted.At(330, 640), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(shifted.At(390, 640), (Rgba8{255, 0, 0, 255}));
}

TEST_F(LightAndScrollPixels, ALightBrightensWhatIsBelowItWithinItsRange) {
    Light2D* light = GameObject::Create("Torch")->AddComponent<Light2D>();
    light->SetColor({1, 0.5f, 0, 1});
    light->SetRange(1);
    const PixelImage lit = Render();
    const Rgba8 centre = lit.At(360, 640);
    // The glow is added to the background of 40, so red can reach full and green roughly 40 + 128
    // at most. The bounds are loose enough not to depend on the glow's exact falloff.
    EXPECT_GT(centre.r, 200);
    EXPECT_GT(centre.g, 100);
    EXPECT_LT(centre.g, centre.r);
    EXPECT_EQ(centre.b, 40) << "no blue in the light: the background's blue stays";
    // A range of 1 unit is 100 pixels, so 120 to the side is outside it.
    EXPECT_EQ(lit.At(360 + 120, 640), (Rgba8{40, 40, 40, 255})) << "beyond the range nothing changes";

    light->SetIntensity(0.5f);
    const Rgba8 dimmer = Render().At(360, 640);
    EXPECT_LT(dimmer.r, centre.r);
    // Still above the background's 40: a halved light is weaker, not gone.
    EXPECT_GT(dimmer.r, 40);
}

} // namespace
