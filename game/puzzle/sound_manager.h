#pragma once
// The puzzle's sound player: its named sounds through the audio controller, muting and music
// kept in its own preferences ("MutePreference" 1 = muted, "MusicPreference" 1 = music on).
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/puzzle/signal.h"

namespace game::Zentile {

class SoundManager : public engine::Component {
public:
    static constexpr const char* kMuteKey = "MutePreference";
    static constexpr const char* kMusicKey = "MusicPreference";

    static SoundManager* Instance() { return _instance.Get(); }

    void PlaySound(std::string_view sound) const;
    void PlayMusic(std::string_view music);
    void PauseMusic();
    void ResumeMusic();
    void StopMusic();
    bool HasBackgroundMusic() const { return _musicPlaying; }
    bool IsMuted() const { return _muted; }
    bool IsMusicOff() const { return !_musicOn; }
    void ToggleMute();
    void ToggleMusic();
    void SetMute(bool isMuted);

    Signal<bool> MuteStatusChanged;
    Signal<bool> MusicStatusChanged;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _musicPlaying = false;
    bool _muted = false;   // as stored; read when the player starts
    bool _musicOn = true;
    static inline engine::Handle<SoundManager> _instance;
};

} // namespace game::Zentile
