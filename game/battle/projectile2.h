#pragma once
// A projectile on a straight line: Fire starts it at `spawn` toward `target` (ignored while it
// flies); every frame it advances by speed / distance-to-target of the way and sits on the line
// from the spawn to the target's current position; it stops on arrival or after
// disappearAfterTime seconds. Explode stops it at once.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math_types.h"

namespace game {

class Projectile2 final : public engine::Component {
public:
    float disappearAfterTime = 3.0f;

    // `direction` turns the projectile to face along it (degrees from +x).
    void Fire(engine::GameObject* target, engine::Vec3 spawn, engine::Vec3 direction, float speed);
    void Explode() { _active = false; }
    bool IsActive() const { return _active; }
    float MovementValue() const { return movementValue; }

protected:
    void Update() override;

private:
    engine::Handle<engine::GameObject> _target;
    engine::Vec3 _spawn;
    float _speed = 0.0f;
    float movementValue = 0.0f;
    float _flown = 0.0f;
    bool _active = false;
};

} // namespace game
