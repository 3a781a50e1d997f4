#include "game/frame/logo_sound.h"

#include "engine/audio/audio_controller.h"
#include "engine/core/time.h"
#include "engine/store/stores.h"

namespace game {

// FIXME: the screen should also be kept from dimming while the game runs; the engine has no
// switch for it yet.
void LogoSound::Awake() {
    engine::Time::SetTargetFrameRate(kTargetFrameRate);
    if (engine::Stores::Prefs().GetInt("music_on", 1) != 1) return;
    if (engine::AudioController* audio = engine::AudioController::Instance()) audio->PlayMusic(_clip);
}

} // namespace game
