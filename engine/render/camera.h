#pragma once
// An orthographic camera looking down +z at the world: its object's x and y are the centre of
// the view, `OrthographicSize` is half the view's height in world units (the width follows the
// screen's aspect). Cameras draw in order of `Depth`; a camera clearing with a solid colour
// fills the screen first. Camera rotation is not supported (the game never turns one).
#include <cstdint>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math_types.h"
#include "engine/render/affine_2d.h"

namespace engine {

enum class CameraClearFlags { SolidColor, Nothing };

class Camera : public Component {
public:
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float halfHeight) { _orthographicSize = halfHeight; }
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    CameraClearFlags ClearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
    Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color colour) { _backgroundColor = colour; }
    // Bit n set: draws world renderers on object layer n.
    std::uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(std::uint32_t mask) { _cullingMask = mask; }
    bool Draws(int layer) const { return layer >= 0 && layer < 32 && (_cullingMask >> layer & 1u) != 0; }

    // Screen points (bottom-left origin) <-> world. ScreenToWorldPoint's z is the distance in
    // front of the camera; WorldToScreenPoint returns the world point's distance as z.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // Screen pixels per world unit.
    float PixelsPerUnit() const;
    // World x-y to screen points, and to target pixels (the draw list's space).
    Affine2D WorldToScreen() const;
    Affine2D WorldToTarget() const;

    // The first enabled camera on an active object tagged "MainCamera".
    static Camera* Main();
    // The first enabled camera on an active object with the tag.
    static Camera* FindByTag(std::string_view tag);
    // How many times a camera was enabled so far: a search that found none is stale once it grows.
    static std::uint64_t EnableCount() { return enables; }

protected:
    void OnEnable() override { ++enables; }

private:
    static inline std::uint64_t enables = 0;

    float _orthographicSize = 6.4f;
    float _depth = 0;
    CameraClearFlags _clearFlags = CameraClearFlags::SolidColor;
    Color _backgroundColor = Color::FromRgba(49, 77, 121);
    std::uint32_t _cullingMask = 0xFFFFFFFFu;
};

} // namespace engine
