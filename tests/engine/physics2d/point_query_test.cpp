/*
 * Checks which collider, if any, lies under a point in the world. Box places a tagged box, and the
 * tests query it through Physics2D::OverlapPoint, with or without a filter, or ask a shape
 * directly. The last test takes the whole path of a pick: a screen point goes through the main
 * camera to a world point and from there into the query.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/circle_collider_2d.h"
#include "engine/physics2d/physics_2d.h"
#include "engine/render/camera.h"

using namespace engine;

namespace {

struct PointQuery : ::testing::Test {
    World world;

    // The tag doubles as the object's name; several boxes may share one tag.
    BoxCollider2D* Box(const char* tag, Vec3 position, Vec2 size = {1, 1}) {
        auto* object = GameObject::Create(tag);
        object->SetTag(tag);
        object->SetLocalPosition(position);
        auto* box = object->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        return box;
    }
};

TEST_F(PointQuery, FindsTheColliderWithTheTagUnderThePoint) {
    auto* item = Box("Item", {0, 0, 1});
    Box("Background", {0, 0, 0}, {10, 10});
    auto* other = Box("Item", {2, 0, 1});

    // The item covers -0.5 to 0.5 on both axes and the other one x 1.5 to 2.5, so x 1 falls in the
    // gap. The background spans -5 to 5 and lies under all these points.
    EXPECT_EQ(Physics2D::OverlapPoint({0.4f, -0.4f}, {.tag = "Item"}), item);
    EXPECT_EQ(Physics2D::OverlapPoint({2.2f, 0}, {.tag = "Item"}), other);
    EXPECT_EQ(Physics2D::OverlapPoint({1, 0}, {.tag = "Item"}), nullptr) << "between the two items";
    EXPECT_NE(Physics2D::OverlapPoint({1, 0}), nullptr) << "without a tag the background answers";
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}).size(), 2u);
}

TEST_F(PointQuery, InactiveDisabledAndFilteredCollidersAreNotFound) {
    auto* box = Box("Item", {});
    const Vec2 p{0, 0};
    // Active and enabled are switched off one at a time and restored, so each empty answer has a
    // single cause.
    box->gameObject()->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint(p), nullptr);
    box->gameObject()->SetActive(true);
    box->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint(p), nullptr);
    box->SetEnabled(true);
    EXPECT_EQ(Physics2D::OverlapPoint(p), box);

    box->gameObject()->SetLayer(5);
    // The mask holds one bit per layer, so a mask for layer 4 alone leaves out a box on layer 5.
    EXPECT_EQ(Physics2D::OverlapPoint(p, {.layerMask = Physics2D::LayerBit(4)}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint(p, {.layerMask = Physics2D::LayerBit(5)}), box);
    box->SetTrigger(true);
    EXPECT_EQ(Physics2D::OverlapPoint(p, {.includeTriggers = false}), nullptr);

    Object::Destroy(box->gameObject());
    // Destruction takes effect at the end of a frame, so a step must run before the collider is
    // gone from the query and the enabled list.
    world.Step(1.0 / 60);
    EXPECT_EQ(Physics2D::OverlapPoint(p), nullptr);
    EXPECT_TRUE(Collider2D::Enabled().empty());
}

TEST_F(PointQuery, ShapesFollowOffsetRotationAndScaleOfTheTree) {
    auto* parent = GameObject::Create("Parent");
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalRotation(90);
    auto* child = GameObject::Create("Long", parent);
    auto* box = child->AddComponent<BoxCollider2D>();
    box->SetSize({4, 1}); // long along local x, so along world y once turned
    // The parent's turn makes the box cover x 9.5 to 10.5 and y -2 to 2. Without it, the second
    // point at x 11.8 would be inside.
    EXPECT_TRUE(box->OverlapPoint({10, 1.8f}));
    EXPECT_FALSE(box->OverlapPoint({11.8f, 0}));

    auto* round = GameObject::Create("Round");
    round->SetLocalScale({3, 1, 1});
    auto* circle = round->AddComponent<CircleCollider2D>();
    circle->SetOffset({1, 0}); // at world x 3 after scaling
    EXPECT_TRUE(circle->OverlapPoint({3, 1.4f})) << "radius 0.5 x the larger scale 3";
    // The circle stays round under uneven scale: its radius is 1.5 along y too, although y itself
    // is not scaled.
    EXPECT_FALSE(circle->OverlapPoint({3, 1.6f}));
    EXPECT_FALSE(circle->OverlapPoint({0, 0}));
}

TEST_F(PointQuery, PicksTheWorldObjectUnderAScreenPointThroughTheCamera) {
    auto* eye = GameObject::Create("Camera");
    eye->SetTag("MainCamera");
    eye->SetLocalPosition({5, 0, -10});
    eye->AddComponent<Camera>()->SetOrthographicSize(6.4f); // 100 screen points per unit
    auto* tile = Box("Item", {6, 1, 0});
    Box("Item", {4, 1, 0});

    // 100 points right and up of the screen centre is one unit each, so (5, 0) becomes (6, 1).
    // Depth 10 from a camera at z -10 gives z 0. The item at x 4 would answer if x were mirrored.
    const Vec3 point = Camera::Main()->ScreenToWorldPoint({360 + 100, 640 + 100, 10});
    EXPECT_EQ(Physics2D::OverlapPoint(point.XY(), {.tag = "Item"}), tile);
}

} // namespace
