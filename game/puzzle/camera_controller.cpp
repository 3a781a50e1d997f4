/*
 * Moves the camera in LateUpdate, either jolting it around a stored rest position or easing it
 * toward the target plus the offset taken in Start. A running shake suspends the follow.
 */
#include "game/puzzle/camera_controller.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/puzzle/game_manager.h"

namespace game::Zentile {

void CameraController::Start() {
    if (const engine::GameObject* followed = target.Get()) _offset = gameObject()->Position() - followed->Position();
}

engine::Vec3 CameraController::Wanted() const {
    const engine::GameObject* followed = target.Get();
    return followed ? followed->Position() + _offset : gameObject()->Position();
}

void CameraController::SnapToTarget() {
    _shakeLeft = 0;
    gameObject()->SetPosition(Wanted());
}

void CameraController::ShakeCamera() {
    // A shake started during another keeps the first rest position; taking the current one would
    // leave the camera at a jolted place.
    if (!Shaking()) _rest = gameObject()->Position();
    _shakeLeft = shakeDuration;
}

void CameraController::LateUpdate() {
    const float dt = engine::Time::DeltaTime();
    if (Shaking()) {
        // With the defaults, 0.1 shrinks by 0.3 per second, so a shake lasts about a third of a
        // second.
        _shakeLeft -= dt * decreaseFactor;
        if (!Shaking()) {
            gameObject()->SetPosition(_rest);
            return;
        }
        const engine::Vec3 jolt{engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f), 0};
        gameObject()->SetPosition(_rest + jolt * shakeAmount);
        return;
    }
    const GameManager* game = GameManager::Instance();
    if (!game || game->State() != GameState::Playing || !target.Get() || smoothTime <= 0) return;
    // Exponential smoothing: frame-rate independent and never overshooting.
    const float keep = std::exp(-dt / smoothTime);
    // keep is the share of the distance that remains: a frame as long as smoothTime leaves about
    // 37 percent.
    gameObject()->SetPosition(engine::Lerp(Wanted(), gameObject()->Position(), keep));
}

} // namespace game::Zentile
