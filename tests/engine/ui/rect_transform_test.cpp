/*
 * Checks how UI rectangles are placed in their parents, on the screen and in a camera's world.
 * Anchors, pivot, anchored position and size go in; local positions, screen rects and converted
 * points come out and are compared with hand-computed numbers. Most tests hang a child on one 400
 * x 200 panel centred on a 720 x 1280 screen, so the panel's lower-left corner is at screen point
 * (160, 540). An object's local position is what is stored, and the anchored position is read
 * relative to the anchors.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "../render/render_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

// Compares the lower-left corner and the size separately, so a failure shows whether the rect is
// misplaced or has the wrong extent.
void ExpectLayoutRect(const Rect& actual, const Rect& expected, const char* what) {
    ExpectNear(actual.Min(), expected.Min(), what);
    ExpectNear(actual.Size(), expected.Size(), what);
}

struct RectTransforms : RenderFixture {
    GameObject* canvas = MakeCanvas("Canvas");
    // 400 x 200 in the middle of the screen: its rect is {-200, -100, 400, 200}.
    GameObject* panel = Ui("Panel", canvas, Layout().Size({400, 200}));

    // The child's rectangle in the panel's space, measured from the panel's lower-left corner.
    Rect InPanel(const RectTransform* child) const {
        // The local position is the child's pivot measured from the panel's centre, and GetRect is
        // measured from that pivot. Adding the two and half the panel's size gives the distance
        // from its corner. The 200 and 100 are fixed, so this holds only while the panel keeps its
        // original size.
        const Vec3 p = child->gameObject()->LocalPosition();
        const Rect r = child->GetRect();
        return {p.x + r.x + 200, p.y + r.y + 100, r.width, r.height};
    }
};

TEST_F(RectTransforms, AnchorsPivotPositionAndSizePlaceTheRectInItsParent) {
    struct Case {
        const char* name;
        Layout layout;
        Rect expected; // in the panel, from its lower-left corner
    };
    // On a stretched axis the size is added to the anchor span. In the last case the anchors span
    // x from 100 to 300, so the width is 200 + 10 = 210 and the left edge 100 + 5 = 105. The top
    // strip hangs from its upper edge: 200 - 5 - 30 = 165.
    const Case cases[] = {
        {"centred point", Layout().Size({100, 50}), {150, 75, 100, 50}},
        {"lower-left corner", Layout().Anchors({0, 0}, {0, 0}).Pivot({0, 0}).At({10, 20}).Size({100, 50}), {10, 20, 100, 50}},
        {"upper-right corner", Layout().Anchors({1, 1}, {1, 1}).Pivot({1, 1}).At({-10, -20}).Size({100, 50}), {290, 130, 100, 50}},
        {"stretched both ways", Layout().Anchors({0, 0}, {1, 1}).Size({-20, -40}), {10, 20, 380, 160}},
        {"top strip", Layout().Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).At({0, -5}).Size({0, 30}), {0, 165, 400, 30}},
        {"pivot at its top-left", Layout().Pivot({0, 1}).Size({100, 50}), {200, 50, 100, 50}},
        {"stretched with an off-centre pivot", Layout().Anchors({0.25f, 0}, {0.75f, 1}).Pivot({0, 0}).At({5, 0}).Size({10, 0}),
         {105, 0, 210, 200}},
    };
    for (const Case& c : cases) {
        RectTransform* child = Place(GameObject::Create(c.name, panel), c.layout);
        ExpectLayoutRect(InPanel(child), c.expected, c.name);
        // Reading the position back shows that placing the rect and deriving its anchored position
        // are inverse steps for these anchors and pivots.
        ExpectNear(child->AnchoredPosition(), c.layout.position, c.name);
    }
}

TEST_F(RectTransforms, OffsetsReadAndWriteTheCornersAgainstTheirAnchors) {
    RectTransform* child = Place(GameObject::Create("Child", panel), Layout().Anchors({0, 0}, {1, 1}).Size({0, 0}));
    // Setting one corner must leave the other alone, so both are written before either is checked.
    child->SetOffsetMin({10, 20});
    child->SetOffsetMax({-30, -40});
    ExpectNear(child->OffsetMin(), {10, 20}, "offsetMin");
    ExpectNear(child->OffsetMax(), {-30, -40}, "offsetMax");
    ExpectLayoutRect(InPanel(child), {10, 20, 360, 140}, "stretched rect");
    // The size delta is the upper offset minus the lower one: -30 - 10 = -40 and -40 - 20 = -60.
    // The rect is 400 - 40 = 360 by 200 - 60 = 140.
    ExpectNear(child->SizeDelta(), {-40, -60}, "sizeDelta");

    // With point anchors the offsets are the corners' distances from the anchor point.
    RectTransform* point = Place(GameObject::Create("Point", panel), Layout().Pivot({0.25f, 0.5f}).At({10, 0}).Size({80, 40}));
    // The pivot sits 10 to the right of the anchor, with a quarter of the 80 width on its left:
    // the left edge is 10 - 20 = -10 and the right edge 10 + 60 = 70.
    ExpectNear(point->OffsetMin(), {-10, -20}, "point offsetMin");
    ExpectNear(point->OffsetMax(), {70, 20}, "point offsetMax");
    point->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 120);
    EXPECT_FLOAT_EQ(point->Size().x, 120);
}

TEST_F(RectTransforms, TheLocalPositionIsTheTruthAndAParentResizeKeepsTheAnchoredPosition) {
    RectTransform* child = Place(GameObject::Create("Child", panel), Layout().Anchors({1, 1}, {1, 1}).At({-50, -40}).Size({20, 20}));
    // The panel's upper-right corner is (200, 100) from its centre, so an offset of (-50, -40)
    // gives (150, 60).
    EXPECT_EQ(child->gameObject()->LocalPosition(), (Vec3{150, 60, 0}));

    // A tween moves the object itself: the anchored position follows.
    child->gameObject()->SetLocalPosition({120, 30, 7});
    // Nothing is laid out again here. The value is derived from the moved object: 120 - 200 = -80
    // and 30 - 100 = -70.
    ExpectNear(child->AnchoredPosition(), {-80, -70}, "after a direct move");

    // The parent grows: the child keeps its distance from the upper-right corner.
    panel->GetComponent<RectTransform>()->SetSizeDelta({600, 300});
    // Laying out the child puts it at the same offset from the new corner: 300 - 80 = 220 and 150
    // - 70 = 80. The depth of 7 set by the direct move is left as it was.
    child->ApplyLayout();
    EXPECT_EQ(child->gameObject()->LocalPosition(), (Vec3{220, 80, 7}));
    ExpectNear(child->AnchoredPosition(), {-80, -70}, "after the parent grew");

    // Changing its own anchors keeps the anchored position too.
    child->SetAnchors({0, 0}, {0, 0});
    // The anchor is now the lower-left corner of the 600 x 300 panel, so the position is -300 - 80
    // = -380 and -150 - 70 = -220.
    EXPECT_EQ(child->gameObject()->LocalPosition(), (Vec3{-380, -220, 7}));
}

TEST_F(RectTransforms, ScreenCornersFollowRotationAndScaleAndConvertBack) {
    RectTransform* child = Place(GameObject::Create("Child", panel), Layout().Anchors({0, 0}, {0, 0}).Pivot({0, 0}).Size({100, 50}));
    ExpectLayoutRect(child->ScreenRect(), {160, 540, 100, 50}, "unrotated");
    ExpectLayoutRect(child->CanvasRect(), {160, 540, 100, 50}, "canvas rect of an unscaled overlay");

    panel->SetLocalRotation(90);
    // The panel's lower-left (-200, -100) turns about the panel's pivot to (100, -200).
    ExpectLayoutRect(child->ScreenRect(), {410, 440, 50, 100}, "rotated a quarter turn");
    EXPECT_TRUE(child->ContainsScreenPoint({430, 470}));
    EXPECT_FALSE(child->ContainsScreenPoint({200, 560})) << "where it was before the turn";

    panel->SetLocalRotation(0);
    panel->SetLocalScale({2, 2, 1});
    const Vec2 screen = child->LocalToScreenPoint({10, 10});
    // The scale doubles both the corner's distance from the panel's centre and the 10 units inside
    // the child, giving (-20, 460). A point off the screen still converts both ways.
    ExpectNear(screen, {360 - 400 + 20, 640 - 200 + 20}, "scaled");
    ExpectNear(*child->ScreenToLocalPoint(screen), {10, 10}, "back to local");
    panel->SetLocalScale({0, 0, 1});
    // A zero scale flattens the panel to a point, so no single local point matches and the result
    // is empty. Callers have to check it before dereferencing.
    EXPECT_FALSE(child->ScreenToLocalPoint(screen).has_value());
}

TEST_F(RectTransforms, AReferenceResolutionScalesTheCanvasToTheScreen) {
    canvas->GetComponent<Canvas>()->SetReferenceResolution({1080, 1920});
    // The screen and the reference share one aspect ratio, so 720 / 1080 and 1280 / 1920 both give
    // 2/3 and the canvas measures exactly the reference size.
    EXPECT_NEAR(canvas->GetComponent<Canvas>()->ScaleFactor(), 720.0 / 1080.0, 1e-5);
    ExpectNear(canvas->GetComponent<RectTransform>()->Size(), {1080, 1920}, "canvas size in canvas units");
    RectTransform* corner = Place(GameObject::Create("Corner", canvas), Layout().Anchors({1, 1}, {1, 1}).Pivot({1, 1}).Size({108, 192}));
    // The rect measures 72 x 128 on screen after scaling by 2/3, so it starts at 720 - 72 = 648
    // and 1280 - 128 = 1152. The canvas rect below leaves the scale out: 1080 - 108 = 972.
    ExpectLayoutRect(corner->ScreenRect(), {648, 1152, 72, 128}, "upper-right corner on screen");
    ExpectLayoutRect(corner->CanvasRect(), {972, 1728, 108, 192}, "in canvas units");
}

TEST_F(RectTransforms, ACameraCanvasLivesInItsCamerasWorld) {
    GameObject* object = MakeCanvas("CameraCanvas", 0, RenderMode::ScreenSpaceCamera);
    Canvas* cameraCanvas = object->GetComponent<Canvas>();
    cameraCanvas->SetWorldCameraTag("UICamera");
    EXPECT_EQ(cameraCanvas->WorldCamera(), nullptr) << "no camera yet: drawn as an overlay";
    Camera* camera = MakeCamera("UICamera", {10, 5, -10}, "UICamera");
    // The orthographic size is half the visible height, so 12.8 units span 1280 points. The view
    // then reaches 3.6 units sideways and 6.4 upwards from the camera.
    camera->SetOrthographicSize(6.4f); // 100 screen points per unit
    EXPECT_EQ(cameraCanvas->WorldCamera(), camera) << "a camera enabled since the miss: searched again at once";
    camera->SetEnabled(false);
    EXPECT_EQ(cameraCanvas->WorldCamera(), nullptr) << "switched off: drawn as an overlay again";
    camera->SetEnabled(true);
    EXPECT_EQ(cameraCanvas->WorldCamera(), camera);
    world.Step(1.0 / 60);
    EXPECT_EQ(cameraCanvas->WorldCamera(), camera);

    RectTransform* corner = Place(GameObject::Create("Corner", object), Layout().Anchors({1, 1}, {1, 1}).Pivot({1, 1}).Size({100, 100}));
    const Vec3 pivot = corner->gameObject()->Position();
    // The corner's pivot is the canvas's upper-right corner: 10 + 3.6 and 5 + 6.4. The canvas
    // plane lies 100 units in front of the camera, at -10 + 100 = 90.
    EXPECT_NEAR(pivot.x, 13.6f, 1e-4);
    EXPECT_NEAR(pivot.y, 11.4f, 1e-4);
    EXPECT_NEAR(pivot.z, 90.0f, 1e-4);
    ExpectLayoutRect(corner->ScreenRect(), {620, 1180, 100, 100}, "same screen rect as an overlay");
    const Vec3 corner3d = cameraCanvas->ScreenToWorldPoint({720, 1280});
    EXPECT_NEAR(corner3d.x, 13.6f, 1e-4);
    EXPECT_NEAR(corner3d.y, 11.4f, 1e-4);

    // The camera moves: the canvas follows when it is laid out again.
    camera->gameObject()->SetLocalPosition({0, 0, -10});
    // Moving the camera does not move the canvas by itself here; the root has to be laid out again
    // before the corner is read at 0 + 3.6.
    cameraCanvas->UpdateRootTransform();
    EXPECT_NEAR(corner->gameObject()->Position().x, 3.6f, 1e-4);
}

} // namespace
