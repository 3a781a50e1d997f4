/*
 * Flattens the object trees of a world into one back-to-front list of render items. A single
 * depth-first walk gathers cameras, world renderers, canvas batches and masks; only then are they
 * sorted per camera, with the overlay canvases last, and moved into target pixels. Batches and
 * masks refer to one another by index while the walk still grows their vectors, and a running tree
 * number settles ties between equal sort keys.
 */
#include "engine/render/render_queue.h"

#include <algorithm>
#include <tuple>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// An active mask met in the walk. `parent` is the index of the mask around it, or -1, so masks
// chain from inner to outer.
struct Mask {
    Affine2D localToWorld;
    Rect rect;
    int parent;
};

struct GraphicEntry {
    const Graphic* graphic;
    Affine2D localToWorld;
    int mask;
};

// Graphics drawn as one run. `canvas` supplies the sorting values and `root` decides which camera
// draws the run; they differ only for a nested canvas that overrides sorting.
struct Batch {
    const Canvas* canvas;      // root or overriding canvas
    const Canvas* root;
    float z;                   // world z of the canvas object
    std::size_t tree;
    std::vector<GraphicEntry> graphics;
};

struct WorldEntry {
    const Renderer* renderer;
    Affine2D localToWorld;
    float z;
    int layer;
    std::size_t tree;
};

class Collector {
public:
    // `batch` and `mask` are indices, -1 for none. They are passed by value, so what an object
    // changes reaches its descendants but not its siblings.
    void Walk(GameObject& object, const Affine2D& parent, float parentZ, int batch, int mask) {
        // Returning here drops the whole subtree and uses up no tree number.
        if (!object.ActiveInHierarchy()) return;
        const std::size_t tree = _tree++;
        Canvas* canvas = nullptr;
        const Graphic* graphic = nullptr;
        const RectMask2D* rectMask = nullptr;
        for (const auto& component : object.Components()) {
            Component* c = component.get();
            if (!c->IsActiveAndEnabled()) continue;
            // Layout is applied before this object's position and rect are read and before its
            // children are visited, so parents settle first. If several active graphics share an
            // object, the last one is kept.
            if (auto* rect = dynamic_cast<RectTransform*>(c)) rect->ApplyLayout();
            else if (auto* cv = dynamic_cast<Canvas*>(c)) canvas = cv;
            else if (auto* g = dynamic_cast<Graphic*>(c)) graphic = g;
            else if (auto* m = dynamic_cast<RectMask2D*>(c)) rectMask = m;
            else if (auto* camera = dynamic_cast<Camera*>(c)) cameras.push_back({camera, tree});
        }
        // Only a canvas with no canvas above it is updated, and this has to come before its
        // transform is read below.
        if (canvas && batch < 0) canvas->UpdateRootTransform();

        const Vec3 p = object.LocalPosition(), s = object.LocalScale();
        const Affine2D local = parent * Affine2D::FromTrs({p.x, p.y}, object.LocalRotation(), {s.x, s.y});
        // Depth is the plain sum of local z values, untouched by parent scale or rotation: z 2
        // under a parent at 5 gives 7.
        const float z = parentZ + p.z;

        if (canvas && (batch < 0 || canvas->OverrideSorting())) {
            batches.push_back({canvas, batch < 0 ? canvas : batches[static_cast<std::size_t>(batch)].root, z, tree, {}});
            batch = static_cast<int>(batches.size()) - 1;
        }
        // The object's own mask is not yet in force here, so a mask clips its descendants but not
        // the graphic beside it. Graphics outside any canvas are dropped.
        if (graphic && batch >= 0) batches[static_cast<std::size_t>(batch)].graphics.push_back({graphic, local, mask});
        for (const auto& component : object.Components())
            if (const auto* r = dynamic_cast<const Renderer*>(component.get()); r && r->IsActiveAndEnabled())
                world.push_back({r, local, z, object.Layer(), tree});
        if (rectMask && batch >= 0) {
            if (const auto* rect = object.GetComponent<RectTransform>()) {
                masks.push_back({local, rect->GetRect(), mask});
                mask = static_cast<int>(masks.size()) - 1;
            }
        }
        for (std::size_t i = 0; i < object.ChildCount(); ++i) Walk(*object.Child(i), local, z, batch, mask);
    }

    struct CameraEntry {
        const Camera* camera;
        std::size_t tree;
    };
    std::vector<CameraEntry> cameras;
    std::vector<WorldEntry> world;
    std::vector<Batch> batches;
    std::vector<Mask> masks;

private:
    std::size_t _tree = 0;
};

// Intersects the masks from the innermost outwards. No value means unclipped, while an empty rect
// means nothing is visible.
std::optional<Rect> ClipOf(const std::vector<Mask>& masks, int mask, const Affine2D& view) {
    std::optional<Rect> clip;
    for (; mask >= 0; mask = masks[static_cast<std::size_t>(mask)].parent) {
        const Mask& m = masks[static_cast<std::size_t>(mask)];
        const Affine2D toTarget = view * m.localToWorld;
        const Rect r = m.rect;
        const Vec2 corners[] = {toTarget.Apply({r.x, r.y}), toTarget.Apply({r.x + r.width, r.y}),
                                toTarget.Apply({r.x, r.y + r.height}), toTarget.Apply({r.x + r.width, r.y + r.height})};
        Vec2 lo = corners[0], hi = corners[0];
        for (const Vec2& c : corners) {
            lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
            hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
        }
        // Clips are axis-aligned, so a rotated mask clips to its bounding box: a 100 x 100 mask
        // turned by 45 degrees lets through about 141 x 141.
        const Rect box = Rect::FromMinMax(lo, hi);
        clip = clip ? clip->Intersect(box) : box;
    }
    return clip;
}

