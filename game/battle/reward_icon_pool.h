#pragma once
// A burst of reward icons: pre-placed, inactive children of the pool's node (which sits on a
// currency counter) pop out at the reward's spot, bounce on the ground around it and fly into
// the counter, which pulses as each one arrives. An icon is busy from its start until it is
// home; a burst with fewer free icons than asked shows fewer (the reward itself is paid apart).
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math_types.h"

namespace engine {
class GameObject;
class TweenAnimation;
}

namespace game {

class RewardIconPool : public engine::Component {
public:
    // Landing points lie within this box around the start point (x sideways, z in depth).
    static constexpr float kLandingHalfWidth = 2.0f;
    static constexpr float kLandingHalfDepth = 1.5f;
    static constexpr float kJumpDelay = 0.15f;
    static constexpr float kJumpHeight = 1.0f;
    static constexpr int kMinBounces = 1;
    static constexpr int kMaxBounces = 2;
    static constexpr float kMinJumpSeconds = 0.5f;
    static constexpr float kMaxJumpSeconds = 0.75f;
    static constexpr float kFlyHomeSeconds = 0.25f;

    // The counter's pulse.
    engine::Handle<engine::TweenAnimation> _completeAni;

protected:
    // Starts up to `count` free icons at the world point `point`; returns how many started.
    int Burst(int count, engine::Vec3 point);

private:
    void Jump(engine::GameObject& icon, engine::Vec3 landing);
    void FlyHome(engine::GameObject& icon);
    void Arrive(engine::GameObject& icon);
};

} // namespace game
