#pragma once
// The logical screen: a fixed portrait 720 x 1280 that the backend scales into the window.
//
// Two conventions, converted only here:
//   screen points   logical pixels, origin at the bottom-left corner, y up (pointer positions,
//                   cameras, canvases and rect transforms use these)
//   target pixels   logical pixels, origin at the top-left corner, y down (draw lists, backends,
//                   screenshots)
#include "engine/core/math_types.h"
#include "engine/render/affine_2d.h"
#include "engine/render/rect.h"

namespace engine {

class Screen {
public:
    static constexpr int kWidth = 720;
    static constexpr int kHeight = 1280;

    static constexpr int Width() { return kWidth; }
    static constexpr int Height() { return kHeight; }
    static constexpr Vec2 Size() { return {float(kWidth), float(kHeight)}; }
    static constexpr Rect Bounds() { return {0, 0, float(kWidth), float(kHeight)}; }

    static constexpr Vec2 ToTarget(Vec2 screen) { return {screen.x, float(kHeight) - screen.y}; }
    static constexpr Vec2 FromTarget(Vec2 target) { return {target.x, float(kHeight) - target.y}; }
    static Affine2D ScreenToTarget() { return {1, 0, 0, -1, 0, float(kHeight)}; }
    static constexpr Rect ToTarget(const Rect& screen) {
        return {screen.x, float(kHeight) - screen.y - screen.height, screen.width, screen.height};
    }
};

} // namespace engine
