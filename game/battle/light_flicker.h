#pragma once
// A flickering light (a torch): every frame a random intensity between minIntensity and
// maxIntensity joins a queue of at most `smoothing` values (the oldest leaves first) and the
// light shines at the queue's mean. Reset empties the queue.
#include <deque>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Light2D;
}

namespace game {

class LightFlicker final : public engine::Component {
public:
    engine::Handle<engine::Light2D> light;
    float minIntensity = 0.0f;
    float maxIntensity = 1.0f;
    int smoothing = 5;

    void Reset() { _smoothQueue.clear(); }

protected:
    void Update() override;

private:
    std::deque<float> _smoothQueue;
};

} // namespace game
