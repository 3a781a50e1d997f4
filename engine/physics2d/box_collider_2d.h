#pragma once
// An axis-aligned box in the object's local space; rotation and scale of the tree apply.
#include "engine/physics2d/collider_2d.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
public:
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }
    Shape2D WorldShape() const override;

private:
    Vec2 _size{1, 1};
};

} // namespace engine
