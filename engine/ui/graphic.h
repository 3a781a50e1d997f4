#pragma once
// Base of interface drawables (Image, Text): a colour, the switch that lets pointer rays hit it,
// and the mesh it draws into its RectTransform's rectangle. Graphics draw in tree order within
// their canvas.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math_types.h"
#include "engine/render/font_metrics.h"
#include "engine/render/rect.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color colour) { _color = colour; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    // Whether pointer rays can hit this graphic.
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    RectTransform* GetRectTransform() const;
    Canvas* GetCanvas() const;
    Rect ScreenRect() const;
    // Inside the rectangle (rotation and scale respected).
    bool ContainsScreenPoint(Vec2 screen) const;
    // A pointer ray at `screen` hits it: active and enabled, a raycast target, inside its
    // rectangle and not clipped away by an enclosing RectMask2D.
    bool Raycast(Vec2 screen) const;

    // Builds the mesh in local space (before mesh effects).
    virtual void PopulateMesh(UiMesh& mesh, FontMetrics& fonts) const = 0;

protected:
    void Awake() override;

private:
    Color _color = Color::White();
    bool _raycastTarget = true;
    mutable Handle<RectTransform> _rect;
};

} // namespace engine
