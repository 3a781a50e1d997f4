/*
 * Adds up frame time while started and deactivates the object on the first frame that passes
 * `_duration`.
 */
#include "game/frame/game_disable_timer.h"

#include "engine/core/time.h"

namespace game {

void GameDisableTimer::ResetTimer() {
    IsStart = true;
    curTime = 0.0f;
}

void GameDisableTimer::Update() {
    if (!IsStart) return;
    curTime += engine::Time::DeltaTime();
    if (curTime > _duration) gameObject()->SetActive(false);
}

} // namespace game
