#pragma once
// Base of the 2D colliders. A collider takes part in queries and contacts while it is enabled
// and its object active; its object's tag and layer are what queries filter on.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math_types.h"
#include "engine/physics2d/shape_2d.h"

namespace engine {

class Collider2D : public Component {
public:
    // Centre of the shape in the object's local space.
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset) { _offset = offset; }
    // Trigger colliders report contacts (enter/exit); a pair needs at least one trigger.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger) { _isTrigger = trigger; }

    virtual Shape2D WorldShape() const = 0;
    bool OverlapPoint(Vec2 worldPoint) const { return Contains(WorldShape(), worldPoint); }

    // Every collider taking part now, in the order they became enabled. A collider leaves the
    // list in OnDisable, which the world always runs before destroying it.
    static const std::vector<Collider2D*>& Enabled();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 _offset;
    bool _isTrigger = false;
};

} // namespace engine
