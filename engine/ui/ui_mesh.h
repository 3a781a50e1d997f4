#pragma once
// The geometry a graphic builds each frame, in its object's local space, before mesh effects
// (gradient, grey, outline) change it and the renderer maps it to the screen.
#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/rect.h"

namespace engine {

struct UiMeshPart {
    DrawTexture texture;
    std::vector<Vertex> vertices;        // positions in local space, y up
    std::vector<std::uint32_t> indices;
    bool desaturate = false;             // draw the texture and colours in grey
};

class UiMesh {
public:
    void Clear() { _count = 0; }
    // A new empty part (storage of earlier frames is reused).
    UiMeshPart& AddPart(const DrawTexture& texture);
    // A rectangle in local space with a uv window (v down) and one colour, as a new part.
    void AddQuad(const DrawTexture& texture, const Rect& local, const Rect& uv, Color colour);
    // The same, appended to `part`.
    static void AppendQuad(UiMeshPart& part, const Rect& local, const Rect& uv, Color colour);

    std::size_t PartCount() const { return _count; }
    UiMeshPart& Part(std::size_t i) { return _parts[i]; }
    const UiMeshPart& Part(std::size_t i) const { return _parts[i]; }
    // Puts `part` before part `at` (shadow and outline copies draw behind the originals).
    void InsertPart(std::size_t at, UiMeshPart part);

private:
    std::vector<UiMeshPart> _parts;
    std::size_t _count = 0;
};

} // namespace engine
