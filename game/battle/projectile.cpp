/*
 * Launches a physics body once and turns its first collision into an explosion, detached children
 * and its own destruction.
 */
#include "game/battle/projectile.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/physics2d/rigidbody_2d.h"

namespace game {

void Projectile::Start() {
    if (auto* body = GetComponent<engine::Rigidbody2D>()) body->SetVelocity(Velocity);
}

void Projectile::OnCollisionEnter2D(engine::Collider2D&) {
    // Further contacts must not spawn a second explosion.
    if (_collided) return;
    _collided = true;
    engine::GameObject* self = gameObject();
    if (!explosion.empty())
        if (engine::GameObject* blast = engine::Templates::Instantiate(explosion)) {
            blast->SetPosition(self->Position());
            engine::Object::Destroy(blast, DestroyExplosion);
        }
    // The children are collected first, because detaching them while walking by index would shift
    // the remaining ones.
    std::vector<engine::GameObject*> children;
    for (std::size_t i = 0; i < self->ChildCount(); ++i) children.push_back(self->Child(i));
    // Detached before the projectile is destroyed, so they outlive it and keep their place in the
    // world.
    for (engine::GameObject* child : children) child->SetParent(nullptr, engine::GameObject::KeepWorld::Yes);
    if (!children.empty()) engine::Object::Destroy(children.front(), DestroyChildren);
    engine::Object::Destroy(self);
}

} // namespace game
