/*
 * Advance turns the clock time since its last call into a scaled step, and Simulate uses that step
 * to age, move and remove the live particles and then to walk the emission cycle. Emit adds the
 * new particles last, so they start at age 0 and first move on the next step. Play and Stop switch
 * the emission state that Simulate reads. Enabling joins the tick list and restarts the clock;
 * disabling leaves the list and drops the particles.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/tick_list.h"
#include "engine/core/game_object.h"

namespace engine {

template <typename Fn>
void ParticleSystem::ForSelfAndChildren(WithChildren children, Fn&& fn) {
    if (children == WithChildren::No) {
        fn(*this);
        return;
    }
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) fn(*p);
}

void ParticleSystem::Play(WithChildren children) {
    ForSelfAndChildren(children, [](ParticleSystem& p) {
        if (p._emitting) return;
        p._emitting = true;
        p._freshCycle = true;
        p._cycleTime = 0;
        p._emitDebt = 0;
        // The next step is measured from here, so time before Play emits nothing.
        p._lastClock = ClockNow(p._settings.timeMode);
    });
}

void ParticleSystem::Stop(WithChildren children, StopBehavior behavior) {
    ForSelfAndChildren(children, [behavior](ParticleSystem& p) {
        p._emitting = false;
        if (behavior == StopBehavior::StopEmittingAndClear) p._particles.clear();
    });
}

void ParticleSystem::Clear(WithChildren children) {
    ForSelfAndChildren(children, [](ParticleSystem& p) { p._particles.clear(); });
}

Vec3 ParticleSystem::WorldPosition(const Particle& particle) const {
    return _settings.space == SimulationSpace::World ? particle.position : gameObject()->TransformPoint(particle.position);
}

void ParticleSystem::Awake() {
    // The world slot joins the seed, so systems with equal settings still differ.
    _randomState = _settings.seed * 0x9E3779B97F4A7C15ull + InstanceId().index;
}

void ParticleSystem::OnEnable() {
    // Without this the first step after a pause would cover all the time spent disabled.
    _lastClock = ClockNow(_settings.timeMode);
    TickList<ParticleSystem>::Join(this);
    if (_settings.playOnAwake) Play(WithChildren::No);
}

void ParticleSystem::OnDisable() {
    TickList<ParticleSystem>::Leave(this);
    Stop(WithChildren::No, StopBehavior::StopEmittingAndClear);
}

void ParticleSystem::Advance() {
    const double now = ClockNow(_settings.timeMode);
    const double step = (now - _lastClock) * std::max(0.0f, _simulationSpeed);
    // Stored whatever the speed, so time that passes at speed 0 is not made up later.
    _lastClock = now;
    Simulate(static_cast<float>(step));
}

void ParticleSystem::Simulate(float seconds) {
    for (Particle& p : _particles) {
        p.age += seconds;
        // Velocity changes before position, so this step's gravity already counts: from rest,
        // gravity -10 over 0.1 s gives velocity -1 and a move of -0.1.
        p.velocity = p.velocity + _settings.gravity * seconds;
        p.position = p.position + p.velocity * seconds;
        // A lifetime of 0 counts as fully aged, which avoids the division.
        const float t = p.lifetime > 0 ? std::min(1.0f, p.age / p.lifetime) : 1.0f;
        p.size = _settings.startSize * Lerp(1.0f, _settings.endSizeFactor, t);
        // Size and alpha are worked out afresh from the current settings, so a new tint's alpha
        // reaches live particles while the rest of their colour stays.
        p.color.a = _settings.startColor.a * Lerp(1.0f, _settings.endAlphaFactor, t);
    }
    // Removal comes before emission, so the dead free their places under maxParticles.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!_emitting) return;

    // The loop below would never use up its time with a duration of 0.
    const double duration = std::max(1e-6, static_cast<double>(_settings.duration));
    double from = _cycleTime;
    double left = seconds;
    // Walk the cycle, wrapping while looping, so bursts come once per cycle.
    while (_emitting) {
        // Each pass stops at the cycle's end. With duration 1, cycle time 0.9 and a step of 0.3,
        // the first pass covers 0.9 to 1 and the second 0 to 0.2.
        const double to = std::min(from + left, duration);
        // A burst fires when its time lies after `from` and up to `to`, so one on the border of
        // two steps fires once. Only a fresh cycle includes its starting point, which lets bursts
        // at time 0 fire.
        for (const ParticleBurst& b : _settings.bursts)
            if ((b.time > from || (_freshCycle && b.time >= from)) && b.time <= to) Emit(b.count);
        _freshCycle = false;
        _emitDebt += (to - from) * _settings.emissionRate;
        // The fraction is carried over: at rate 10 and steps of 0.016 s the debt grows by 0.16,
        // reaches 1.12 on the seventh step, emits one particle and keeps 0.12.
        const int due = static_cast<int>(std::floor(_emitDebt));
        _emitDebt -= due;
        Emit(due);
        left -= to - from;
        if (to < duration) {
            _cycleTime = to;
            break;
        }
        if (!_settings.looping) {
            _emitting = false;
            _cycleTime = duration;
            break;
        }
        from = 0;
        _cycleTime = 0;
        _freshCycle = true; // the next cycle's bursts at 0 are due, now or next frame
        if (left <= 0) break;
    }
}

void ParticleSystem::Emit(int count) {
    // Local particles start around zero because WorldPosition applies the object's transform
    // later.
    const Vec3 origin = _settings.space == SimulationSpace::World ? gameObject()->Position() : Vec3{};
    constexpr float kDegrees = std::numbers::pi_v<float> / 180;
    // Particles beyond the cap are dropped, not postponed; the caller has already taken them off
    // the debt.
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < _settings.maxParticles; ++i) {
        Particle p;
        // The spread is centred on the direction: 90 degrees with a spread of 30 gives angles from
        // 75 to 105.
        const float angle = (_settings.directionDegrees + _settings.spreadDegrees * (NextUnit() - 0.5f)) * kDegrees;
        const float speed = NextRange(_settings.speedMin, _settings.speedMax);
        // The square root spreads the starts evenly over the circle's area; a plain random radius
        // would crowd them at the centre.
        const float radius = _settings.shapeRadius * std::sqrt(NextUnit());
        const float where = NextUnit() * 2 * std::numbers::pi_v<float>;
        p.position = origin + Vec3{radius * std::cos(where), radius * std::sin(where), 0};
        p.velocity = {speed * std::cos(angle), speed * std::sin(angle), 0};
        p.color = _settings.startColor;
        p.size = _settings.startSize;
        p.lifetime = NextRange(_settings.lifetimeMin, _settings.lifetimeMax);
        _particles.push_back(p);
    }
}

float ParticleSystem::NextUnit() {
    // A SplitMix64 step. Each call moves the state on, so changing the number or order of draws in
    // Emit changes the look of every later particle for a given seed.
    std::uint64_t z = (_randomState += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits fit a float exactly, so the result is at least 0 and stays below 1.
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

} // namespace engine
