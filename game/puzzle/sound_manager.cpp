/*
 * Plays named sounds and the background music through the audio controller and keeps both switches
 * in the preferences. Muting affects PlaySound only; music has its own switch. _musicPlaying means
 * a track was started and not stopped, so it stays true through a pause, which lets ToggleMusic
 * choose between resuming and starting.
 */
#include "game/puzzle/sound_manager.h"

#include "engine/audio/audio_controller.h"
#include "game/audio/zentile_sounds.h"
#include "game/puzzle/puzzle_prefs.h"

namespace game::Zentile {

void SoundManager::Awake() {
    _instance = this;
    _muted = PuzzlePrefs::GetInt(kMuteKey, 0) == 1;
    _musicOn = PuzzlePrefs::GetInt(kMusicKey, 1) == 1;
}

void SoundManager::OnDestroy() { StopMusic(); }

void SoundManager::PlaySound(std::string_view sound) const {
    if (!IsMuted()) engine::AudioController::Play(ZentileSounds::Path(sound));
}

void SoundManager::PlayMusic(std::string_view music) {
    engine::AudioController* audio = engine::AudioController::Instance();
    if (!audio || IsMusicOff()) return;
    audio->PlayMusic(ZentileSounds::Path(music));
    _musicPlaying = true;
}

void SoundManager::PauseMusic() {
    if (engine::AudioController* audio = engine::AudioController::Instance()) audio->PauseMusic();
}

void SoundManager::ResumeMusic() {
    if (engine::AudioController* audio = engine::AudioController::Instance()) audio->ResumeMusic();
}

void SoundManager::StopMusic() {
    // Music this player did not start is left alone.
    if (!_musicPlaying) return;
    if (engine::AudioController* audio = engine::AudioController::Instance()) audio->StopMusic();
    _musicPlaying = false;
}

void SoundManager::SetMute(bool isMuted) {
    _muted = isMuted;
    PuzzlePrefs::SetInt(kMuteKey, isMuted ? 1 : 0);
    MuteStatusChanged.Raise(isMuted);
}

void SoundManager::ToggleMute() { SetMute(!IsMuted()); }

void SoundManager::ToggleMusic() {
    const bool on = !_musicOn;
    // Set before PlayMusic is called below, because PlayMusic returns early while IsMusicOff() is
    // true.
    _musicOn = on;
    PuzzlePrefs::SetInt(kMusicKey, on ? 1 : 0);
    if (on) {
        if (_musicPlaying) ResumeMusic();
        else PlayMusic("background");
    } else {
        PauseMusic();
    }
    MusicStatusChanged.Raise(on);
}

} // namespace game::Zentile
