#pragma once
// Where sounds are heard: a device plays rendered buffers as voices, each with its own volume,
// once or looping. The null device (headless runs, tests) only records; the SDL device mixes
// to the speakers.
#include <cstdint>

#include "engine/audio/sound_buffer.h"

namespace engine {

using VoiceId = std::uint32_t; // 0 names no voice

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual int SampleRate() const = 0;
    // Starts a voice; 0 when it cannot play.
    virtual VoiceId Start(SoundPtr sound, float volume, bool loop) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void Stop(VoiceId voice) = 0;
    // Still sounding (or paused); false once a one-shot has ended or the voice was stopped.
    virtual bool IsPlaying(VoiceId voice) const = 0;
};

} // namespace engine
