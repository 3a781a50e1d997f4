/*
 * Records drawing as commands in call order, each pointing at its own range of shared vertex and
 * index buffers and carrying the clip in force when it was added. Later pushes and pops therefore
 * leave recorded commands alone. AsSimpleQuad works the other way, recovering a plain rectangle
 * from a recorded mesh.
 */
#include "engine/render/draw_list.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kEpsilon = 0.01f;
bool Near(float a, float b) { return std::abs(a - b) <= kEpsilon; }
} // namespace

void DrawList::Clear() {
    _commands.clear();
    _vertices.clear();
    _indices.clear();
    _clips.clear();
}

void DrawList::AddClear(Color colour) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::Clear;
    command.clearColor = colour;
    command.clip = CurrentClip();
    _commands.push_back(std::move(command));
}

void DrawList::AddQuad(const DrawTexture& texture, const std::array<Vertex, 4>& corners, BlendMode blend) {
    DrawCommand command;
    command.texture = texture;
    command.blend = blend;
    command.firstVertex = static_cast<std::uint32_t>(_vertices.size());
    command.vertexCount = 4;
    command.firstIndex = static_cast<std::uint32_t>(_indices.size());
    command.indexCount = 6;
    command.clip = CurrentClip();
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
    // Indices count from the command's own first vertex, not from the start of the buffer. The two
    // triangles share the diagonal 0-2, and AsSimpleQuad looks for exactly this order.
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) _indices.push_back(i);
    _commands.push_back(std::move(command));
}

void DrawList::AddMesh(const DrawTexture& texture, const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices) {
    if (vertices.empty() || indices.empty()) return;
    DrawCommand command;
    command.texture = texture;
    command.firstVertex = static_cast<std::uint32_t>(_vertices.size());
    command.vertexCount = static_cast<std::uint32_t>(vertices.size());
    command.firstIndex = static_cast<std::uint32_t>(_indices.size());
    command.indexCount = static_cast<std::uint32_t>(indices.size());
    command.clip = CurrentClip();
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    _indices.insert(_indices.end(), indices.begin(), indices.end());
    _commands.push_back(std::move(command));
}

// Each entry is already cut by those below it, so the top one stands for the whole stack.
void DrawList::PushClip(const Rect& clip) { _clips.push_back(_clips.empty() ? clip : _clips.back().Intersect(clip)); }

void DrawList::PopClip() {
    if (!_clips.empty()) _clips.pop_back();
}

// The command must come from this list, since its offsets are read from these buffers. The first
// test that fails returns nullopt.
std::optional<SimpleQuad> DrawList::AsSimpleQuad(const DrawCommand& command) const {
    if (command.kind != DrawCommand::Kind::Mesh || command.vertexCount != 4 || command.indexCount != 6) return std::nullopt;
    const Vertex* v = &_vertices[command.firstVertex];
    const std::uint32_t* idx = &_indices[command.firstIndex];
    const std::uint32_t quadOrder[] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i)
        if (idx[i] != quadOrder[i]) return std::nullopt;
    for (int i = 1; i < 4; ++i)
        if (!(v[i].color == v[0].color)) return std::nullopt;

    SimpleQuad quad{};
    quad.color = v[0].color;
    // Texture window: corners must share u down the sides and v along the edges.
    if (!Near(v[0].uv.y, v[1].uv.y) || !Near(v[3].uv.y, v[2].uv.y) || !Near(v[0].uv.x, v[3].uv.x) || !Near(v[1].uv.x, v[2].uv.x))
        return std::nullopt;
    // Corners 0 to 1 run along u and 0 to 3 along v. With u 0.75 at corner 0 and 0.25 at corner 1,
    // the window is 0.25 to 0.75 with flipX set.
    quad.flipX = v[0].uv.x > v[1].uv.x;
    quad.flipY = v[0].uv.y > v[3].uv.y;
    quad.sourceUv = Rect::FromMinMax({std::min(v[0].uv.x, v[1].uv.x), std::min(v[0].uv.y, v[3].uv.y)},
                                     {std::max(v[0].uv.x, v[1].uv.x), std::max(v[0].uv.y, v[3].uv.y)});

    Vec2 p0 = v[0].position, p1 = v[1].position, p2 = v[2].position, p3 = v[3].position;
    // Must be a parallelogram with a right angle: a rectangle.
    const Vec2 across = p1 - p0, down = p3 - p0;
    if (!Near(p0.x + (p2.x - p1.x), p3.x) || !Near(p0.y + (p2.y - p1.y), p3.y)) return std::nullopt;
    // The dot product grows with the sides, so the tolerance does too: 1.51 for 100 by 50.
    if (std::abs(Dot(across, down)) > kEpsilon * (across.Length() + down.Length() + 1)) return std::nullopt;
    if (Cross(across, down) < 0) {
        // Mirrored: the same rectangle seen from the other side, drawn with a horizontal flip.
        std::swap(p0, p1);
        std::swap(p2, p3);
        // Corner 0 now holds the other side's u, so the flip is toggled to keep the picture the
        // same.
        quad.flipX = !quad.flipX;
    }
    const Vec2 edge = p1 - p0;
    const float width = edge.Length(), height = (p3 - p0).Length();
    float angle = std::atan2(edge.y, edge.x) * 180.0f / std::numbers::pi_v<float>;
    if (std::abs(angle) < 0.01f) angle = 0;
    const Vec2 centre = (p0 + p2) * 0.5f;
    // The rectangle is given unturned about its centre, with the angle apart: corners (3,-1),
    // (3,3), (1,3), (1,-1) become 0,0 sized 4 by 2 at 90 degrees.
    quad.destination = {centre.x - width * 0.5f, centre.y - height * 0.5f, width, height};
    quad.angleDegrees = angle;
    return quad;
}

} // namespace engine
