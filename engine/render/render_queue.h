#pragma once
// What the loaded scenes draw this frame, back to front:
//   1. cameras by depth (then tree order); per camera: its clear, then the world renderers on
//      layers it draws and the canvases it draws, by sorting layer, sorting order, distance
//      (farther first) and tree order
//   2. overlay canvases (and camera canvases without a camera) by sorting layer and order,
//      then tree order
// Within a canvas, graphics follow the object tree (parent before children, in child order).
// The input layer walks the graphics of this queue front to back for pointer rays.
#include <optional>
#include <vector>

#include "engine/core/math_types.h"
#include "engine/render/affine_2d.h"
#include "engine/render/rect.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;
class Renderer;
class World;

struct RenderItem {
    enum class Kind { Clear, WorldRenderer, Graphic };
    Kind kind = Kind::Clear;
    const Camera* camera = nullptr;      // the view; null for overlay canvases
    const Renderer* renderer = nullptr;  // WorldRenderer
    const Graphic* graphic = nullptr;    // Graphic
    const Canvas* canvas = nullptr;      // Graphic: its root (or overriding) canvas
    Affine2D localToTarget;              // object local x-y -> target pixels
    std::optional<Rect> clip;            // target pixels, from enclosing RectMask2D
    Color clearColor;                    // Clear
};

class RenderQueue {
public:
    // Lays out root canvases for the screen and collects every item (pointers valid for this
    // frame only).
    static void Build(World& world, std::vector<RenderItem>& out);
    // Graphics in front-to-back order (the first hit of a pointer ray wins).
    static std::vector<const Graphic*> GraphicsFrontToBack(World& world);
};

} // namespace engine
