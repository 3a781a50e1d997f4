#pragma once
// Draws a copy of the graphic behind it, moved by `Distance` and tinted with the effect colour
// (its alpha times the graphic's): readable texts on busy art. Outline draws four such copies.
#include <vector>

#include "engine/core/math_types.h"
#include "engine/ui/mesh_effect.h"

namespace engine {

class Shadow : public MeshEffect {
public:
    Color EffectColor() const { return _color; }
    void SetEffectColor(Color colour) { _color = colour; }
    Vec2 Distance() const { return _distance; }
    void SetDistance(Vec2 distance) { _distance = distance; }

    void ModifyMesh(UiMesh& mesh, const Rect& rect) const override;

protected:
    // Where the copies go, in drawing order.
    virtual std::vector<Vec2> Offsets() const { return {_distance}; }

private:
    Color _color{0, 0, 0, 0.5f};
    Vec2 _distance{1, -1};
};

} // namespace engine
