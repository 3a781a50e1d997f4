#pragma once
// A physics projectile (a fireball): when it starts, its body flies at Velocity; on its first
// collision it leaves an explosion (a copy of `explosion` at its position, gone after
// DestroyExplosion seconds), lets its children go (its trail fades where it is; the first child
// goes after DestroyChildren seconds) and destroys itself.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math_types.h"
#include "engine/physics2d/collision_handler_2d.h"

namespace game {

class Projectile final : public engine::Component, public engine::ICollisionHandler2D {
public:
    engine::Vec2 Velocity;
    std::string explosion; // template path; empty: no explosion
    float DestroyExplosion = 4.0f;
    float DestroyChildren = 2.0f;

    void OnCollisionEnter2D(engine::Collider2D& other) override;

protected:
    void Start() override;

private:
    bool _collided = false;
};

} // namespace game
