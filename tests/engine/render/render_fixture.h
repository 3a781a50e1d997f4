/*
 * Sets up a fresh world for each test and builds the objects that the presentation tests put in
 * it. Objects are created without naming a world and turn up in the fixture's, so they are made
 * while the fixture lives. Interface objects take their place from a Layout, filled in by chained
 * calls and applied by Place.
 */
#pragma once
// A world with helpers that build interface objects by anchors, pivot, position and size, and
// world sprites, for the presentation tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/font_metrics.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_provider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine::testing {

// Placement of an interface object: Layout().Anchors({0, 0}, {1, 1}).Pivot({0, 1}).At({5, 0}).Size({10, 20}).
struct Layout {
    // Left alone, a layout is a 100 by 100 box centred on its parent.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position;
    Vec2 size{100, 100};

    // The setters change this object and return it, so a chain works on one Layout and not on
    // copies.
    Layout& Anchors(Vec2 min, Vec2 max) {
        anchorMin = min;
        anchorMax = max;
        return *this;
    }
    Layout& Pivot(Vec2 p) {
        pivot = p;
        return *this;
    }
    Layout& At(Vec2 p) {
        position = p;
        return *this;
    }
    Layout& Size(Vec2 s) {
        size = s;
        return *this;
    }
};

inline RectTransform* Place(GameObject* object, const Layout& l) {
    RectTransform* rect = RectTransform::Ensure(object);
    rect->SetAnchors(l.anchorMin, l.anchorMax);
    rect->SetPivot(l.pivot);
    rect->SetSizeDelta(l.size);
    rect->SetAnchoredPosition(l.position);
    return rect;
}

// A sprite of one colour, `width` x `height` pixels.
inline SpritePtr SolidSprite(int width, int height, Rgba8 colour = {255, 255, 255, 255}, SpriteBorder border = {}) {
    // 100 pixels make one world unit and the pivot is the middle, so a 10 by 10 sprite is 0.1
    // units wide and centred on its object.
    SpriteArt art{PixelImage(width, height, colour), 100, {0.5f, 0.5f}, border};
    return std::make_shared<const Sprite>("Test/solid", std::move(art), false);
}

struct RenderFixture : ::testing::Test {
    World world;
    FixedWidthFontMetrics fonts;

    // The registry is static and would outlast the test, carrying its entries into the next one.
    ~RenderFixture() override { SpriteProvider::ClearRegistry(); }

    GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0, RenderMode mode = RenderMode::ScreenSpaceOverlay) {
        GameObject* object = GameObject::Create(name);
        Canvas* canvas = object->AddComponent<Canvas>();
        canvas->SetRenderMode(mode);
        canvas->SetSortingOrder(sortingOrder);
        return object;
    }

    GameObject* Ui(const std::string& name, GameObject* parent, const Layout& layout) {
        GameObject* object = GameObject::Create(name, parent);
        Place(object, layout);
        return object;
    }

    Image* MakeImage(const std::string& name, GameObject* parent, const Layout& layout) {
        return Ui(name, parent, layout)->AddComponent<Image>();
    }

    // Cameras get the main camera's tag unless told otherwise; pass another for a second camera.
    Camera* MakeCamera(const std::string& name, Vec3 position, const std::string& tag = "MainCamera") {
        GameObject* object = GameObject::Create(name);
        object->SetTag(tag);
        object->SetLocalPosition(position);
        return object->AddComponent<Camera>();
    }
};

} // namespace engine::testing
