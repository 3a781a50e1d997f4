/*
 * Records starts in a history and keeps state only for loops, since those are the voices that go
 * on sounding. Volume, pause and stop calls for a one-shot's id find no entry and do nothing.
 */
#include "engine/audio/null_audio_device.h"

namespace engine {

VoiceId NullAudioDevice::Start(SoundPtr sound, float volume, bool loop) {
    if (!sound) return 0;
    // At 4096 entries the oldest 2048 go in one step, so the costly shift of the vector happens
    // rarely.
    if (_history.size() >= kHistoryLimit)
        _history.erase(_history.begin(), _history.begin() + static_cast<std::ptrdiff_t>(kHistoryLimit / 2));
    _history.push_back({sound->name, volume, loop});
    // One-shots also get a non-zero id, so the caller sees a successful start although IsPlaying
    // is already false.
    const VoiceId id = _next++;
    if (loop) _loops[id] = {volume, false};
    return id;
}

void NullAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (auto it = _loops.find(voice); it != _loops.end()) it->second.volume = volume;
}

void NullAudioDevice::SetPaused(VoiceId voice, bool paused) {
    if (auto it = _loops.find(voice); it != _loops.end()) it->second.paused = paused;
}

void NullAudioDevice::Stop(VoiceId voice) { _loops.erase(voice); }

std::vector<std::string> NullAudioDevice::PlayedNames() const {
    std::vector<std::string> names;
    for (const Played& p : _history) names.push_back(p.name);
    return names;
}

float NullAudioDevice::VolumeOf(VoiceId voice) const {
    auto it = _loops.find(voice);
    return it == _loops.end() ? 0.0f : it->second.volume;
}

bool NullAudioDevice::IsPaused(VoiceId voice) const {
    auto it = _loops.find(voice);
    return it != _loops.end() && it->second.paused;
}

} // namespace engine
