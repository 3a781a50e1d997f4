#pragma once
// Spins its object: from `m_delay` seconds after it was created, every frame the turn rate
// RotateMulti eases toward RotateOffset and the object turns by it (degrees per frame; only z
// turns in the 2D scene).
#include "engine/core/component.h"
#include "engine/core/math_types.h"

namespace game {

class RotateObject final : public engine::Component {
public:
    float m_delay = 0.0f;
    engine::Vec3 RotateOffset;
    engine::Vec3 RotateMulti;

protected:
    void Awake() override;
    void Update() override;

private:
    double _createdAt = 0;
};

} // namespace game
