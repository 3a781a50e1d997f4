#pragma once
// A circle around the offset point; the radius grows with the larger of the object's x and y
// scale, so the shape stays a circle under non-uniform scale.
#include "engine/physics2d/collider_2d.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    Shape2D WorldShape() const override;

private:
    float _radius = 0.5f;
};

} // namespace engine
