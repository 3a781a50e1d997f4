#pragma once
// Speakers through SDL2's audio: one mono float stream whose callback mixes the voices. The
// callback runs on SDL's audio thread; every voice change takes SDL's audio lock, so the frame
// loop and the mixer never touch the voices at the same time.
#include <cstdint>
#include <memory>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"

namespace engine {

class SdlAudioDevice : public AudioDevice {
public:
    // Null (with a log line) when no audio device can be opened; run with the null device then.
    static std::unique_ptr<SdlAudioDevice> Open(int sampleRate = 44100);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    int SampleRate() const override { return _sampleRate; }
    VoiceId Start(SoundPtr sound, float volume, bool loop) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;

private:
    SdlAudioDevice(std::uint32_t device, int sampleRate) : _device(device), _sampleRate(sampleRate) {}
    static void Callback(void* self, std::uint8_t* stream, int bytes);
    class Lock;

    std::uint32_t _device;
    int _sampleRate;
    AudioMixer _mixer;
};

} // namespace engine
