#pragma once
// The archer mercenary: at the animation event "Fire" it looses one pooled arrow on a
// ballistic arc at a random aim point on the monster; the landing hits, the arrow stays in
// sight for a moment, then the next attack is scheduled. At most one arrow is in flight.
#include "engine/core/handle.h"
#include "engine/core/math_types.h"
#include "engine/core/routine.h"
#include "game/battle/hero.h"

namespace game {

class Archer final : public Hero {
public:
    // Seconds a shot over `dist` units takes at `firingAngle` degrees under `gravity`.
    float FlightDuration(float dist) const;

    engine::Handle<engine::GameObject> _arrowPool;
    engine::Handle<engine::GameObject> _randomTargetPool;
    engine::Handle<engine::GameObject> _target;
    float firingAngle = 45.0f;
    float gravity = 9.8f;
    engine::Handle<engine::GameObject> _projectile;
    engine::Handle<engine::GameObject> _firePosition;
    float _offsetY = 1.0f;
    bool _isShooting = false;
    float _arrowCompleteViewDuration = 0.5f;

protected:
    // A hidden archer drops its shot, so showing it again starts a clean cycle.
    void OnDisable() override;

private:
    struct Shot {
        engine::Vec3 start;
        engine::Vec3 along;   // unit vector from the start to the aim point
        engine::Vec3 across;  // its normal in the screen plane: the arc rises this way
        float vx = 0, vy = 0, duration = 0;
    };

    void OnHeroEvent(const std::string& name) override;
    void Fire();
    // Launch speeds and flight time over `dist` (the arc lands back at the start's height).
    void SetSpeeds(Shot& shot, float dist) const;
    engine::Routine Flight(Shot shot);
    // Where the arrow is `t` seconds into the shot.
    engine::Vec3 FlightPoint(const Shot& shot, float t) const;
    void HideArrow();
};

} // namespace game
