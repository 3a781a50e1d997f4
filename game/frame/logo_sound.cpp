/*
 * Awake sets the frame rate and keeps the screen on before it reads the preference, so both apply
 * with music off too. A missing "music_on" counts as on.
 */
#include "game/frame/logo_sound.h"

#include "engine/audio/audio_controller.h"
#include "engine/core/time.h"
#include "engine/platform/screen_sleep.h"
#include "engine/store/stores.h"

namespace game {

void LogoSound::Awake() {
    engine::Time::SetTargetFrameRate(kTargetFrameRate);
    engine::ScreenSleep::SetNeverSleep(true);
    if (engine::Stores::Prefs().GetInt("music_on", 1) != 1) return;
    if (engine::AudioController* audio = engine::AudioController::Instance()) audio->PlayMusic(_clip);
}

} // namespace game