void EmitBatch(const Batch& batch, const Camera* camera, const Affine2D& view, const std::vector<Mask>& masks, std::vector<RenderItem>& out) {
    for (const GraphicEntry& g : batch.graphics) {
        RenderItem item;
        item.kind = RenderItem::Kind::Graphic;
        item.camera = camera;
        item.graphic = g.graphic;
        item.canvas = batch.canvas;
        item.localToTarget = view * g.localToWorld;
        item.clip = ClipOf(masks, g.mask, view);
        out.push_back(item);
    }
}

} // namespace

void RenderQueue::Build(World& world, std::vector<RenderItem>& out) {
    out.clear();
    Collector collector;
    world.ForEachRoot([&](GameObject& root) { collector.Walk(root, Affine2D::Identity(), 0, -1, -1); });

    // The walk found the cameras in tree order, and a stable sort keeps that order among equal
    // depths.
    std::stable_sort(collector.cameras.begin(), collector.cameras.end(),
                     [](const auto& a, const auto& b) { return a.camera->Depth() < b.camera->Depth(); });

    // A camera's items: world renderers and the canvases it draws, sorted together.
    struct Drawn {
        int sortingLayer, sortingOrder;
        float distance;
        std::size_t tree;
        const WorldEntry* renderer;
        const Batch* batch;
    };
    std::vector<Drawn> drawn;
    for (const auto& entry : collector.cameras) {
        const Camera* camera = entry.camera;
        const float eyeZ = camera->gameObject()->Position().z;
        // Other clear modes add no item, so what earlier cameras drew stays underneath.
        if (camera->ClearFlags() == CameraClearFlags::SolidColor) {
            RenderItem clear;
            clear.camera = camera;
            clear.clearColor = camera->BackgroundColor();
            out.push_back(clear);
        }
        drawn.clear();
        for (const WorldEntry& w : collector.world)
            if (camera->Draws(w.layer))
                drawn.push_back({w.renderer->SortingLayer(), w.renderer->SortingOrder(), w.z - eyeZ, w.tree, &w, nullptr});
        for (const Batch& b : collector.batches) {
            const bool worldSpace = b.root->GetRenderMode() == RenderMode::WorldSpace;
            // A world-space canvas follows the layer of its root and may be drawn by several
            // cameras; any other goes only to the camera assigned to its root.
            const bool mine = worldSpace ? camera->Draws(b.root->gameObject()->Layer()) : b.root->WorldCamera() == camera;
            if (!mine) continue;
            const float distance = worldSpace ? b.z - eyeZ : b.root->PlaneDistance();
            drawn.push_back({b.canvas->SortingLayer(), b.canvas->SortingOrder(), distance, b.tree, nullptr, &b});
        }
        std::stable_sort(drawn.begin(), drawn.end(), [](const Drawn& a, const Drawn& b) {
            // Distance is negated to put farther entries first: at distances 10 and 3, -10 sorts
            // before -3, so the nearer one is painted over the farther.
            return std::make_tuple(a.sortingLayer, a.sortingOrder, -a.distance, a.tree) <
                   std::make_tuple(b.sortingLayer, b.sortingOrder, -b.distance, b.tree);
        });
        const Affine2D view = camera->WorldToTarget();
        for (const Drawn& d : drawn) {
            if (d.batch) {
                EmitBatch(*d.batch, camera, view, collector.masks, out);
                continue;
            }
            RenderItem item;
            item.kind = RenderItem::Kind::WorldRenderer;
            item.camera = camera;
            item.renderer = d.renderer->renderer;
            item.localToTarget = view * d.renderer->localToWorld;
            out.push_back(item);
        }
    }

    std::vector<const Batch*> overlays;
    for (const Batch& b : collector.batches)
        if (b.root->GetRenderMode() != RenderMode::WorldSpace && !b.root->WorldCamera()) overlays.push_back(&b);
    // Distance plays no part here, as no camera views these canvases.
    std::stable_sort(overlays.begin(), overlays.end(), [](const Batch* a, const Batch* b) {
        return std::make_tuple(a->canvas->SortingLayer(), a->canvas->SortingOrder(), a->tree) <
               std::make_tuple(b->canvas->SortingLayer(), b->canvas->SortingOrder(), b->tree);
    });
    const Affine2D overlayView = Screen::ScreenToTarget();
    for (const Batch* b : overlays) EmitBatch(*b, nullptr, overlayView, collector.masks, out);
}

// Runs a full build, layout included, and reverses it. Clips are not applied, so graphics hidden
// by a mask are still listed, and one drawn by two cameras appears twice.
std::vector<const Graphic*> RenderQueue::GraphicsFrontToBack(World& world) {
    std::vector<RenderItem> items;
    Build(world, items);
    std::vector<const Graphic*> graphics;
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (it->kind == RenderItem::Kind::Graphic) graphics.push_back(it->graphic);
    return graphics;
}

} // namespace engine
