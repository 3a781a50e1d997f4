#pragma once
// A silent device that remembers what it was asked to play, for headless runs and tests.
// One-shots end at once; loops sound until stopped.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"

namespace engine {

class NullAudioDevice : public AudioDevice {
public:
    struct Played {
        std::string name;
        float volume;
        bool loop;
    };

    explicit NullAudioDevice(int sampleRate = 22050) : _sampleRate(sampleRate) {}

    int SampleRate() const override { return _sampleRate; }
    VoiceId Start(SoundPtr sound, float volume, bool loop) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override { return _loops.contains(voice); }

    // The starts in order, the most recent kHistoryLimit of them (a long headless run must
    // not grow without bound).
    static constexpr std::size_t kHistoryLimit = 4096;
    const std::vector<Played>& History() const { return _history; }
    std::vector<std::string> PlayedNames() const;
    void ClearHistory() { _history.clear(); }
    // A sounding loop's volume and pause state (0 and false for any other voice).
    float VolumeOf(VoiceId voice) const;
    bool IsPaused(VoiceId voice) const;

private:
    struct Loop {
        float volume;
        bool paused;
    };
    int _sampleRate;
    std::vector<Played> _history;
    std::map<VoiceId, Loop> _loops;
    VoiceId _next = 1;
};

} // namespace engine
