#pragma once
// The audio switches of the preferences, read when the scene's AudioManager is created and
// applied to the audio categories when the scene starts: categories named with "BGM" follow
// the music switch, every other one the sound switch. The settings menu changes the switches
// through the accessors and stores the preference keys itself.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class AudioController;
}

namespace game {

class AudioManager final : public engine::Component {
public:
    static constexpr std::string_view kMusicOnKey = "music_on";
    static constexpr std::string_view kSoundOnKey = "sound_on";
    static constexpr std::string_view kNotificationKey = "notification";

    // The last one created.
    static inline engine::Handle<AudioManager> instance;

    int musicOn() const { return _musicOn; }
    void SetMusicOn(int on) { _musicOn = on; }
    int soundOn() const { return _soundOn; }
    void SetSoundOn(int on) { _soundOn = on; }
    int notification() const { return _notification; }
    void SetNotification(int on) { _notification = on; }

    // The audio toolkit's controller, taken when the scene starts (null without audio).
    engine::AudioController* ac = nullptr;

protected:
    void Awake() override;
    void Start() override;

private:
    int _musicOn = 1;
    int _soundOn = 1;
    int _notification = 1;
};

} // namespace game
