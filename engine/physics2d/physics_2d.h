#pragma once
// Point queries over the enabled colliders. Picking a world object under the pointer:
//   Physics2D::OverlapPoint(camera.ScreenToWorld(screen).XY(), {.tag = "Item"})
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math_types.h"

namespace engine {

class Collider2D;

struct ColliderFilter {
    std::string_view tag = {};      // empty: any tag
    std::uint32_t layerMask = ~0u;  // bit n admits objects on layer n
    bool includeTriggers = true;
};

class Physics2D {
public:
    // The first enabled collider (in enabling order) that contains the point and passes the filter.
    static Collider2D* OverlapPoint(Vec2 worldPoint, const ColliderFilter& filter = {});
    static std::vector<Collider2D*> OverlapPointAll(Vec2 worldPoint, const ColliderFilter& filter = {});
    static bool Passes(const Collider2D& collider, const ColliderFilter& filter);
    static constexpr std::uint32_t LayerBit(int layer) { return 1u << static_cast<unsigned>(layer); }
};

} // namespace engine
