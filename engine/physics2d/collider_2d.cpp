/*
 * Keeps one shared list of the enabled colliders, which the queries and the contact system read.
 */
#include "engine/physics2d/collider_2d.h"

#include <algorithm>

#include "engine/physics2d/contact_system_2d.h"

namespace engine {
namespace {
std::vector<Collider2D*>& Registry() {
    static std::vector<Collider2D*> registry;
    return registry;
}
} // namespace

const std::vector<Collider2D*>& Collider2D::Enabled() { return Registry(); }

void Collider2D::OnEnable() { Registry().push_back(this); }

void Collider2D::OnDisable() {
    // Leaving the list comes first, so exit callbacks that query colliders no longer find this
    // one.
    std::erase(Registry(), this);
    if (ContactSystem2D* contacts = ContactSystem2D::Current()) contacts->EndContactsOf(*this);
}

} // namespace engine
