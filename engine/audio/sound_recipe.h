#pragma once
// How to make a sound in code: layers of tones (a waveform, a pitch that may sweep, an
// envelope) that start at their own moments and are summed. The game writes one recipe per
// sound name; nothing binary ships.
//
//   SoundRecipe().Add(SynthTone(Waveform::Square, 880, 0.08f).SweepTo(440).Gain(0.4f))
//                .Add(SynthTone(Waveform::Noise, 0, 0.05f).At(0.02f).Gain(0.2f))
#include <cstdint>
#include <vector>

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// Attack and decay from the tone's start, release before its end, seconds; sustain is a level.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.0f;
    float sustain = 1.0f;
    float release = 0.02f;
};

struct SynthTone {
    // Noise with `hz` 0 is white; above 0 it changes value `hz` times a second (pitched noise).
    SynthTone(Waveform wave, float hz, float seconds) : waveform(wave), startHz(hz), endHz(hz), duration(seconds) {}
    SynthTone& SweepTo(float hz) { endHz = hz; return *this; }
    SynthTone& At(float seconds) { start = seconds; return *this; }
    SynthTone& Gain(float level) { volume = level; return *this; }
    SynthTone& Shape(float attack, float decay, float sustain, float release) {
        envelope = {attack, decay, sustain, release};
        return *this;
    }
    SynthTone& Duty(float share) { duty = share; return *this; }

    Waveform waveform;
    float startHz;
    float endHz;
    float duration;
    float start = 0;
    float volume = 0.5f;
    Envelope envelope;
    float duty = 0.5f; // Square: share of the period spent high
};

struct SoundRecipe {
    SoundRecipe& Add(SynthTone tone) { tones.push_back(tone); return *this; }
    SoundRecipe& Gain(float level) { volume = level; return *this; }
    SoundRecipe& Seed(std::uint32_t noise) { noiseSeed = noise; return *this; }

    std::vector<SynthTone> tones;
    float volume = 1;               // playback volume of the whole sound
    std::uint32_t noiseSeed = 1;    // the same seed gives the same noise
};

} // namespace engine
