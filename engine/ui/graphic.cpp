/*
 * Gives drawables their rectangle queries and the pointer hit test. The geometry is delegated to
 * the RectTransform, held by a handle that Awake fills and GetRectTransform refreshes when it has
 * gone stale; without one, the queries answer empty, null or false.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Graphic::Awake() { _rect = RectTransform::Ensure(gameObject()); }

RectTransform* Graphic::GetRectTransform() const {
    if (RectTransform* rect = _rect.Get()) return rect;
    _rect = gameObject()->GetComponent<RectTransform>();
    return _rect.Get();
}

Canvas* Graphic::GetCanvas() const {
    const RectTransform* rect = GetRectTransform();
    return rect ? rect->GetCanvas() : nullptr;
}

Rect Graphic::ScreenRect() const {
    const RectTransform* rect = GetRectTransform();
    return rect ? rect->ScreenRect() : Rect{};
}

bool Graphic::ContainsScreenPoint(Vec2 screen) const {
    const RectTransform* rect = GetRectTransform();
    return rect && rect->ContainsScreenPoint(screen);
}

bool Graphic::Raycast(Vec2 screen) const {
    if (!_raycastTarget || !IsActiveAndEnabled() || !ContainsScreenPoint(screen)) return false;
    // Starts at the graphic's own object, so a mask beside it clips it too. One active mask that
    // hides the point is enough to reject the hit.
    for (const GameObject* o = gameObject(); o; o = o->Parent())
        for (const auto& component : o->Components())
            if (const auto* mask = dynamic_cast<const RectMask2D*>(component.get());
                mask && mask->IsActiveAndEnabled() && !mask->IsVisible(screen))
                return false;
    return true;
}

} // namespace engine
