/*
 * Splits an attack over two animation events: "Fire" only plays the sound and shows the meteor,
 * while "OnComplete" deals the damage.
 */
#include "game/battle/magician01.h"

#include "engine/audio/audio_controller.h"
#include "game/battle/game_manager.h"

namespace game {

void Magician01::OnHeroEvent(const std::string& name) {
    if (name == "Fire") {
        engine::AudioController::Play("MeteoSound");
        if (engine::GameObject* meteor = _projectile.Get()) meteor->SetActive(true);
    } else if (name == "OnComplete") {
        OnComplete();
    }
}

// The next attack is scheduled even without a GameManager, so the attack cycle goes on.
void Magician01::OnComplete() {
    if (GameManager* gm = GameManager::instance()) gm->OnAttackHero(GetAttack());
    ScheduleAttack();
}

} // namespace game
