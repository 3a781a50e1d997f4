/*
 * Tints a mesh in place, vertex by vertex, from each vertex's position within the rectangle; the
 * colours between vertices are left to interpolation.
 */
#include "engine/ui/color_gradient.h"

#include <algorithm>

namespace engine {

void ColorGradient::SetColors(Color first, Color second) {
    _first = first;
    _second = second;
}

void ColorGradient::ModifyMesh(UiMesh& mesh, const Rect& rect) const {
    for (std::size_t p = 0; p < mesh.PartCount(); ++p) {
        for (Vertex& v : mesh.Part(p).vertices) {
            // t runs from the first colour's side (top or left) to the other.
            const float t = _direction == GradientDirection::Vertical
                                ? (rect.height > 0 ? (rect.y + rect.height - v.position.y) / rect.height : 0.0f)
                                : (rect.width > 0 ? (v.position.x - rect.x) / rect.width : 0.0f);
            // With y 0 and height 100, a vertex at y 75 gets t 0.25. Clamping gives vertices
            // outside the rectangle the nearer end colour.
            const Color tint = Lerp(_first, _second, std::clamp(t, 0.0f, 1.0f));
            v.color = {v.color.r * tint.r, v.color.g * tint.g, v.color.b * tint.b, v.color.a * tint.a};
        }
    }
}

} // namespace engine
