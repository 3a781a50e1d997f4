/*
 * Turns the "Fire" event into an immediate hit and a delayed restart of the attack cycle; a
 * subclass changes the sound through ReleaseSound.
 */
#include "game/battle/magician02.h"

#include "engine/audio/audio_controller.h"
#include "game/battle/game_manager.h"
#include "game/frame/component_extension.h"

namespace game {

void Magician02::OnHeroEvent(const std::string& name) {
    if (name != "Fire") return;
    if (!ReleaseSound().empty()) engine::AudioController::Play(ReleaseSound());
    if (GameManager* gm = GameManager::instance()) gm->OnAttackHero(GetAttack());
    if (engine::GameObject* effect = _effect.Get()) effect->SetActive(true);
    // The next attack depends on this delayed call, as no animation event schedules it.
    ComponentExtension::RunDelayed(this, [this] { EndEffect(); }, kEffectDuration);
}

void Magician02::EndEffect() { ScheduleAttack(); }

} // namespace game
