#pragma once
// Steps the world at a fixed frame step: the headless loop of the executable and of tests.
#include "engine/core/world.h"

namespace engine {

class FrameDriver {
public:
    FrameDriver(World& world, double step) : _world(world), _step(step) {}
    void StepFrames(long long frames) {
        for (long long i = 0; i < frames; ++i) _world.Step(_step);
    }
    // Runs frames until `gameSeconds` more seconds of game time have passed.
    void RunFor(double gameSeconds);
    double Step() const { return _step; }

private:
    World& _world;
    double _step;
};

} // namespace engine
