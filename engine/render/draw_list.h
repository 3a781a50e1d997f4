#pragma once
// The platform-neutral result of the render phase: clears and textured triangle meshes in
// target pixels (origin top-left, y down), in drawing order. A backend turns it into pixels.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math_types.h"
#include "engine/render/rect.h"
#include "engine/render/sprite.h"

namespace engine {

enum class FontStyle { Normal, Bold };

// A run of text the backend rasterises (white glyphs; vertex colours tint them).
struct TextRun {
    std::string utf8;
    int pixelSize = 0;
    FontStyle style = FontStyle::Normal;
    bool operator==(const TextRun&) const = default;
};

// What a mesh samples: a sprite, a text run, or nothing (vertex colours only).
struct DrawTexture {
    SpritePtr sprite;
    std::optional<TextRun> text;
    bool IsSolid() const { return !sprite && !text; }
};

// How a mesh's pixels meet what is drawn below: source-over, or added to it (glows, lights).
enum class BlendMode { Alpha, Additive };

struct Vertex {
    Vec2 position;  // target pixels
    Color color;
    Vec2 uv;        // 0..1 across the texture, v down
};

struct DrawCommand {
    enum class Kind { Clear, Mesh };
    Kind kind = Kind::Mesh;
    Color clearColor;             // Clear
    DrawTexture texture;          // Mesh
    std::uint32_t firstVertex = 0, vertexCount = 0;
    std::uint32_t firstIndex = 0, indexCount = 0;
    std::optional<Rect> clip;     // target pixels; nothing: the whole screen
    BlendMode blend = BlendMode::Alpha; // Mesh
};

// A mesh that is one rectangle (possibly rotated) with one colour and an axis-aligned texture
// window: backends draw these with their fast copy path.
struct SimpleQuad {
    Rect destination;      // target pixels, before rotation
    Rect sourceUv;         // uv window, before flips
    float angleDegrees;    // clockwise in target pixels, about the destination's centre
    bool flipX, flipY;
    Color color;
};

class DrawList {
public:
    void Clear();
    // Fills the clip area (or the screen) with `colour`, replacing what is there.
    void AddClear(Color colour);
    // Corners in order top-left, top-right, bottom-right, bottom-left of the picture.
    void AddQuad(const DrawTexture& texture, const std::array<Vertex, 4>& corners, BlendMode blend = BlendMode::Alpha);
    void AddMesh(const DrawTexture& texture, const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices);

    // Commands added after a push are clipped to `clip` intersected with the enclosing clips.
    void PushClip(const Rect& clip);
    void PopClip();

    const std::vector<DrawCommand>& Commands() const { return _commands; }
    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }

    // The command's mesh as a SimpleQuad, when it is one.
    std::optional<SimpleQuad> AsSimpleQuad(const DrawCommand& command) const;

private:
    std::optional<Rect> CurrentClip() const { return _clips.empty() ? std::nullopt : std::optional<Rect>(_clips.back()); }

    std::vector<DrawCommand> _commands;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Rect> _clips;
};

} // namespace engine
