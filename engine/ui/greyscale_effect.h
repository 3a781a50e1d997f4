#pragma once
// Draws the graphic desaturated (sprite and colours in grey) while enabled: locked or not yet
// reached items.
#include "engine/ui/mesh_effect.h"

namespace engine {

class GreyscaleEffect : public MeshEffect {
public:
    void ModifyMesh(UiMesh& mesh, const Rect& rect) const override;
};

} // namespace engine
