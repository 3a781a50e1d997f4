#pragma once
// Sums the sounding voices into an output block, for devices that mix themselves. The caller
// serialises access (the SDL device holds its audio lock around every call).
#include <cstddef>
#include <vector>

#include "engine/audio/audio_device.h"

namespace engine {

class AudioMixer {
public:
    // Voices beyond this replace the oldest one-shot.
    static constexpr std::size_t kMaxVoices = 32;

    VoiceId Start(SoundPtr sound, float volume, bool loop);
    void SetVolume(VoiceId voice, float volume);
    void SetPaused(VoiceId voice, bool paused);
    void Stop(VoiceId voice);
    bool IsPlaying(VoiceId voice) const;
    std::size_t VoiceCount() const { return _voices.size(); }

    // Writes `frames` mono samples (clipped to -1..1) and moves every voice on.
    void Mix(float* out, std::size_t frames);

private:
    struct Voice {
        VoiceId id;
        SoundPtr sound;
        std::size_t position;
        float volume;
        bool loop;
        bool paused;
    };
    Voice* Find(VoiceId voice);

    std::vector<Voice> _voices;
    VoiceId _next = 1;
};

} // namespace engine
