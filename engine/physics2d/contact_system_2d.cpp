/*
 * Once per frame CheckContacts collects the overlapping pairs, compares them with the announced
 * ones in _contacts, and sends first the exits and then the enters. Notify chooses the trigger or
 * the collision interface, and Deliver calls the matching handlers on one object at a time.
 * Callbacks may disable or destroy what is being walked, so contacts hold handles that are looked
 * up again before use, and _contacts is updated before each callback goes out.
 */
#include "engine/physics2d/contact_system_2d.h"

#include <algorithm>
#include <cassert>
#include <functional>

#include "engine/core/game_object.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/collision_handler_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/physics2d/trigger_handler_2d.h"

namespace engine {
namespace {

template <typename Handler>
void Deliver(Collider2D* self, Collider2D& other, void (Handler::*callback)(Collider2D&)) {
    // Handlers are gathered first: a callback may add or remove components.
    std::vector<Handle<Component>> handlers;
    for (const auto& c : self->gameObject()->Components())
        if (dynamic_cast<Handler*>(c.get())) handlers.emplace_back(c.get());
    Handle<Collider2D> otherHandle(&other);
    for (const Handle<Component>& h : handlers) {
        Component* c = h.Get();
        Collider2D* o = otherHandle.Get();
        // Checked anew for each handler, since an earlier callback may have removed either
        // component or disabled this one.
        if (!c || !o || !c->IsActiveAndEnabled()) continue;
        (dynamic_cast<Handler*>(c)->*callback)(*o);
    }
}

template <typename Handler>
void DeliverBoth(Collider2D* a, Collider2D* b, void (Handler::*callback)(Collider2D&), const std::function<bool()>& stillCurrent) {
    Deliver(a, *b, callback);
    // a and b are raw pointers that the first callbacks may have left dangling; stillCurrent looks
    // at the handles and must be asked before they are used again.
    if (stillCurrent()) Deliver(b, *a, callback);
}

ContactSystem2D* gContactSystem = nullptr;

} // namespace

ContactSystem2D::ContactSystem2D(World& world)
    : _world(world), _hook(world.AddHook(FramePhase::Input, [this] { CheckContacts(); })) {
    assert(!gContactSystem && "one ContactSystem2D at a time");
    gContactSystem = this;
}

ContactSystem2D::~ContactSystem2D() {
    // The hook captures this object, so it must be gone before the object is; the World has to
    // outlive the contact system.
    _world.RemoveHook(_hook);
    // Colliders disabled from here on find no current system and send no exits.
    gContactSystem = nullptr;
}

ContactSystem2D* ContactSystem2D::Current() { return gContactSystem; }

void ContactSystem2D::EndContactsOf(const Collider2D& collider) {
    // The contacts leave _contacts before any exit is sent, so a callback that disables the other
    // collider, and so re-enters here, does not announce the same exit twice.
    std::vector<Contact> ended;
    std::erase_if(_contacts, [&](const Contact& c) {
        const bool involved = c.a.Get() == &collider || c.b.Get() == &collider;
        if (involved) ended.push_back(c);
        return involved;
    });
    for (const Contact& c : ended) Notify(c, Phase::Exit);
}

void ContactSystem2D::CheckContacts() {
    const std::vector<Collider2D*> colliders = Collider2D::Enabled();
    std::vector<Contact> now;
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        // Starting at i + 1 visits each pair once: 4 colliders make 6 pairs.
        for (std::size_t j = i + 1; j < colliders.size(); ++j) {
            Collider2D* a = colliders[i];
            Collider2D* b = colliders[j];
            if (a->gameObject() == b->gameObject()) continue;
            const bool collision = !a->IsTrigger() && !b->IsTrigger();
            // Solid pairs without an active body are skipped before the costlier shape test; a
            // pair with a trigger needs no body.
            if (collision && !Rigidbody2D::Moves(*a->gameObject()) && !Rigidbody2D::Moves(*b->gameObject())) continue;
            if (Overlaps(a->WorldShape(), b->WorldShape())) now.push_back({a, b, collision});
        }
    }
    // Contacts compare equal in either order and whatever their collision flag. A pair that still
    // counts after a trigger setting changes thus keeps its stored kind, and its exit matches its
    // enter.
    const auto contains = [](const std::vector<Contact>& list, const Contact& c) {
        return std::find(list.begin(), list.end(), c) != list.end();
    };
    std::vector<Contact> ended, started;
    for (const Contact& c : _contacts)
        if (!contains(now, c)) ended.push_back(c);
    for (const Contact& c : now)
        if (!contains(_contacts, c)) started.push_back(c);
    // _contacts holds only announced contacts, so a collider disabled by a callback ends
    // exactly those.
    std::erase_if(_contacts, [&](const Contact& c) { return contains(ended, c); });
    for (const Contact& c : ended) Notify(c, Phase::Exit);
    for (const Contact& c : started) {
        // An earlier callback may have disabled one side.
        const std::vector<Collider2D*>& enabled = Collider2D::Enabled();
        const auto isEnabled = [&](const Handle<Collider2D>& h) {
            return std::find(enabled.begin(), enabled.end(), h.Get()) != enabled.end();
        };
        if (!isEnabled(c.a) || !isEnabled(c.b)) continue;
        // Recorded before the enter goes out: stillCurrent looks for it there, and EndContactsOf
        // can send its exit if a callback disables a side.
        _contacts.push_back(c);
        Notify(c, Phase::Enter);
    }
}

void ContactSystem2D::Notify(const Contact& contact, Phase phase) {
    Collider2D* a = contact.a.Get();
    Collider2D* b = contact.b.Get();
    if (!a || !b) return;
    // The first side's enter may end the contact again (by disabling a collider); the second
    // side then hears of neither.
    const std::function<bool()> stillCurrent = [&] {
        if (!contact.a.Get() || !contact.b.Get()) return false;
        // An ending contact has already left _contacts, so for an exit it is enough that both
        // colliders exist.
        return phase == Phase::Exit || std::find(_contacts.begin(), _contacts.end(), contact) != _contacts.end();
    };
    if (contact.collision)
        DeliverBoth(a, b, phase == Phase::Enter ? &ICollisionHandler2D::OnCollisionEnter2D : &ICollisionHandler2D::OnCollisionExit2D,
                    stillCurrent);
    else
        DeliverBoth(a, b, phase == Phase::Enter ? &ITriggerHandler2D::OnTriggerEnter2D : &ITriggerHandler2D::OnTriggerExit2D,
                    stillCurrent);
}

} // namespace engine
