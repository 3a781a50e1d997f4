/*
 * Checks how a DrawList records quads, meshes and clips, without a backend. Quads go in as four
 * mapped corners, and AsSimpleQuad works back from the stored vertices to a rectangle, a turn and
 * a mirror, or yields nothing when the shape or colours do not allow it. Clips are a stack whose
 * current intersection is stored with a command as it is added, so the order of pushes, adds and
 * pops decides the result.
 */
#include <gtest/gtest.h>

#include "engine/render/affine_2d.h"
#include "engine/render/draw_list.h"

using namespace engine;

namespace {

// The corners of a 100 x 50 picture mapped by `m` (top-left, top-right, bottom-right,
// bottom-left; local y down like target pixels), with the full texture.
std::array<Vertex, 4> Corners(const Affine2D& m, Color c = Color::White()) {
    // The uv values stay with the picture's corners whatever the transform does, which is what
    // lets a mirror be told from a plain move.
    return {{{m.Apply({0, 0}), c, {0, 0}}, {m.Apply({100, 0}), c, {1, 0}}, {m.Apply({100, 50}), c, {1, 1}}, {m.Apply({0, 50}), c, {0, 1}}}};
}

TEST(DrawList, RectanglesAreRecognisedAsQuadsWithTheirTurnAndMirror) {
    struct Case {
        const char* name;
        Affine2D transform;
        Rect destination;
        float angle;
        bool flipX;
    };
    // The destination is the rectangle before its turn, around the turned centre. For the quarter
    // turn the centre (50, 25) maps to (-25, 50), which gives {-75, 25, 100, 50} with 90 degrees.
    // The mirrored picture runs from x = 200 back to 100, so its left edge is 100, and the mirror
    // is reported in flipX while sourceUv stays {0, 0, 1, 1}.
    const Case cases[] = {
        {"moved", Affine2D::Translation({10, 20}), {10, 20, 100, 50}, 0, false},
        {"scaled", Affine2D::Scaling({2, 3}), {0, 0, 200, 150}, 0, false},
        {"quarter turn", Affine2D::FromTrs({0, 0}, 90, {1, 1}), {-75, 25, 100, 50}, 90, false},
        {"mirrored", Affine2D::FromTrs({200, 0}, 0, {-1, 1}), {100, 0, 100, 50}, 0, true},
    };
    for (const Case& c : cases) {
        DrawList list;
        list.AddQuad({}, Corners(c.transform));
        const auto quad = list.AsSimpleQuad(list.Commands()[0]);
        ASSERT_TRUE(quad.has_value()) << c.name;
        EXPECT_NEAR(quad->destination.x, c.destination.x, 1e-3) << c.name;
        EXPECT_NEAR(quad->destination.y, c.destination.y, 1e-3) << c.name;
        EXPECT_NEAR(quad->destination.width, c.destination.width, 1e-3) << c.name;
        EXPECT_NEAR(quad->destination.height, c.destination.height, 1e-3) << c.name;
        EXPECT_NEAR(quad->angleDegrees, c.angle, 1e-3) << c.name;
        EXPECT_EQ(quad->flipX, c.flipX) << c.name;
        EXPECT_EQ(quad->sourceUv, (Rect{0, 0, 1, 1})) << c.name;
    }
}

TEST(DrawList, SkewsGradientsAndMeshesTakeTheGeneralPath) {
    DrawList list;
    list.AddQuad({}, Corners(Affine2D{1, 0, 0.5f, 1, 0, 0})); // skewed
    std::array<Vertex, 4> gradient = Corners(Affine2D::Identity());
    // One differing corner is enough: a simple quad carries a single colour.
    gradient[2].color = Color::Black();
    list.AddQuad({}, gradient);
    list.AddMesh({}, {{{0, 0}, {}, {}}, {{1, 0}, {}, {}}, {{0, 1}, {}, {}}}, {0, 1, 2});
    list.AddMesh({}, {}, {});
    ASSERT_EQ(list.Commands().size(), 3u) << "an empty mesh adds nothing";
    // An empty optional sends the caller to the general path.
    for (const DrawCommand& c : list.Commands()) EXPECT_FALSE(list.AsSimpleQuad(c).has_value());
}

TEST(DrawList, ClipsNestByIntersection) {
    DrawList list;
    list.AddClear(Color::Black());
    list.PushClip({0, 0, 100, 100});
    // The second rectangle reaches from 50 to 150 on both axes; cut by the first it leaves 50 to
    // 100, hence {50, 50, 50, 50} on the quad below.
    list.PushClip({50, 50, 100, 100});
    list.AddQuad({}, Corners(Affine2D::Identity()));
    list.PopClip();
    list.AddQuad({}, Corners(Affine2D::Identity()));
    list.PopClip();
    list.AddQuad({}, Corners(Affine2D::Identity()));
    // Command 0 is the clear, added before any push. The quads follow as 1, 2 and 3: under both
    // clips, under the outer one after a pop, and under none.
    EXPECT_FALSE(list.Commands()[0].clip.has_value());
    EXPECT_EQ(list.Commands()[1].clip, (std::optional<Rect>{Rect{50, 50, 50, 50}}));
    EXPECT_EQ(list.Commands()[2].clip, (std::optional<Rect>{Rect{0, 0, 100, 100}}));
    EXPECT_FALSE(list.Commands()[3].clip.has_value());
}

} // namespace
