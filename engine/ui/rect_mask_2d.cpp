/*
 * Takes the clip area from the RectTransform on the same object, or an empty rectangle without
 * one.
 */
#include "engine/ui/rect_mask_2d.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

Rect RectMask2D::ScreenRect() const {
    const auto* rect = gameObject()->GetComponent<RectTransform>();
    return rect ? rect->ScreenRect() : Rect{};
}

} // namespace engine
