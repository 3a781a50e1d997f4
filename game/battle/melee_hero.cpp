/*
 * Runs the melee attack cycle from animation events, leaving the sound and the form of the hit to
 * subclasses through AttackSound and DeliverHit.
 */
#include "game/battle/melee_hero.h"

#include "engine/audio/audio_controller.h"
#include "game/battle/game_manager.h"

namespace game {

void MeleeHero::PlayAttackAnimation() {
    engine::AudioController::Play(AttackSound());
    Hero::PlayAttackAnimation();
}

void MeleeHero::OnHeroEvent(const std::string& name) {
    if (name == "Attack") {
        if (GameManager* gm = GameManager::instance()) DeliverHit(*gm, GetAttack());
    } else if (name == "OnCompleteAnimation") {
        ScheduleAttack();
    }
}

} // namespace game
