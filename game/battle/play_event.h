#pragma once
// Plays particle systems from animation events "PlayParticle0" .. "PlayParticle9" (the event's
// number is the speed), at a rate that follows the current animation state's playback speed.
#include <vector>

#include "engine/anim/animation_event.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class PlayEvent final : public engine::Component, public engine::AnimationEventReceiver {
public:
    static constexpr int kMaxParticles = 10;

    // Runs particle[index] (and its descendants) at (speed, or 1 for 0) x the state's playback
    // speed x modSpeed.
    void PlayParticle(int index, float speed);
    void OnAnimationEvent(const engine::AnimationEvent& event) override;

    std::vector<engine::Handle<engine::ParticleSystem>> particle;
    float modSpeed = 0.16666667f;
};

} // namespace game
