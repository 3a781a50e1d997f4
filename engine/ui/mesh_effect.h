#pragma once
// Base of effects that change the mesh of the graphics on their own object (colour gradient,
// grey, outline). Enabled effects apply in component order.
#include "engine/core/component.h"
#include "engine/render/rect.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

class MeshEffect : public Component {
public:
    // `rect` is the graphic's rectangle in the same local space as the mesh.
    virtual void ModifyMesh(UiMesh& mesh, const Rect& rect) const = 0;
};

} // namespace engine
