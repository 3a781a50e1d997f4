/*
 * Puts tinted copies of a mesh's parts behind the originals, one set for each offset, by inserting
 * them ahead of the originals in the part list.
 */
#include "engine/ui/shadow.h"

namespace engine {

void Shadow::ModifyMesh(UiMesh& mesh, const Rect&) const {
    // Taken before any insertion, so the copies are not copied themselves.
    const std::size_t originals = mesh.PartCount();
    std::size_t inserted = 0;
    for (const Vec2 offset : Offsets()) {
        for (std::size_t i = 0; i < originals; ++i) {
            // The originals sit after the copies made so far.
            UiMeshPart copy = mesh.Part(inserted + i);
            for (Vertex& v : copy.vertices) {
                v.position = v.position + offset;
                v.color = {_color.r, _color.g, _color.b, _color.a * v.color.a};
            }
            mesh.InsertPart(inserted, std::move(copy));
            ++inserted;
        }
    }
}

} // namespace engine
