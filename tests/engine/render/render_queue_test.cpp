/*
 * Builds small scenes and checks the order, clips and screen places in which they are drawn.
 * RenderQueue turns the world into a sorted list of items, and RenderSystem goes on to make draw
 * commands from it, so a test reads whichever stage shows its rule. Expected places assume a
 * screen of 720 by 1280 pixels with its centre at 360, 640.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/render_queue.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_mask_2d.h"
#include "render_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

struct DrawOrder : RenderFixture {
    SpritePtr sprite = SolidSprite(10, 10);

    SpriteRenderer* Sprite(const std::string& name, Vec3 position, int layer = 0, int order = 0, GameObject* parent = nullptr) {
        GameObject* object = GameObject::Create(name, parent);
        object->SetLocalPosition(position);
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetSprite(sprite);
        renderer->SetSortingLayer(layer);
        renderer->SetSortingOrder(order);
        return renderer;
    }

    std::vector<std::string> Order() {
        std::vector<RenderItem> items;
        RenderQueue::Build(world, items);
        std::vector<std::string> names;
        for (const RenderItem& item : items) {
            // The prefix keeps a camera's clear apart from an object of the same name. A clear has
            // just a camera to name it by, so the kind must be known before a pointer is followed.
            if (item.kind == RenderItem::Kind::Clear) names.push_back("clear:" + item.camera->gameObject()->Name());
            else if (item.kind == RenderItem::Kind::WorldRenderer) names.push_back(item.renderer->gameObject()->Name());
            else names.push_back(item.graphic->gameObject()->Name());
        }
        return names;
    }
};

TEST_F(DrawOrder, WorldSpritesSortByLayerOrderDistanceThenTree) {
    MakeCamera("Main", {0, 0, -10});
    Sprite("Hero", {0, 0, 0}, 1, 0);
    Sprite("Background", {0, 0, 0}, 0, 0);
    Sprite("Monster", {0, 0, 0}, 1, 5);
    Sprite("Far", {0, 0, 50}, 1, 0);
    Sprite("Near", {0, 0, -5}, 1, 0);
    GameObject* group = GameObject::Create("Group");
    Sprite("Child1", {}, 1, 0, group);
    Sprite("Child2", {}, 1, 0, group);
    // Background leads by its lower layer and Monster ends by its higher order. Between them the
    // distance from the camera at z -10 decides, farthest first: Far 60, then 10 for Hero and the
    // two children, then Near 5. The equal ones keep the order of the tree.
    EXPECT_EQ(Order(), (std::vector<std::string>{"clear:Main", "Background", "Far", "Hero", "Child1", "Child2", "Near", "Monster"}));
}

TEST_F(DrawOrder, CamerasDrawByDepthAndCullByLayerThenOverlaysOnTop) {
    Camera* ui = MakeCamera("UICamera", {0, 0, -10}, "UICamera");
    // This camera is made first but draws after Main because of its greater depth. As it clears
    // nothing, it adds no clear item of its own.
    ui->SetDepth(1);
    ui->SetClearFlags(CameraClearFlags::Nothing);
    ui->SetCullingMask(1u << 5);
    Camera* main = MakeCamera("Main", {0, 0, -10});
    // The two masks complement each other, so a sprite is drawn by one camera and not by both.
    main->SetCullingMask(~(1u << 5));
    Sprite("Battle", {});
    Sprite("DragIcon", {})->gameObject()->SetLayer(5);

    GameObject* popups = MakeCanvas("Popups", 10);
    MakeImage("Popup", popups, Layout());
    GameObject* hud = MakeCanvas("Hud", 0);
    MakeImage("Gold", hud, Layout());
    // A canvas bound to a camera is drawn with that camera, so Board comes before the overlays
    // though its sorting order equals Hud's.
    GameObject* menu = MakeCanvas("Menu", 0, RenderMode::ScreenSpaceCamera);
    menu->GetComponent<Canvas>()->SetWorldCamera(ui);
    MakeImage("Board", menu, Layout());

    EXPECT_EQ(Order(), (std::vector<std::string>{"clear:Main", "Battle", "Board", "DragIcon", "Gold", "Popup"}));
}

TEST_F(DrawOrder, GraphicsFollowTheTreeAndANestedCanvasCanSortOnItsOwn) {
    GameObject* canvas = MakeCanvas("Canvas", 0);
    Image* back = MakeImage("Back", canvas, Layout());
    MakeImage("BackChild", back->gameObject(), Layout());
    MakeImage("Front", canvas, Layout());
    GameObject* nested = Ui("Nested", canvas, Layout());
    // This order has no effect until sorting is overridden below; then -5 puts the nested canvas
    // before its parent's graphics at 0.
    nested->AddComponent<Canvas>()->SetSortingOrder(-5);
    MakeImage("InNested", nested, Layout());
    GameObject* top = MakeCanvas("Top", 3);
    MakeImage("TopImage", top, Layout());
    EXPECT_EQ(Order(), (std::vector<std::string>{"Back", "BackChild", "Front", "InNested", "TopImage"})) << "nested without override";

    nested->GetComponent<Canvas>()->SetOverrideSorting(true);
    EXPECT_EQ(Order(), (std::vector<std::string>{"InNested", "Back", "BackChild", "Front", "TopImage"}));

    // Back moves behind Front among its siblings and takes BackChild along.
    back->gameObject()->SetSiblingIndex(1);
    nested->SetActive(false);
    EXPECT_EQ(Order(), (std::vector<std::string>{"Front", "Back", "BackChild", "TopImage"}));
    // Hit order is the reverse of drawing order, so the graphic drawn last comes first.
    EXPECT_EQ(RenderQueue::GraphicsFrontToBack(world).front()->gameObject()->Name(), "TopImage");
}

TEST_F(DrawOrder, AMaskClipsItsDescendantsForDrawingAndRays) {
    GameObject* canvas = MakeCanvas("Canvas", 0);
    GameObject* viewport = Ui("Viewport", canvas, Layout().Size({200, 100})); // screen x 260..460, y 590..690
    viewport->AddComponent<RectMask2D>();
    // Interface y points up, so Row covers y 670 to 770 and shows through the viewport from 670 to
    // 690. The rays at 680 and 740 both meet Row itself; the mask alone tells them apart.
    Image* row = MakeImage("Row", viewport, Layout().At({0, 80}).Size({200, 100}));

    std::vector<RenderItem> items;
    RenderQueue::Build(world, items);
    // The viewport has no graphic of its own, so Row is the single item.
    ASSERT_EQ(items.size(), 1u);
    ASSERT_TRUE(items[0].clip.has_value());
    EXPECT_EQ(*items[0].clip, (Rect{260, 590, 200, 100})) << "target pixels, y down";
    EXPECT_TRUE(row->Raycast({300, 680})) << "inside the viewport";
    EXPECT_FALSE(row->Raycast({300, 740})) << "clipped away above the viewport";
    row->SetRaycastTarget(false);
    EXPECT_FALSE(row->Raycast({300, 680}));

    DrawList list;
    RenderSystem::BuildDrawList(world, fonts, list);
    EXPECT_EQ(list.Commands().back().clip, (std::optional<Rect>{Rect{260, 590, 200, 100}}));
}

TEST_F(DrawOrder, SpritesMapThroughTheCameraWithTheirPivotAndFlips) {
    Camera* camera = MakeCamera("Main", {1, 2, -10});
    camera->SetOrthographicSize(6.4f); // 100 pixels per unit
    SpriteRenderer* hero = Sprite("Hero", {1, 2, 0}); // 10 x 10 pixels: 0.1 units, centred
    hero->SetFlipX(true);
    DrawList list;
    RenderSystem::BuildDrawList(world, fonts, list);
    const auto quad = list.AsSimpleQuad(list.Commands().back());
    ASSERT_TRUE(quad.has_value());
    // Camera and sprite share x and y, so the sprite is centred on 360, 640 and its 10 pixels
    // start 5 before that.
    EXPECT_NEAR(quad->destination.x, 355, 1e-3);
    EXPECT_NEAR(quad->destination.y, 635, 1e-3);
    EXPECT_NEAR(quad->destination.width, 10, 1e-3);
    EXPECT_TRUE(quad->flipX);
    EXPECT_FALSE(quad->flipY);
    EXPECT_NEAR(hero->LocalBounds().x, -0.05f, 1e-6);
    EXPECT_NEAR(hero->LocalBounds().width, 0.1f, 1e-6);
}

} // namespace
