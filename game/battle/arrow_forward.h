#pragma once
// On each archer arrow: turns the arrow along its flight from the way it moved since the
// previous frame. The arrow art points up-right (45 degrees), hence the 225 degree offset
// from the backward direction.
#include "engine/core/component.h"
#include "engine/core/math_types.h"

namespace game {

class ArrowForward final : public engine::Component {
public:
    static constexpr float kArtAngleOffset = 225.0f;

    // A new flight starts here: no turn until the arrow moves.
    void ResetPositions();

    engine::Vec3 _beforePos;
    engine::Vec3 _curPos;

protected:
    void OnEnable() override { ResetPositions(); }
    // After the routines, so the flight step of this frame is already in.
    void LateUpdate() override;
};

} // namespace game
