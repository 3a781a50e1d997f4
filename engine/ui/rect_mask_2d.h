#pragma once
// Clips every graphic below its object to its rectangle (its screen bounding box), both for
// drawing and for pointer rays: scroll views and list viewports.
#include "engine/core/component.h"
#include "engine/core/math_types.h"
#include "engine/render/rect.h"

namespace engine {

class RectMask2D : public Component {
public:
    Rect ScreenRect() const;
    bool IsVisible(Vec2 screen) const { return ScreenRect().Contains(screen); }
};

} // namespace engine
