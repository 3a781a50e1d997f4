/*
 * Turns vertex colours into their weighted brightness, keeping alpha, and flags each part as
 * desaturated.
 */
#include "engine/ui/greyscale_effect.h"

namespace engine {

void GreyscaleEffect::ModifyMesh(UiMesh& mesh, const Rect&) const {
    for (std::size_t p = 0; p < mesh.PartCount(); ++p) {
        UiMeshPart& part = mesh.Part(p);
        part.desaturate = true;
        for (Vertex& v : part.vertices) {
            // The weights sum to 1, so white stays white.
            const float grey = 0.299f * v.color.r + 0.587f * v.color.g + 0.114f * v.color.b;
            v.color = {grey, grey, grey, v.color.a};
        }
    }
}

} // namespace engine
