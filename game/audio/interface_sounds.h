#pragma once
// The sounds of the start-up and the interface, made in code: the logo music and the popup and
// error blips. The music is in the music category, the blips in the sound-effect category;
// AudioManager switches categories by whether their name contains "BGM".
namespace engine {
class AudioController;
}

namespace game {

class InterfaceSounds {
public:
    static constexpr const char* kMusicCategory = "BGM";
    static constexpr const char* kSoundCategory = "SFX";

    // Registers both categories and every interface sound with the controller (again: replaces them).
    static void Register(engine::AudioController& audio);
};

} // namespace game
