/*
 * Answers point queries by walking the enabled colliders in order, with the filter tested before
 * the shape is built. OverlapPoint stops at the first hit and gives null without one;
 * OverlapPointAll gathers the hits in the same order.
 */
#include "engine/physics2d/physics_2d.h"

#include "engine/core/game_object.h"
#include "engine/physics2d/collider_2d.h"

namespace engine {

bool Physics2D::Passes(const Collider2D& collider, const ColliderFilter& filter) {
    const GameObject& object = *collider.gameObject();
    if (!filter.tag.empty() && !object.CompareTag(filter.tag)) return false;
    // Layers outside 0 to 31 have no bit in the mask, and shifting by them would be undefined, so
    // they fail even with a full mask.
    if (object.Layer() < 0 || object.Layer() > 31 || !(filter.layerMask & LayerBit(object.Layer()))) return false;
    return filter.includeTriggers || !collider.IsTrigger();
}

Collider2D* Physics2D::OverlapPoint(Vec2 worldPoint, const ColliderFilter& filter) {
    for (Collider2D* collider : Collider2D::Enabled())
        if (Passes(*collider, filter) && collider->OverlapPoint(worldPoint)) return collider;
    return nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 worldPoint, const ColliderFilter& filter) {
    std::vector<Collider2D*> hits;
    for (Collider2D* collider : Collider2D::Enabled())
        if (Passes(*collider, filter) && collider->OverlapPoint(worldPoint)) hits.push_back(collider);
    return hits;
}

} // namespace engine
