/*
 * Smooths random light intensities with a moving average, one new sample per Update; nothing is
 * sampled while the light handle is empty.
 */
#include "game/battle/light_flicker.h"

#include <numeric>

#include "engine/core/random.h"
#include "engine/render/light_2d.h"

namespace game {

void LightFlicker::Update() {
    engine::Light2D* target = light.Get();
    if (!target) return;
    while (!_smoothQueue.empty() && static_cast<int>(_smoothQueue.size()) >= smoothing) _smoothQueue.pop_front();
    // Pushing before averaging keeps the divisor at least 1, even when smoothing is 0 or less.
    _smoothQueue.push_back(engine::Random::Range(minIntensity, maxIntensity));
    const float sum = std::accumulate(_smoothQueue.begin(), _smoothQueue.end(), 0.0f);
    target->SetIntensity(sum / static_cast<float>(_smoothQueue.size()));
}

} // namespace game
