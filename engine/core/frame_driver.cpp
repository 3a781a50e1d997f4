#include "engine/core/frame_driver.h"

#include "engine/core/time.h"

namespace engine {

void FrameDriver::RunFor(double gameSeconds) {
    // While the game is paused (time scale 0) real time counts instead, so a run always ends.
    constexpr double kEpsilon = 1e-9;
    double elapsed = 0;
    while (elapsed < gameSeconds - kEpsilon) {
        const double before = Time::GameTime();
        _world.Step(_step);
        const double advanced = Time::GameTime() - before;
        elapsed += advanced > 0 ? advanced : _step;
    }
}

} // namespace engine
