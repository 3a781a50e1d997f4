/*
 * Moves an object from a fixed spawn point to a target that may itself move, without physics. Fire
 * sets up the flight and Update advances it until arrival, timeout or loss of the target.
 */
#include "game/battle/projectile2.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace game {

void Projectile2::Fire(engine::GameObject* target, engine::Vec3 spawn, engine::Vec3 direction, float speed) {
    // A call during a flight is ignored, so the current flight keeps its target.
    if (_active || !target) return;
    _target = target;
    _spawn = spawn;
    _speed = speed;
    movementValue = 0.0f;
    _flown = 0.0f;
    _active = true;
    gameObject()->SetPosition(spawn);
    // A zero direction has no angle, so the earlier rotation stays.
    if (direction.x != 0 || direction.y != 0)
        gameObject()->SetLocalRotation(std::atan2(direction.y, direction.x) * 180.0f / std::numbers::pi_v<float>);
}

void Projectile2::Update() {
    if (!_active) return;
    engine::GameObject* target = _target.Get();
    if (!target) {
        _active = false;
        return;
    }
    const float dt = engine::Time::DeltaTime();
    const engine::Vec3 to = target->Position();
    const float dx = to.x - _spawn.x, dy = to.y - _spawn.y;
    // Measured anew each frame from the spawn to the target's current position; at distance 10 and
    // speed 5, a 0.1 s frame adds 0.05 to the progress.
    const float distance = std::sqrt(dx * dx + dy * dy);
    // A target on the spawn point is reached at once.
    movementValue = distance > 0 ? std::min(1.0f, movementValue + _speed / distance * dt) : 1.0f;
    gameObject()->SetPosition(engine::Lerp(_spawn, to, movementValue));
    _flown += dt;
    // Ending the flight only frees the object for another Fire; it stays where it is.
    if (movementValue >= 1.0f || _flown >= disappearAfterTime) _active = false;
}

} // namespace game
