/*
 * Fits a canvas object to the screen and converts between its world space and screen points. The
 * setters here store a value and call UpdateRootTransform, which reads ScaleFactor and WorldCamera
 * and rewrites the object's rect, position, rotation and scale. Nested canvases defer to the
 * outermost enabled canvas above them, so the conversions use the root's mode and camera. The tag
 * lookup keeps its last hit and last miss in mutable fields because it runs inside const queries.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Canvas::Awake() {
    RectTransform::Ensure(gameObject());
    UpdateRootTransform();
}

void Canvas::OnEnable() { UpdateRootTransform(); }

void Canvas::SetRenderMode(RenderMode mode) {
    _renderMode = mode;
    UpdateRootTransform();
}

void Canvas::SetWorldCamera(Camera* camera) {
    _worldCamera = camera;
    UpdateRootTransform();
}

void Canvas::SetWorldCameraTag(std::string tag) {
    _worldCameraTag = std::move(tag);
    _taggedCamera.Reset();
    // A miss recorded for the old tag could otherwise block the search for the new one for the
    // rest of this frame.
    _missedTagFrame = -1;
    UpdateRootTransform();
}

Camera* Canvas::WorldCamera() const {
    if (!IsRootCanvas()) return RootCanvas()->WorldCamera();
    if (_renderMode != RenderMode::ScreenSpaceCamera) return nullptr;
    // A camera set directly wins over the tag and is returned even while switched off.
    if (Camera* camera = _worldCamera.Get()) return camera;
    if (_worldCameraTag.empty()) return nullptr;
    // Looked up again only when the last one found is gone or switched off.
    Camera* found = _taggedCamera.Get();
    if (found && found->IsActiveAndEnabled() && found->gameObject()->CompareTag(_worldCameraTag)) return found;
    // Every pointer ray asks; without the camera a search per ray would walk the scene each time.
    if (_missedTagFrame == Time::FrameCount() && _missedTagEnables == Camera::EnableCount()) return nullptr;
    found = Camera::FindByTag(_worldCameraTag);
    _taggedCamera = found;
    _missedTagFrame = found ? -1 : Time::FrameCount();
    _missedTagEnables = Camera::EnableCount();
    return found;
}

void Canvas::SetPlaneDistance(float distance) {
    _planeDistance = distance;
    UpdateRootTransform();
}

void Canvas::SetReferenceResolution(Vec2 resolution) {
    _referenceResolution = resolution;
    UpdateRootTransform();
}

void Canvas::SetMatchWidthOrHeight(float match) {
    _match = std::clamp(match, 0.0f, 1.0f);
    UpdateRootTransform();
}

// Blends in log space so that doubling one side and halving the other cancel out at match 0.5.
// With reference 720 x 1280, a 1440 x 1280 screen gives logs 1 and 0, blended to 0.5, so the scale
// is about 1.41.
float Canvas::ScaleFactor() const {
    if (_referenceResolution.x <= 0 || _referenceResolution.y <= 0) return 1;
    const float logWidth = std::log2(static_cast<float>(Screen::Width()) / _referenceResolution.x);
    const float logHeight = std::log2(static_cast<float>(Screen::Height()) / _referenceResolution.y);
    return std::exp2(Lerp(logWidth, logHeight, _match));
}

bool Canvas::IsRootCanvas() const {
    for (const GameObject* o = gameObject()->Parent(); o; o = o->Parent())
        if (const auto* canvas = o->GetComponent<Canvas>(); canvas && canvas->IsEnabled()) return false;
    return true;
}

// Keeps walking after a match, so the outermost enabled canvas wins; with none above, the canvas
// answers itself.
Canvas* Canvas::RootCanvas() const {
    const Canvas* root = this;
    for (const GameObject* o = gameObject()->Parent(); o; o = o->Parent())
        if (const auto* canvas = o->GetComponent<Canvas>(); canvas && canvas->IsEnabled()) root = canvas;
    return const_cast<Canvas*>(root);
}

void Canvas::UpdateRootTransform() {
    // The object test comes first because IsRootCanvas dereferences it. World-space and nested
    // canvases keep the transform they were given.
    if (!gameObject() || _renderMode == RenderMode::WorldSpace || !IsRootCanvas()) return;
    const float scale = ScaleFactor();
    RectTransform* rect = RectTransform::Ensure(gameObject());
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0.5f, 0.5f});
    // Dividing by the scale here cancels the local scale set below: a 1080 wide screen at scale
    // 1.5 gives 720 units.
    rect->SetSizeDelta(Screen::Size() * (1.0f / scale));
    GameObject* object = gameObject();
    object->SetLocalRotation(0);
    if (const Camera* camera = WorldCamera()) {
        const Vec3 eye = camera->gameObject()->Position();
        const float worldScale = scale / camera->PixelsPerUnit();
        object->SetPosition({eye.x, eye.y, eye.z + _planeDistance});
        object->SetLocalScale({worldScale, worldScale, worldScale});
    } else {
        // The pivot is the centre, so half the screen size puts the lower left corner at the
        // origin.
        object->SetPosition({Screen::Width() * 0.5f, Screen::Height() * 0.5f, 0});
        object->SetLocalScale({scale, scale, 1});
    }
}

Affine2D Canvas::WorldToScreen() const {
    const Canvas* root = RootCanvas();
    if (root->_renderMode == RenderMode::WorldSpace) {
        const Camera* main = Camera::Main();
        return main ? main->WorldToScreen() : Affine2D::Identity();
    }
    const Camera* camera = root->WorldCamera();
    return camera ? camera->WorldToScreen() : Affine2D::Identity();
}

Vec2 Canvas::WorldToScreenPoint(Vec3 world) const { return WorldToScreen().Apply({world.x, world.y}); }

Vec3 Canvas::ScreenToWorldPoint(Vec2 screen) const {
    const Canvas* root = RootCanvas();
    const Camera* camera = root->_renderMode == RenderMode::WorldSpace ? Camera::Main() : root->WorldCamera();
    if (!camera) return {screen.x, screen.y, 0};
    return camera->ScreenToWorldPoint({screen.x, screen.y, root->_planeDistance});
}

} // namespace engine
