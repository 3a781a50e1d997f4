/*
 * Converts between world units and screen points, and finds cameras by tag. The conversions share
 * one scale from PixelsPerUnit and put the camera's position at the screen's centre.
 */
#include "engine/render/camera.h"

#include "engine/core/game_object.h"
#include "engine/render/screen.h"

namespace engine {

float Camera::PixelsPerUnit() const {
    // An orthographic size of 5 on a screen 1000 high gives 100; a size of zero or less falls back
    // to 1, so the divisions by it stay defined.
    return _orthographicSize > 0 ? static_cast<float>(Screen::Height()) / (2.0f * _orthographicSize) : 1.0f;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec3 eye = gameObject()->Position();
    const float ppu = PixelsPerUnit();
    return {eye.x + (screen.x - Screen::Width() * 0.5f) / ppu, eye.y + (screen.y - Screen::Height() * 0.5f) / ppu, eye.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 eye = gameObject()->Position();
    const float ppu = PixelsPerUnit();
    return {(world.x - eye.x) * ppu + Screen::Width() * 0.5f, (world.y - eye.y) * ppu + Screen::Height() * 0.5f, world.z - eye.z};
}

Affine2D Camera::WorldToScreen() const {
    const Vec3 eye = gameObject()->Position();
    const float ppu = PixelsPerUnit();
    // The same x-y map as WorldToScreenPoint: with eye.x 2, scale 100 and width 800, tx is 200 and
    // world x 2 lands on 400.
    return {ppu, 0, 0, ppu, Screen::Width() * 0.5f - eye.x * ppu, Screen::Height() * 0.5f - eye.y * ppu};
}

Affine2D Camera::WorldToTarget() const { return Screen::ScreenToTarget() * WorldToScreen(); }

Camera* Camera::Main() { return FindByTag("MainCamera"); }

Camera* Camera::FindByTag(std::string_view tag) {
    for (GameObject* object : GameObject::FindAllWithTag(tag))
        for (const auto& component : object->Components())
            if (auto* camera = dynamic_cast<Camera*>(component.get()); camera && camera->IsActiveAndEnabled()) return camera;
    return nullptr;
}

} // namespace engine
