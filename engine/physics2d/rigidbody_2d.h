#pragma once
// A moving 2D body: every frame step it carries its object along its velocity (world units a
// game second; a time scale of 0 holds it). Its object's solid colliders then collide with
// other solid colliders: the contact system sends OnCollisionEnter2D when a pair starts to
// touch and OnCollisionExit2D when it parts. There is no collision response; a body passes
// through what it hits unless a handler stops it.
#include "engine/core/component.h"
#include "engine/core/math_types.h"

namespace engine {

class Rigidbody2D : public Component {
public:
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }

    // True when `object` carries a body that takes part now.
    static bool Moves(const GameObject& object);

protected:
    void Update() override;

private:
    Vec2 _velocity;
};

} // namespace engine
