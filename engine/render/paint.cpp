/*
 * Projects a point onto the gradient's axis and blends by the clamped fraction; when both ends
 * coincide it returns `from`, avoiding a division by zero.
 */
#include "engine/render/paint.h"

#include <algorithm>

namespace engine {

Color Paint::At(Vec2 p) const {
    if (!gradient) return from;
    const Vec2 axis = end - start;
    const float lengthSq = axis.x * axis.x + axis.y * axis.y;
    if (lengthSq <= 0.0f) return from;
    const Vec2 rel = p - start;
    const float t = std::clamp((rel.x * axis.x + rel.y * axis.y) / lengthSq, 0.0f, 1.0f);
    return Lerp(from, to, t);
}

} // namespace engine
