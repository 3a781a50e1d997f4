#pragma once
// The layout rectangle of an interface object, with the anchor model the game's layout data is
// written in:
//   - anchorMin/anchorMax are fractions of the parent's rectangle; equal anchors pin a point,
//     different ones stretch the rectangle with the parent.
//   - pivot is the fraction of the own rectangle that sits at the object's position; rotation
//     and scale turn about it.
//   - anchoredPosition is the pivot's offset from the anchor reference point (the anchors'
//     point blended by the pivot); sizeDelta is the size minus the anchors' stretch.
//   - offsetMin/offsetMax are the lower-left and upper-right corners' offsets from their anchors.
//
// Position rule: the object's local position is the source of truth. Setting the anchored
// position writes the local position; reading it derives it from the local position, so tweens
// and code that move the object keep the two in step. When the parent's rectangle or these
// anchors, pivot or size change and the object has not been moved since this component last
// placed it, it is re-placed so that the anchored position stays (a parent resize moves anchored
// children as expected).
//
// Spaces: "local" is the object's own space (the rectangle from GetRect() is relative to the
// pivot), "canvas" is the root canvas's rectangle (origin at its lower-left corner, canvas
// units), "screen" is screen points.
#include <array>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math_types.h"
#include "engine/render/affine_2d.h"
#include "engine/render/rect.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
public:
    // The object's rect transform, added when missing (scene builders call this first).
    static RectTransform* Ensure(GameObject* object);

    Vec2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vec2 anchor);
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vec2 anchor);
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    Vec2 OffsetMin() const;
    void SetOffsetMin(Vec2 offset);
    Vec2 OffsetMax() const;
    void SetOffsetMax(Vec2 offset);

    enum class Axis { Horizontal, Vertical };
    // Sets the size along one axis keeping the anchors (the sizeDelta follows).
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in local space, relative to the pivot.
    Rect GetRect() const;
    Vec2 Size() const { return GetRect().Size(); }
    // World corners: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> WorldCorners() const;
    // Corners in screen points, same order.
    std::array<Vec2, 4> ScreenCorners() const;
    // Bounding box of the screen corners.
    Rect ScreenRect() const;
    // Bounding box in the root canvas's rectangle (canvas units, origin lower-left).
    Rect CanvasRect() const;

    Vec2 LocalToScreenPoint(Vec2 local) const;
    // Nothing when the object is scaled to zero.
    std::optional<Vec2> ScreenToLocalPoint(Vec2 screen) const;
    // Inside the rectangle (rotation and scale respected).
    bool ContainsScreenPoint(Vec2 screen) const;

    // Local x-y to world x-y of this object (through the whole parent chain).
    Affine2D LocalToWorld() const;
    // Local x-y to screen points (through the canvas's camera).
    Affine2D LocalToScreen() const;
    // Re-places the object when its parent's rectangle or its own anchors moved the anchor
    // reference (the renderer calls this for every object before drawing).
    void ApplyLayout() const { Sync(); }
    // The nearest canvas at or above this object, and the root of its canvases.
    Canvas* GetCanvas() const;
    Canvas* RootCanvas() const;

private:
    // Reconciles the stored anchored position with the object's local position (see above).
    void Sync() const;
    // Parent's rectangle in the parent's local space (zero at the origin without one).
    Rect ParentRect() const;
    Vec2 AnchorReference(const Rect& parent) const;

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _sizeDelta{100, 100};
    mutable Vec2 _anchoredPosition;
    // Where this component last placed the object, and the anchor reference it used then.
    mutable std::optional<Vec2> _placedAt;
    mutable Vec2 _placedReference;
};

} // namespace engine
