/*
 * Forwards the animation event "OnDeathAnimationComplete" to the GameManager; other events, or a
 * missing manager, leave the battle untouched.
 */
#include "game/battle/monster_death_animation.h"

#include "game/battle/game_manager.h"

namespace game {

void MonsterDeathAnimation::OnDeathAnimationComplete() {
    if (GameManager* gm = GameManager::instance()) gm->OnDeathAnimationComplete();
}

void MonsterDeathAnimation::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.name == "OnDeathAnimationComplete") OnDeathAnimationComplete();
}

} // namespace game
