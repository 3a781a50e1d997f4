#pragma once
// Multiplies the graphic's vertex colours by a two-colour gradient across its rectangle
// (top to bottom, or left to right). Enable it to tint, disable it to restore.
#include "engine/core/math_types.h"
#include "engine/ui/mesh_effect.h"

namespace engine {

enum class GradientDirection { Vertical, Horizontal };

class ColorGradient : public MeshEffect {
public:
    // `first` at the top (vertical) or the left (horizontal), `second` at the other side.
    void SetColors(Color first, Color second);
    Color First() const { return _first; }
    Color Second() const { return _second; }
    GradientDirection Direction() const { return _direction; }
    void SetDirection(GradientDirection direction) { _direction = direction; }

    void ModifyMesh(UiMesh& mesh, const Rect& rect) const override;

private:
    Color _first = Color::White();
    Color _second = Color::White();
    GradientDirection _direction = GradientDirection::Vertical;
};

} // namespace engine
