/*
 * Maps the last digit of an animation event's name to an entry of the particle list and plays that
 * system at a scaled speed.
 */
#include "game/battle/play_event.h"

#include <string_view>

#include "engine/anim/animator.h"
#include "engine/particles/particle_system.h"

namespace game {

void PlayEvent::PlayParticle(int index, float speed) {
    if (index < 0 || index >= kMaxParticles || static_cast<std::size_t>(index) >= particle.size()) return;
    engine::ParticleSystem* system = particle[static_cast<std::size_t>(index)].Get();
    if (!system) return;
    const engine::Animator* animator = GetComponent<engine::Animator>();
    const float stateSpeed = animator ? animator->CurrentStateSpeed(0) : 1.0f;
    // An event speed of 0 counts as 1: with a state speed of 2 and the default modSpeed, the rate
    // is about 0.33.
    const float rate = (speed == 0.0f ? 1.0f : speed) * stateSpeed * modSpeed;
    for (engine::ParticleSystem* each : system->gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true))
        each->SetSimulationSpeed(rate);
    system->Play();
}

void PlayEvent::OnAnimationEvent(const engine::AnimationEvent& event) {
    constexpr std::string_view prefix = "PlayParticle";
    const std::string_view name = event.name;
    // Exactly one character may follow the prefix, so "PlayParticle10" is ignored rather than read
    // as 1 or 0.
    if (name.size() != prefix.size() + 1 || !name.starts_with(prefix)) return;
    const char digit = name.back();
    if (digit < '0' || digit > '9') return;
    PlayParticle(digit - '0', event.floatParameter);
}

} // namespace game
