/*
 * Turns anchors, pivot and size into a rectangle and a position, and converts between local,
 * world, screen and canvas space. Sizes come down the hierarchy through GetRect, which reads no
 * positions. Positions go through Sync, which compares the object's local position with the last
 * recorded placement and then either adopts an outside move or re-places the object; the record is
 * mutable, so even const getters can move the object. LocalToWorld syncs the chain from the root
 * down, and the screen and canvas conversions build on it.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {
Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
Vec2 XY(Vec3 v) { return {v.x, v.y}; }
} // namespace

RectTransform* RectTransform::Ensure(GameObject* object) {
    if (auto* rect = object->GetComponent<RectTransform>()) return rect;
    return object->AddComponent<RectTransform>();
}

// ---- Anchored position and the object's local position -----------------------------------

Rect RectTransform::ParentRect() const {
    const GameObject* parent = gameObject()->Parent();
    const RectTransform* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    return parentRect ? parentRect->GetRect() : Rect{};
}

Vec2 RectTransform::AnchorReference(const Rect& parent) const {
    const Vec2 low = parent.Min() + Mul(parent.Size(), _anchorMin);
    const Vec2 high = parent.Min() + Mul(parent.Size(), _anchorMax);
    // Per axis: a parent starting at -100 and 200 wide, with anchors 0 and 0.5, gives low -100 and
    // high 0; a pivot of 0.25 puts the reference at -75.
    return low + Mul(high - low, _pivot);
}

void RectTransform::Sync() const {
    GameObject* object = gameObject();
    const Vec3 local = object->LocalPosition();
    const Vec2 reference = AnchorReference(ParentRect());
    // This test comes before the reference test, so when the object and its reference have both
    // moved, the object stays put and its anchored position is recomputed. Exact comparison works
    // because the record holds the very values that were written.
    if (!_placedAt || !(XY(local) == *_placedAt)) {
        // Moved by someone else (or never placed): the local position is the truth.
        _anchoredPosition = XY(local) - reference;
        _placedAt = XY(local);
        _placedReference = reference;
        return;
    }
    if (reference == _placedReference) return;
    // Example: a centred parent grows from 200 to 300 wide, so the reference of a child anchored
    // at 1 goes from 100 to 150. With an anchored x of -10 the child moves from 90 to 140.
    const Vec2 placed = reference + _anchoredPosition;
    object->SetLocalPosition({placed.x, placed.y, local.z});
    _placedAt = placed;
    _placedReference = reference;
}

Vec2 RectTransform::AnchoredPosition() const {
    Sync();
    return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    // Brings the stored reference up to date, as the new placement is computed from it.
    Sync();
    _anchoredPosition = position;
    const Vec2 placed = _placedReference + position;
    gameObject()->SetLocalPosition({placed.x, placed.y, gameObject()->LocalPosition().z});
    // Without this record the next Sync would take our own write for an outside move.
    _placedAt = placed;
}

// ---- Anchors, pivot, size -----------------------------------------------------------------

void RectTransform::SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, _anchorMax); }

void RectTransform::SetAnchorMax(Vec2 anchor) { SetAnchors(_anchorMin, anchor); }

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    // The first Sync settles any outside move against the old anchors; the second re-places the
    // object for the new ones with its anchored position unchanged. Without the first, such a move
    // would be measured from the wrong reference. SetPivot needs the same pair.
    Sync();
    _anchorMin = min;
    _anchorMax = max;
    Sync();
}

void RectTransform::SetPivot(Vec2 pivot) {
    Sync();
    _pivot = pivot;
    Sync();
}

// The object's own anchor reference does not depend on its size, so no Sync is needed here;
// anchored children follow at their next one.
void RectTransform::SetSizeDelta(Vec2 sizeDelta) { _sizeDelta = sizeDelta; }

Vec2 RectTransform::OffsetMin() const { return AnchoredPosition() - Mul(_sizeDelta, _pivot); }

Vec2 RectTransform::OffsetMax() const { return AnchoredPosition() + Mul(_sizeDelta, Vec2{1, 1} - _pivot); }

void RectTransform::SetOffsetMin(Vec2 offset) {
    // OffsetMin also syncs, so the anchored position read below is current. Example with width
    // 100, pivot 0.5 and anchored x 0: moving the offset from -50 to -30 gives width 80 and
    // anchored x 10, and the upper corner's offset stays 50.
    const Vec2 change = offset - OffsetMin();
    _sizeDelta = _sizeDelta - change;
    SetAnchoredPosition(_anchoredPosition + Mul(change, Vec2{1, 1} - _pivot));
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    const Vec2 change = offset - OffsetMax();
    // The mirror case: the size grows with the change and the pivot moves by its own share of it,
    // which holds the lower-left corner.
    _sizeDelta = _sizeDelta + change;
    SetAnchoredPosition(_anchoredPosition + Mul(change, _pivot));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vec2 parent = ParentRect().Size();
    // Only what the anchors' stretch does not supply is stored: size 300 in a parent 400 wide with
    // anchors 0 and 1 gives -100.
    if (axis == Axis::Horizontal) _sizeDelta.x = size - parent.x * (_anchorMax.x - _anchorMin.x);
    else _sizeDelta.y = size - parent.y * (_anchorMax.y - _anchorMin.y);
}

Rect RectTransform::GetRect() const {
    const Vec2 size = Mul(ParentRect().Size(), _anchorMax - _anchorMin) + _sizeDelta;
    // The pivot is the local origin: a width of 80 with pivot 0.25 starts at x -20.
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

// ---- Spaces -------------------------------------------------------------------------------

Affine2D RectTransform::LocalToWorld() const {
    std::vector<const GameObject*> chain;
    for (const GameObject* o = gameObject(); o; o = o->Parent()) chain.push_back(o);
    Affine2D m;
    // Runs from the root down so that ancestors' transforms multiply from the left. Each object is
    // synced just before its position is read; otherwise a pending re-placement would be missing
    // from the matrix. Objects without a RectTransform still contribute their transform.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const GameObject* o = *it;
        if (const auto* rect = o->GetComponent<RectTransform>()) rect->Sync();
        const Vec3 p = o->LocalPosition(), s = o->LocalScale();
        m = m * Affine2D::FromTrs({p.x, p.y}, o->LocalRotation(), {s.x, s.y});
    }
    return m;
}

Affine2D RectTransform::LocalToScreen() const {
    const Canvas* canvas = RootCanvas();
    // Without an enabled canvas above, world coordinates are taken as screen points.
    const Affine2D toScreen = canvas ? canvas->WorldToScreen() : Affine2D::Identity();
    return toScreen * LocalToWorld();
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Rect r = GetRect();
    const Affine2D m = LocalToWorld();
    const float z = gameObject()->Position().z;
    const Vec2 local[4] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    std::array<Vec3, 4> corners;
    for (int i = 0; i < 4; ++i) {
        const Vec2 w = m.Apply(local[i]);
        corners[static_cast<std::size_t>(i)] = {w.x, w.y, z};
    }
    return corners;
}

std::array<Vec2, 4> RectTransform::ScreenCorners() const {
    const Rect r = GetRect();
    const Affine2D m = LocalToScreen();
    return {m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.height}), m.Apply({r.x + r.width, r.y + r.height}), m.Apply({r.x + r.width, r.y})};
}

namespace {
Rect Bounds(const std::array<Vec2, 4>& corners) {
    // Starting from a real corner, not from zero, keeps the origin out of the box. All four
    // corners count because rotation can make any of them the extreme.
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return Rect::FromMinMax(lo, hi);
}
} // namespace

Rect RectTransform::ScreenRect() const { return Bounds(ScreenCorners()); }

Rect RectTransform::CanvasRect() const {
    const Canvas* canvas = RootCanvas();
    const auto* canvasRect = canvas ? canvas->gameObject()->GetComponent<RectTransform>() : nullptr;
    if (!canvasRect) return ScreenRect();
    // Read from right to left: local to world, world to the canvas's local space, then a shift
    // that puts the canvas's lower-left corner at zero, since its local origin is its pivot.
    const Affine2D toCanvas = Affine2D::Translation(Vec2{} - canvasRect->GetRect().Min()) *
                              canvasRect->LocalToWorld().Inverse() * LocalToWorld();
    const Rect r = GetRect();
    return Bounds({toCanvas.Apply({r.x, r.y}), toCanvas.Apply({r.x, r.y + r.height}),
                   toCanvas.Apply({r.x + r.width, r.y + r.height}), toCanvas.Apply({r.x + r.width, r.y})});
}

Vec2 RectTransform::LocalToScreenPoint(Vec2 local) const { return LocalToScreen().Apply(local); }

std::optional<Vec2> RectTransform::ScreenToLocalPoint(Vec2 screen) const {
    const Affine2D m = LocalToScreen();
    // A zero scale on either axis, here or in an ancestor, flattens the matrix, and it then has no
    // inverse.
    if (m.Determinant() == 0.0f) return std::nullopt;
    return m.Inverse().Apply(screen);
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    // The point is tested in local space, so a rotated rectangle is hit by its true shape and not
    // by its bounding box.
    const auto local = ScreenToLocalPoint(screen);
    return local && GetRect().Contains(*local);
}

Canvas* RectTransform::GetCanvas() const {
    // A disabled canvas is passed over and the search goes on upwards.
    for (const GameObject* o = gameObject(); o; o = o->Parent())
        if (auto* canvas = o->GetComponent<Canvas>(); canvas && canvas->IsEnabled()) return canvas;
    return nullptr;
}

Canvas* RectTransform::RootCanvas() const {
    Canvas* canvas = GetCanvas();
    return canvas ? canvas->RootCanvas() : nullptr;
}

} // namespace engine
