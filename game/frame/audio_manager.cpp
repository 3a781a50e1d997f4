/*
 * Reads the audio switches in Awake and turns them into category volumes in Start, so Awake must
 * run first. Switches missing from the preferences count as on.
 */
#include "game/frame/audio_manager.h"

#include <string>

#include "engine/audio/audio_controller.h"
#include "engine/store/stores.h"

namespace game {

void AudioManager::Awake() {
    instance = this;
    const engine::Preferences& prefs = engine::Stores::Prefs();
    _musicOn = prefs.GetInt(kMusicOnKey, 1);
    _soundOn = prefs.GetInt(kSoundOnKey, 1);
    _notification = prefs.GetInt(kNotificationKey, 1);
}

void AudioManager::Start() {
    ac = engine::AudioController::Instance();
    if (!ac) return;
    for (const engine::AudioCategory& category : ac->Categories()) {
        const bool isMusic = category.Name().find("BGM") != std::string::npos;
        // The switch value itself becomes the volume: 0 gives 0.0, 1 gives 1.0.
        ac->SetCategoryVolume(category.Name(), static_cast<float>(isMusic ? _musicOn : _soundOn));
    }
}

} // namespace game
