#pragma once
// The audio toolkit's controller: plays named sounds once, one music loop at a time, and keeps
// the categories whose volumes (and the mute switch) every voice follows, also while it plays.
// The program makes one (with the SDL device, or the null device headless); while it lives it
// is the Instance(). With none, Play does nothing, so code that only plays sounds runs anywhere.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_category.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/sound_library.h"

namespace engine {

class AudioController {
public:
    explicit AudioController(std::unique_ptr<AudioDevice> device);
    ~AudioController();
    AudioController(const AudioController&) = delete;
    AudioController& operator=(const AudioController&) = delete;

    static AudioController* Instance();
    // Plays a sound once on the current controller, if there is one.
    static void Play(std::string_view name);

    // Adds a category with its starting volume; an existing one keeps its volume.
    void AddCategory(std::string name, float volume = 1);
    const std::vector<AudioCategory>& Categories() const { return _categories; }
    const AudioCategory* GetCategory(std::string_view name) const;
    // Sets the category's volume (clamped to 0..1) and applies it to its playing voices.
    void SetCategoryVolume(std::string_view name, float volume);

    // The sound's category is added when missing.
    void RegisterSound(std::string name, SoundRecipe recipe, std::string category);
    bool HasSound(std::string_view name) const { return _library.Has(name); }

    // Once; an unknown name is logged once and plays nothing (0).
    VoiceId PlaySound(std::string_view name);
    // Loops `name`, replacing the music playing; the same music already playing goes on.
    void PlayMusic(std::string_view name);
    void StopMusic();
    void PauseMusic();
    void ResumeMusic();
    const std::string& CurrentMusic() const { return _musicName; }

    void SetMuted(bool muted);
    bool IsMuted() const { return _muted; }

    AudioDevice& Device() { return *_device; }

private:
    struct Voice {
        VoiceId id;
        std::size_t category;
        float volume; // the sound's own
    };
    std::size_t CategoryIndex(std::string_view name);
    VoiceId Start(std::string_view name, bool loop);
    float Effective(const Voice& voice) const;
    void ApplyVolumes();
    void ForgetEnded();

    std::unique_ptr<AudioDevice> _device;
    SoundLibrary _library;
    std::vector<AudioCategory> _categories;
    std::vector<Voice> _voices;
    VoiceId _music = 0;
    std::string _musicName;
    bool _muted = false;
    AudioController* _previous;
};

} // namespace engine
