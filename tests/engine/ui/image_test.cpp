/*
 * Checks what images become when drawn: triangles, texture coordinates, tint and chosen sprite.
 * The shape tests configure an image, let it fill the fixture's one shared mesh, and measure the
 * resulting part by bounding box, area or covered points, so the fill checks do not depend on how
 * the shape is cut into triangles. The gradient and grey test reads the finished draw list
 * instead, because it needs the final vertex colours and sprite. A built part lives in the shared
 * mesh, so a test has to finish with it before building another image.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../render/render_fixture.h"
#include "engine/render/render_system.h"
#include "engine/ui/color_gradient.h"
#include "engine/ui/greyscale_effect.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite_swapper.h"

using namespace engine;
using namespace engine::testing;

namespace {

struct Images : RenderFixture {
    GameObject* canvas = MakeCanvas("Canvas");
    UiMesh mesh;

    // An image whose local rect is {0, 0, w, h} (pivot at its lower-left corner).
    Image* Pictured(Vec2 size) {
        // The pivot is the origin of local space, so with it at the lower-left corner the expected
        // rects below can be written from zero, without negative halves.
        Image* image = MakeImage("Image", canvas, Layout().Pivot({0, 0}).Size(size));
        image->SetSprite(SolidSprite(64, 64));
        return image;
    }
    // Clears and refills the same mesh on each call, so a reference from an earlier call no longer
    // describes its own image. It reads part 0, so the image must draw something.
    const UiMeshPart& Build(const Image* image) {
        mesh.Clear();
        image->PopulateMesh(mesh, fonts);
        return mesh.Part(0);
    }
};

// Bounding box of one vertex field (position or uv) over the part.
Rect Bounds(const UiMeshPart& part, Vec2 Vertex::*field) {
    // Both corners start from the first vertex, so the part must have at least one. The pointer to
    // member lets the same loop measure positions or texture coordinates.
    Vec2 lo = part.vertices[0].*field, hi = lo;
    for (const Vertex& v : part.vertices) {
        lo = {std::min(lo.x, (v.*field).x), std::min(lo.y, (v.*field).y)};
        hi = {std::max(hi.x, (v.*field).x), std::max(hi.y, (v.*field).y)};
    }
    return Rect::FromMinMax(lo, hi);
}

// Sums half the absolute cross product of each triangle's edges. The absolute value makes winding
// irrelevant, but overlapping triangles would count twice, so a matching area also shows that the
// fill does not cover the same ground repeatedly.
float Area(const UiMeshPart& part) {
    float area = 0;
    // Adding 2 to the index, rather than subtracting 2 from the unsigned size, keeps the loop from
    // wrapping around when there are no indices.
    for (std::size_t i = 0; i + 2 < part.indices.size(); i += 3) {
        const Vec2 a = part.vertices[part.indices[i]].position, b = part.vertices[part.indices[i + 1]].position,
                   c = part.vertices[part.indices[i + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// Tests the point against the three edges of each triangle: it is inside when it lies on the same
// side of them all, whichever way the triangle winds. Points on an edge count as inside, so a
// sample on the seam between two triangles, such as (25, 25) on a square's diagonal, is still
// covered.
bool Covers(const UiMeshPart& part, Vec2 p) {
    for (std::size_t i = 0; i + 2 < part.indices.size(); i += 3) {
        const Vec2 a = part.vertices[part.indices[i]].position, b = part.vertices[part.indices[i + 1]].position,
                   c = part.vertices[part.indices[i + 2]].position;
        auto side = [&](Vec2 u, Vec2 v) { return (v.x - u.x) * (p.y - u.y) - (p.x - u.x) * (v.y - u.y); };
        const float s1 = side(a, b), s2 = side(b, c), s3 = side(c, a);
        if ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0)) return true;
    }
    return false;
}

void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-4) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-4) << what;
}

TEST_F(Images, LinearFillsCutTheRectAndTheTextureFromTheirOrigin) {
    struct Case {
        const char* name;
        FillMethod method;
        int origin;
        Rect local, uv; // uv v runs down the texture
    };
    // Worked from a 0.3 fill of a 100 x 50 rect: 30 units wide for the horizontal cases and 15
    // high for the vertical ones. Origin 1 starts at the far edge, hence x = 70 and y = 35. Since
    // v runs downwards, the bottom strip shows v from 0.7 to 1 and the top strip v from 0 to 0.3.
    const Case cases[] = {
        {"left", FillMethod::Horizontal, 0, {0, 0, 30, 50}, {0, 0, 0.3f, 1}},
        {"right", FillMethod::Horizontal, 1, {70, 0, 30, 50}, {0.7f, 0, 0.3f, 1}},
        {"bottom", FillMethod::Vertical, 0, {0, 0, 100, 15}, {0, 0.7f, 1, 0.3f}},
        {"top", FillMethod::Vertical, 1, {0, 35, 100, 15}, {0, 0, 1, 0.3f}},
    };
    Image* image = Pictured({100, 50});
    image->SetType(ImageType::Filled);
    image->SetFillAmount(0.3f);
    for (const Case& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        const UiMeshPart& part = Build(image);
        ExpectRect(Bounds(part, &Vertex::position), c.local, c.name);
        ExpectRect(Bounds(part, &Vertex::uv), c.uv, c.name);
    }
    // Amounts above 1 are clamped when set, so the getter already returns the limited value.
    image->SetFillAmount(1.7f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1);
    image->SetFillAmount(0);
    // Populates the mesh directly instead of through Build, which would read a part 0 that an
    // empty fill does not create.
    mesh.Clear();
    image->PopulateMesh(mesh, fonts);
    EXPECT_EQ(mesh.PartCount(), 0u) << "an empty fill draws nothing";
}

TEST_F(Images, RadialFillsSweepFromTheirOriginInTheChosenDirection) {
    struct Case {
        const char* name;
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        float area;          // of the 100 x 100 square
        Vec2 inside, outside;
    };
    // The sample points tell apart shapes of equal area. The eighth, for example, turns 45 degrees
    // clockwise from straight down around (50, 50), giving the triangle (50, 50), (50, 0), (0, 0)
    // with area 1250: (30, 10) lies in it and (10, 30) just beyond the diagonal. The 180 fills
    // turn about the middle of an edge and the 90 fills about a corner, so half of either covers
    // 5000.
    const Case cases[] = {
        {"360 bottom, clockwise quarter", FillMethod::Radial360, 0, true, 0.25f, 2500, {25, 25}, {75, 25}},
        {"360 bottom, counter-clockwise quarter", FillMethod::Radial360, 0, false, 0.25f, 2500, {75, 25}, {25, 25}},
        {"360 bottom, eighth", FillMethod::Radial360, 0, true, 0.125f, 1250, {30, 10}, {10, 30}},
        {"360 top, clockwise three quarters", FillMethod::Radial360, 2, true, 0.75f, 7500, {25, 25}, {25, 75}},
        {"360 full", FillMethod::Radial360, 1, true, 1.0f, 10000, {99, 99}, {101, 50}},
        {"180 bottom, clockwise half", FillMethod::Radial180, 0, true, 0.5f, 5000, {25, 75}, {75, 75}},
        {"180 left, clockwise half", FillMethod::Radial180, 1, true, 0.5f, 5000, {75, 75}, {75, 25}},
        {"90 bottom-left, clockwise half", FillMethod::Radial90, 0, true, 0.5f, 5000, {20, 60}, {60, 20}},
        {"90 top-right, counter-clockwise half", FillMethod::Radial90, 2, false, 0.5f, 5000, {20, 60}, {60, 20}},
        {"90 top-right, clockwise half", FillMethod::Radial90, 2, true, 0.5f, 5000, {60, 20}, {20, 60}},
    };
    Image* image = Pictured({100, 100});
    image->SetType(ImageType::Filled);
    // The image is reused, so each case sets method, origin, direction and amount again and
    // inherits nothing from the one before.
    for (const Case& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        image->SetFillAmount(c.amount);
        const UiMeshPart& part = Build(image);
        EXPECT_NEAR(Area(part), c.area, 0.5f) << c.name;
        EXPECT_TRUE(Covers(part, c.inside)) << c.name;
        EXPECT_FALSE(Covers(part, c.outside)) << c.name;
        // The texture is mapped by position: uv (0, 0) is the rect's top-left.
        for (const Vertex& v : part.vertices) {
            EXPECT_NEAR(v.uv.x, v.position.x / 100, 1e-4) << c.name;
            EXPECT_NEAR(v.uv.y, 1 - v.position.y / 100, 1e-4) << c.name;
        }
    }
}

TEST_F(Images, SlicedKeepsTheCornersAndPreserveAspectFitsInside) {
    Image* image = Pictured({200, 100});
    // The last argument gives the sprite 10-pixel borders on its four sides, which splits both the
    // 30 x 30 texture and the 200 x 100 rect into a 3 x 3 grid.
    image->SetSprite(SolidSprite(30, 30, {255, 255, 255, 255}, {10, 10, 10, 10}));
    image->SetType(ImageType::Sliced);
    const UiMeshPart& sliced = Build(image);
    ASSERT_EQ(sliced.vertices.size(), 36u) << "nine quads";
    // The first quad is the lower-left corner: 10 x 10 units showing the texture's lower-left third.
    const Vertex* corner = sliced.vertices.data();
    // Within a quad, vertex 1 is the upper-right corner and vertex 3 the lower-left. The corner's
    // upper-right is 10 pixels in from the left and 20 down from the top of 30, hence uv (1/3,
    // 2/3).
    EXPECT_EQ(corner[3].position, (Vec2{0, 0}));
    EXPECT_EQ(corner[1].position, (Vec2{10, 10}));
    EXPECT_NEAR(corner[1].uv.x, 1.0f / 3, 1e-5);
    EXPECT_NEAR(corner[1].uv.y, 2.0f / 3, 1e-5);
    // The last quad holds vertices 32 to 35, so index 33 is its vertex 1, the upper-right corner.
    EXPECT_EQ(sliced.vertices[35 - 2].position, (Vec2{200, 100})) << "the last quad ends at the upper-right corner";

    Image* fitted = MakeImage("Fitted", canvas, Layout().Size({100, 100}));
    fitted->SetSprite(SolidSprite(100, 50));
    fitted->SetPreserveAspect(true);
    // The 2:1 sprite is limited by the square's width, so it becomes 100 x 50 and stays centred,
    // leaving 25 units free above and below.
    ExpectRect(Bounds(Build(fitted), &Vertex::position), {-50, -25, 100, 50}, "wide sprite in a square");
    fitted->SetNativeSize();
    EXPECT_EQ(fitted->GetComponent<RectTransform>()->Size(), (Vec2{100, 50}));

    Image* plain = MakeImage("Plain", canvas, Layout().Size({10, 10}));
    EXPECT_TRUE(Build(plain).texture.IsSolid()) << "without a sprite it is a plain coloured rect";
}

TEST_F(Images, GradientTintsTopToBottomAndGreyDrawsADesaturatedSprite) {
    Image* image = Pictured({100, 100});
    image->SetSprite(SolidSprite(4, 4, {255, 0, 0, 255}));
    auto* gradient = image->gameObject()->AddComponent<ColorGradient>();
    gradient->SetColors({1, 0, 0, 1}, {0, 0, 1, 1});
    auto* grey = image->gameObject()->AddComponent<GreyscaleEffect>();
    // The grey effect starts switched off so that the first draw list shows the gradient over the
    // untouched red sprite.
    grey->SetEnabled(false);

    DrawList list;
    RenderSystem::BuildDrawList(world, fonts, list);
    // The image is the last thing drawn, so its command is at the back of the list. The reference
    // points into the list and is not used again after the list is rebuilt.
    const DrawCommand& drawn = list.Commands().back();
    const Vertex* v = &list.Vertices()[drawn.firstVertex];
    EXPECT_EQ(v[0].color, (Color{1, 0, 0, 1})) << "top-left";
    EXPECT_EQ(v[3].color, (Color{0, 0, 1, 1})) << "bottom-left";
    EXPECT_EQ(drawn.texture.sprite->Image().At(0, 0), (Rgba8{255, 0, 0, 255}));

    gradient->SetEnabled(false);
    grey->SetEnabled(true);
    RenderSystem::BuildDrawList(world, fonts, list);
    const DrawCommand& greyed = list.Commands().back();
    const Rgba8 pixel = greyed.texture.sprite->Image().At(0, 0);
    EXPECT_EQ(pixel.r, pixel.g);
    EXPECT_EQ(pixel.g, pixel.b);
    // Red carries a weight of 0.299 in the usual luma formula: 0.299 x 255 is about 76.2, stored
    // as 76.
    EXPECT_EQ(pixel.r, 76) << "red's luminance";
    // Compares sprite pointers, not pixels: asking for the grey copy again must return the very
    // object that was drawn.
    EXPECT_EQ(SpriteProvider::Greyscale(image->Sprite()), greyed.texture.sprite) << "the grey copy is cached";
}

TEST_F(Images, TheSpriteSwapperShowsTheSpriteOfItsState) {
    // Serves the same blank 2 x 2 art for both names under the prefix, so the test tells the
    // sprites apart by path alone.
    SpriteProvider::RegisterPrefix("Toggle/", [](std::string_view) { return SpriteArt{PixelImage(2, 2), 100, {0.5f, 0.5f}, {}}; });
    Image* image = MakeImage("Music", canvas, Layout());
    auto* swapper = image->gameObject()->AddComponent<SpriteSwapper>();
    swapper->SetSprites("Toggle/on", "Toggle/off");
    // The swapper starts in the on state and applies it as soon as the sprites are set, without
    // waiting for a state change.
    EXPECT_EQ(image->Sprite()->Path(), "Toggle/on");
    swapper->Toggle();
    EXPECT_FALSE(swapper->State());
    EXPECT_EQ(image->Sprite()->Path(), "Toggle/off");
    swapper->SetState(true);
    EXPECT_EQ(image->Sprite()->Path(), "Toggle/on");
}

} // namespace
