/*
 * Moves the object by velocity times frame time and keeps its z: velocity 3 over 0.02 s gives
 * 0.06. A disabled body counts as none in Moves.
 */
#include "engine/physics2d/rigidbody_2d.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace engine {

bool Rigidbody2D::Moves(const GameObject& object) {
    const Rigidbody2D* body = object.GetComponent<Rigidbody2D>();
    return body && body->IsActiveAndEnabled();
}

void Rigidbody2D::Update() {
    const float dt = Time::DeltaTime();
    const Vec3 at = gameObject()->Position();
    gameObject()->SetPosition({at.x + _velocity.x * dt, at.y + _velocity.y * dt, at.z});
}

} // namespace engine
