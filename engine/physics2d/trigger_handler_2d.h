#pragma once
// Implemented by a component that wants the trigger contacts of the colliders on its object.
namespace engine {

class Collider2D;

class ITriggerHandler2D {
public:
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

protected:
    ~ITriggerHandler2D() = default;
};

} // namespace engine
