#pragma once
// Implemented by a component that wants the collisions of the solid colliders on its object
// (a pair of solid colliders collides when at least one of the two objects has a Rigidbody2D).
namespace engine {

class Collider2D;

class ICollisionHandler2D {
public:
    virtual void OnCollisionEnter2D(Collider2D& /*other*/) {}
    virtual void OnCollisionExit2D(Collider2D& /*other*/) {}

protected:
    ~ICollisionHandler2D() = default;
};

} // namespace engine
