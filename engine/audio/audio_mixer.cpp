/*
 * Keeps voices in start order and adds them up block by block. Each voice holds its buffer and a
 * read position, which Mix advances by one sample per output frame without rate conversion, so
 * buffers must already be at the output rate. Paused voices keep their position, and finished
 * one-shots are removed at the end of Mix.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>

namespace engine {

VoiceId AudioMixer::Start(SoundPtr sound, float volume, bool loop) {
    // Mix reads sample 0 after a loop wraps, so an empty buffer must not become a voice.
    if (!sound || sound->samples.empty()) return 0;
    if (_voices.size() >= kMaxVoices) {
        // New voices go to the back, so the first one-shot found is the oldest. If all 32 are
        // loops, the new sound is refused.
        auto oldest = std::find_if(_voices.begin(), _voices.end(), [](const Voice& v) { return !v.loop; });
        if (oldest == _voices.end()) return 0;
        _voices.erase(oldest);
    }
    const VoiceId id = _next++;
    _voices.push_back({id, std::move(sound), 0, volume, loop, false});
    return id;
}

AudioMixer::Voice* AudioMixer::Find(VoiceId voice) {
    for (Voice& v : _voices)
        if (v.id == voice) return &v;
    return nullptr;
}

void AudioMixer::SetVolume(VoiceId voice, float volume) {
    if (Voice* v = Find(voice)) v->volume = volume;
}

void AudioMixer::SetPaused(VoiceId voice, bool paused) {
    if (Voice* v = Find(voice)) v->paused = paused;
}

void AudioMixer::Stop(VoiceId voice) {
    std::erase_if(_voices, [voice](const Voice& v) { return v.id == voice; });
}

bool AudioMixer::IsPlaying(VoiceId voice) const {
    return std::any_of(_voices.begin(), _voices.end(), [voice](const Voice& v) { return v.id == voice; });
}

void AudioMixer::Mix(float* out, std::size_t frames) {
    std::fill(out, out + frames, 0.0f);
    for (Voice& v : _voices) {
        if (v.paused) continue;
        const std::vector<float>& samples = v.sound->samples;
        for (std::size_t i = 0; i < frames; ++i) {
            // Wraps only when another sample is needed: a 3-sample loop filling 5 frames reads 0,
            // 1, 2, 0, 1.
            if (v.position >= samples.size()) {
                if (!v.loop) break;
                v.position = 0;
            }
            out[i] += samples[v.position++] * v.volume;
        }
    }
    std::erase_if(_voices, [](const Voice& v) { return !v.loop && v.position >= v.sound->samples.size(); });
    // Clipped after summing, so 0.8 plus 0.7 comes out as 1.0.
    for (std::size_t i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

} // namespace engine
