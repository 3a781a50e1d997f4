#pragma once
// Trigger contacts and collisions: once per frame (in the input phase, before the frame steps,
// so every Update sees this frame's contacts) the pairs of enabled colliders are tested. A pair
// with at least one trigger that starts to overlap sends OnTriggerEnter2D to the handlers on
// both objects, and OnTriggerExit2D when it stops. A pair of solid colliders counts only when
// one of its objects moves as a Rigidbody2D; it sends OnCollisionEnter2D and
// OnCollisionExit2D instead. A collider that is disabled (or destroyed, which disables it
// first) ends its contacts at once, while both sides still exist.
// Owned by the executable or the test, after the World.
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/world.h"

namespace engine {

class Collider2D;

class ContactSystem2D {
public:
    explicit ContactSystem2D(World& world);
    ~ContactSystem2D();
    ContactSystem2D(const ContactSystem2D&) = delete;
    ContactSystem2D& operator=(const ContactSystem2D&) = delete;

    static ContactSystem2D* Current();

    // Runs by itself every frame; public for tools that move objects between frames.
    void CheckContacts();
    // Sends the exits of every contact of `collider` now (the collider is being disabled).
    void EndContactsOf(const Collider2D& collider);
    std::size_t ContactCount() const { return _contacts.size(); }

private:
    struct Contact {
        Handle<Collider2D> a, b;
        bool collision = false; // two solid colliders, one of them on a body
        bool operator==(const Contact& o) const { return (a == o.a && b == o.b) || (a == o.b && b == o.a); }
    };
    enum class Phase { Enter, Exit };
    void Notify(const Contact& contact, Phase phase);

    World& _world;
    World::HookId _hook;
    std::vector<Contact> _contacts;
};

} // namespace engine
