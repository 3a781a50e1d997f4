#pragma once
// A visual particle emitter: emits at a rate and in bursts over a cycle of `duration` seconds
// (repeated while looping), moves, fades and shrinks its particles over their lifetime, in
// game time times the simulation speed. Nothing in the game reads particles back: the render
// layer draws Particles(). Each system draws from its own generator (seeded from its settings
// and its place in the world), so effects never shift the game's random rolls.
#include <cstdint>
#include <vector>

#include "engine/anim/time_mode.h"
#include "engine/core/component.h"
#include "engine/core/math_types.h"
#include "engine/particles/particle.h"

namespace engine {

struct ParticleBurst {
    float time = 0;
    int count = 0;
};

enum class WithChildren { No, Yes };
enum class SimulationSpace { Local, World };

class ParticleSystem : public Component {
public:
    struct Settings {
        float duration = 1;
        bool looping = true;
        bool playOnAwake = true;
        float lifetimeMin = 1;
        float lifetimeMax = 1;
        float speedMin = 1;
        float speedMax = 1;
        float directionDegrees = 90; // straight up
        float spreadDegrees = 360;   // the whole circle
        float shapeRadius = 0;       // emitted within this circle about the emitter
        float startSize = 0.1f;
        float endSizeFactor = 1;
        Color startColor = Color::White();
        float endAlphaFactor = 0;    // fades out by default
        float emissionRate = 10;     // particles per second
        std::vector<ParticleBurst> bursts;
        int maxParticles = 100;
        Vec3 gravity;
        SimulationSpace space = SimulationSpace::Local;
        TimeMode timeMode = TimeMode::Game;
        std::uint64_t seed = 1;
    };

    explicit ParticleSystem(Settings settings) : _settings(std::move(settings)) {}

    // Starts a cycle from time 0 (bursts again); a playing system goes on unchanged.
    void Play(WithChildren children = WithChildren::Yes);
    // Stops emitting; the particles out live on, unless cleared too.
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };
    void Stop(WithChildren children = WithChildren::Yes, StopBehavior behavior = StopBehavior::StopEmitting);
    void Clear(WithChildren children = WithChildren::Yes);
    bool IsEmitting() const { return _emitting; }
    // Emitting, or particles still alive.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }

    float SimulationSpeed() const { return _simulationSpeed; }
    void SetSimulationSpeed(float speed) { _simulationSpeed = speed; }
    // The start colour of new particles (a puzzle tile tints its effect with its level colour).
    Color Tint() const { return _settings.startColor; }
    void SetTint(Color colour) { _settings.startColor = colour; }
    float EmissionRate() const { return _settings.emissionRate; }
    void SetEmissionRate(float perSecond) { _settings.emissionRate = perSecond; }
    void SetLifetime(float seconds) { _settings.lifetimeMin = _settings.lifetimeMax = seconds; }
    void AddBurst(ParticleBurst burst) { _settings.bursts.push_back(burst); }
    const Settings& GetSettings() const { return _settings; }

    const std::vector<Particle>& Particles() const { return _particles; }
    std::size_t ParticleCount() const { return _particles.size(); }
    Vec3 WorldPosition(const Particle& particle) const;
    // Seconds into the current cycle.
    float CycleTime() const { return static_cast<float>(_cycleTime); }

    // Tick list only.
    void Advance();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    template <typename Fn> void ForSelfAndChildren(WithChildren children, Fn&& fn);
    void Simulate(float seconds);
    void Emit(int count);
    float NextUnit();
    float NextRange(float min, float max) { return min + (max - min) * NextUnit(); }

    Settings _settings;
    std::vector<Particle> _particles;
    float _simulationSpeed = 1;
    bool _emitting = false;
    bool _freshCycle = false;
    double _cycleTime = 0;
    double _emitDebt = 0;
    double _lastClock = 0;
    std::uint64_t _randomState = 0;
};

} // namespace engine
