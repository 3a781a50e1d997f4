/*
 * Builds a frame's geometry from a pool of parts: the first _count entries are live, and the rest
 * wait with their storage for reuse. AddPart hands out the next slot, and InsertPart shifts live
 * parts up to open one in the middle.
 */
#include "engine/ui/ui_mesh.h"

#include <algorithm>

namespace engine {

// The reference holds until the next AddPart or InsertPart, as growing _parts may move its
// elements.
UiMeshPart& UiMesh::AddPart(const DrawTexture& texture) {
    if (_count == _parts.size()) _parts.emplace_back();
    UiMeshPart& part = _parts[_count++];
    part.texture = texture;
    part.vertices.clear();
    part.indices.clear();
    part.desaturate = false;
    return part;
}

void UiMesh::AddQuad(const DrawTexture& texture, const Rect& local, const Rect& uv, Color colour) {
    AppendQuad(AddPart(texture), local, uv, colour);
}

void UiMesh::AppendQuad(UiMeshPart& part, const Rect& local, const Rect& uv, Color colour) {
    // Indices are offset by the vertices already there: a second quad in the part gets 4, 5, 6, 4,
    // 6, 7.
    const auto base = static_cast<std::uint32_t>(part.vertices.size());
    // Top-left, top-right, bottom-right, bottom-left (local y up, uv v down).
    part.vertices.push_back({{local.x, local.y + local.height}, colour, {uv.x, uv.y}});
    part.vertices.push_back({{local.x + local.width, local.y + local.height}, colour, {uv.x + uv.width, uv.y}});
    part.vertices.push_back({{local.x + local.width, local.y}, colour, {uv.x + uv.width, uv.y + uv.height}});
    part.vertices.push_back({{local.x, local.y}, colour, {uv.x, uv.y + uv.height}});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) part.indices.push_back(base + i);
}

void UiMesh::InsertPart(std::size_t at, UiMeshPart part) {
    if (_count == _parts.size()) _parts.emplace_back();
    const auto first = _parts.begin() + static_cast<std::ptrdiff_t>(std::min(at, _count));
    // Moves from the back so no part is overwritten before it has moved.
    std::move_backward(first, _parts.begin() + static_cast<std::ptrdiff_t>(_count), _parts.begin() + static_cast<std::ptrdiff_t>(_count) + 1);
    *first = std::move(part);
    ++_count;
}

} // namespace engine
