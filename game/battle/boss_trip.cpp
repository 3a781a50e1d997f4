#include "game/battle/boss_trip.h"

#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/store/preferences.h"
#include "engine/store/stores.h"
#include "game/data/game_data_manager.h"

namespace game {

void BossTrip::Enter() { _enteredTimeScale = engine::Time::TimeScale(); }

void BossTrip::ReturnToMain() {
    engine::Time::SetTimeScale(_enteredTimeScale ? *_enteredTimeScale : PreferredTimeScale());
    _enteredTimeScale.reset();
    engine::SceneManager::LoadScene("Main");
}

float BossTrip::PreferredTimeScale() {
    const auto constant = [](const char* key) { return GameDataManager::instance()->GetConstantsData(key)->Value; };
    switch (engine::Stores::Prefs().GetInt("Speedx2", 0)) {
    case 1: return constant("GameSpeedValue");
    case 2: return constant("GameSpeedx3Value");
    default: return 1.0f;
    }
}

} // namespace game
