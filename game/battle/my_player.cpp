/*
 * Applies one animation name and speed to each listed part, skipping empty handles so that a
 * missing part does not stop the others.
 */
#include "game/battle/my_player.h"

namespace game {

void MyPlayer::SetAnimation(std::string_view name, float speed) {
    for (const auto& handle : _animation) {
        engine::SkeletonAnimation* part = handle.Get();
        if (!part) continue;
        part->SetAnimationName(name);
        part->SetTimeScale(speed);
    }
}

} // namespace game
