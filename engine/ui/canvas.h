#pragma once
// The root of an interface: its graphics draw in tree order. A root canvas fits a reference
// resolution (720 x 1280 portrait) to the logical screen and drives its own object's transform:
//   ScreenSpaceOverlay  drawn over everything after the cameras; its world space is screen points
//   ScreenSpaceCamera   drawn by its camera (set directly or found by tag), placed
//                       `PlaneDistance` in front of it and scaled to fill its view, so world
//                       positions of its objects are that camera's world (without a camera it
//                       draws as an overlay)
//   WorldSpace          an ordinary world object drawn by the cameras like a sprite
// Root canvases order by sorting layer and order; a nested canvas with OverrideSorting draws
// as a canvas of its own, otherwise as part of its parent.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math_types.h"
#include "engine/render/affine_2d.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
public:
    RenderMode GetRenderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode);
    // The drawing camera of a ScreenSpaceCamera canvas.
    void SetWorldCamera(Camera* camera);
    // Used while no camera was set: the camera on the active object with this tag (searched
    // again at most once a frame while there is none).
    void SetWorldCameraTag(std::string tag);
    // The camera that draws this canvas: null for overlays and camera canvases whose camera is
    // missing. Nested canvases answer their root's.
    Camera* WorldCamera() const;
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance);

    int SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(int layer) { _sortingLayer = layer; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool override) { _overrideSorting = override; }

    Vec2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vec2 resolution);
    // 0 matches the width, 1 the height, between blends them (logarithmically).
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);
    // Screen points per canvas unit.
    float ScaleFactor() const;

    bool IsRootCanvas() const;
    Canvas* RootCanvas() const;
    // Sizes and places the root canvas object for the screen and the camera. Runs when woken,
    // when its settings change, in every late-frame step (drawn or not: headless logic reads
    // world positions of interface objects too) and before every frame is drawn.
    void UpdateRootTransform();

    // World (this canvas's space) <-> screen points, through its camera or as an overlay.
    Affine2D WorldToScreen() const;
    Vec2 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec2 screen) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override { UpdateRootTransform(); }

private:
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    Handle<Camera> _worldCamera;
    std::string _worldCameraTag;
    mutable Handle<Camera> _taggedCamera; // last camera found by the tag
    // A failed search is not repeated within a frame, unless a camera was enabled since.
    mutable long long _missedTagFrame = -1;
    mutable std::uint64_t _missedTagEnables = 0;
    float _planeDistance = 100;
    int _sortingLayer = 0;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    Vec2 _referenceResolution{720, 1280};
    float _match = 0.5f;
};

} // namespace engine
