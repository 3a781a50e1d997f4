/*
 * Checks the geometry a LineRenderer produces, without drawing any pixels. Each test sets up a
 * line, and DrawnLine() steps the world, builds the draw list and cuts the line's mesh out of it,
 * or returns nothing when the line added no command. The mesh holds two vertices for each distinct
 * point, one on either side of the path and in the order of the points, and the tests index it on
 * that basis. The list must contain nothing but the clears and one line.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/line_renderer.h"
#include "engine/render/render_system.h"
#include "render_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

// The camera shows 100 target pixels per world unit with the world origin at pixel (360, 640).
struct LineRenderers : RenderFixture {
    // A size of 6.4 is half the visible height, so 1280 pixels show 12.8 units, 100 pixels each.
    void SetUp() override { MakeCamera("Main", {0, 0, -10})->SetOrthographicSize(6.4f); }

    LineRenderer* MakeLine(Vec3 position = {}, Vec3 scale = Vec3::One()) {
        GameObject* object = GameObject::Create("Line");
        object->SetLocalPosition(position);
        object->SetLocalScale(scale);
        return object->AddComponent<LineRenderer>();
    }

    // The line's mesh: the one command after the two clears.
    struct Mesh {
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
    };
    // Stepping first lets changes made since the last call, such as a destroyed object, take
    // effect before the list is built.
    std::optional<Mesh> DrawnLine() {
        world.Step(1.0 / 60);
        DrawList list;
        RenderSystem::BuildDrawList(world, fonts, list);
        // Any other count means that the line drew nothing or that a second object is in the way,
        // so a test must remove its old line before adding another.
        if (list.Commands().size() != 3) return std::nullopt;
        const DrawCommand& c = list.Commands()[2];
        Mesh mesh;
        // Copied out because the list is local to this call. The indices are taken over as they
        // are stored.
        mesh.vertices.assign(list.Vertices().begin() + c.firstVertex, list.Vertices().begin() + c.firstVertex + c.vertexCount);
        mesh.indices.assign(list.Indices().begin() + c.firstIndex, list.Indices().begin() + c.firstIndex + c.indexCount);
        return mesh;
    }

    static void ExpectAt(const Vertex& v, Vec2 target) {
        EXPECT_NEAR(v.position.x, target.x, 1e-3);
        EXPECT_NEAR(v.position.y, target.y, 1e-3);
    }
};

TEST_F(LineRenderers, AStraightLineIsARectangleOfItsWidthBetweenItsEnds) {
    // World points ignore where the object is and how it is scaled; local points follow both.
    struct Case {
        bool worldSpace;
        Vec3 position, scale;
        float halfWidthPixels;
        float startX, endX;
    };
    // In world space the line keeps its 0.2 units, half of which is 10 pixels, and runs from 360
    // to 460. In local space the object's x of 1 moves the start to 460, and the scale of 2
    // doubles both the length, ending at 660, and the half width, now 20.
    for (const Case& c : {Case{true, {3, 2, 0}, {2, 2, 1}, 10, 360, 460},
                          Case{false, {1, 0, 0}, {2, 2, 1}, 20, 460, 660}}) {
        LineRenderer* line = MakeLine(c.position, c.scale);
        line->SetUseWorldSpace(c.worldSpace);
        line->SetWidth(0.2f, 0.2f);
        line->SetPositions({{0, 0, 0}, {1, 0, 0}});
        const auto mesh = DrawnLine();
        ASSERT_TRUE(mesh) << "world space " << c.worldSpace;
        ASSERT_EQ(mesh->vertices.size(), 4u);
        ASSERT_EQ(mesh->indices.size(), 6u);
        // Starting values far outside the screen, so the first vertex replaces them all. The
        // extent is taken over all vertices and does not depend on their order.
        float top = 1e9f, bottom = -1e9f, left = 1e9f, right = -1e9f;
        for (const Vertex& v : mesh->vertices) {
            top = std::min(top, v.position.y);
            bottom = std::max(bottom, v.position.y);
            left = std::min(left, v.position.x);
            right = std::max(right, v.position.x);
        }
        EXPECT_NEAR(bottom - top, 2 * c.halfWidthPixels, 1e-3);
        EXPECT_NEAR((bottom + top) / 2, 640, 1e-3);
        EXPECT_NEAR(left, c.startX, 1e-3);
        EXPECT_NEAR(right, c.endX, 1e-3);
        // Otherwise the next round would find two lines in the list, and DrawnLine() would return
        // nothing.
        Object::Destroy(line->gameObject());
    }
}

TEST_F(LineRenderers, ColourAndWidthRunAlongTheLengthNotThePointCount) {
    LineRenderer* line = MakeLine();
    line->SetColors({1, 0, 0, 1}, {0, 0, 1, 1});
    line->SetWidth(0.4f, 0);
    // The middle point sits a quarter of the way along.
    line->SetPositions({{0, 0, 0}, {1, 0, 0}, {4, 0, 0}});
    const auto mesh = DrawnLine();
    ASSERT_TRUE(mesh);
    ASSERT_EQ(mesh->vertices.size(), 6u);
    // Vertices 2 and 3 belong to the middle point. It lies 1 unit along a length of 4, so a
    // quarter of the way: red 0.75, blue 0.25 and a width of 0.3 units. Spacing by point count
    // would give one half instead.
    const Vertex& middle = mesh->vertices[2];
    EXPECT_NEAR(middle.color.r, 0.75f, 1e-4);
    EXPECT_NEAR(middle.color.b, 0.25f, 1e-4);
    EXPECT_NEAR(std::fabs(middle.position.y - mesh->vertices[3].position.y), 30, 1e-3) << "three quarters of 40 pixels";
    EXPECT_NEAR(mesh->vertices[4].position.y, mesh->vertices[5].position.y, 1e-3) << "zero width at the end";
    EXPECT_EQ(mesh->vertices[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(mesh->vertices[5].color, (Color{0, 0, 1, 1}));
}

TEST_F(LineRenderers, CornersAreMitredAndSharpTurnsAreCut) {
    // A right angle: the outer corner lies half a width out along both edges.
    LineRenderer* line = MakeLine();
    line->SetWidth(0.2f, 0.2f);
    line->SetPositions({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    auto mesh = DrawnLine();
    ASSERT_TRUE(mesh);
    const Vertex& a = mesh->vertices[2];
    const Vertex& b = mesh->vertices[3];
    // Which side comes first in a pair is left open, so the outer vertex is picked by its x. The
    // corner is at (460, 640), and the path turns up there, which puts the outside to the right
    // and below.
    const bool aOuter = a.position.x > b.position.x;
    ExpectAt(aOuter ? a : b, {470, 650});
    ExpectAt(aOuter ? b : a, {450, 630});

    // An almost complete reversal would mitre far away; it stays within the limit.
    line->SetPositions({{0, 0, 0}, {1, 0, 0}, {0, 0.01f, 0}});
    mesh = DrawnLine();
    ASSERT_TRUE(mesh);
    for (const Vertex& v : mesh->vertices) {
        EXPECT_LE(std::fabs(v.position.x - 410), 50 + LineRenderer::kMiterLimit * 10 + 1e-3);
        EXPECT_LE(std::fabs(v.position.y - 640), LineRenderer::kMiterLimit * 10 + 1e-3);
    }
}

TEST_F(LineRenderers, DrawsNothingWithoutTwoDistinctPointsOrWhenInvisible) {
    LineRenderer* line = MakeLine();
    struct Case {
        std::vector<Vec3> points;
        Color colour;
    };
    // No points, one point, two equal points, and a proper line in a fully transparent colour:
    // none may add a command.
    for (const Case& c : {Case{{}, Color::White()}, Case{{{1, 1, 0}}, Color::White()},
                          Case{{{1, 1, 0}, {1, 1, 0}}, Color::White()}, Case{{{0, 0, 0}, {1, 1, 0}}, Color::Clear()}}) {
        line->SetPositions(c.points);
        line->SetColors(c.colour, c.colour);
        EXPECT_FALSE(DrawnLine()) << c.points.size() << " points";
    }
    // A repeated point inside the line is dropped rather than drawn without a direction.
    line->SetColors(Color::White(), Color::White());
    line->SetPositions({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    const auto mesh = DrawnLine();
    ASSERT_TRUE(mesh);
    // Four points with one repeated leave three distinct ones, two vertices each.
    EXPECT_EQ(mesh->vertices.size(), 6u);
    // A segment of zero length has no direction, and dividing by its length would show up here as
    // a value that is not finite.
    for (const Vertex& v : mesh->vertices) EXPECT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
}

TEST_F(LineRenderers, SetPositionGrowsTheLineAndClearEmptiesIt) {
    LineRenderer* line = MakeLine();
    // Setting index 1 of an empty line must create the point before it too, hence a count of 2.
    line->SetPosition(1, {2, 0, 0});
    ASSERT_EQ(line->PositionCount(), 2u);
    line->SetPosition(0, {0, 0, 0});
    const auto mesh = DrawnLine();
    ASSERT_TRUE(mesh);
    // The last pair lies at the line's end, 2 units right of the origin: 360 + 200 = 560.
    EXPECT_NEAR(std::max(mesh->vertices[2].position.x, mesh->vertices[3].position.x), 560, 1e-3);
    line->ClearPositions();
    EXPECT_FALSE(DrawnLine());
}

} // namespace
