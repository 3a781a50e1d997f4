/*
 * Renders a recipe into one mono buffer. Render sizes the buffer to the latest tone end, then
 * RenderTone adds each tone into it, combining pitch, waveform and envelope per sample. One noise
 * generator, seeded from the recipe, runs through the tones in order, so their order affects the
 * noise.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Level of the envelope `t` seconds into a tone of `length` seconds.
float EnvelopeAt(const Envelope& e, float t, float length) {
    // With a 0.01 s attack, 0.005 s in gives 0.5. Halfway through a decay to sustain 0.5 the level
    // is 0.75.
    float level;
    if (e.attack > 0 && t < e.attack) level = t / e.attack;
    else if (e.decay > 0 && t < e.attack + e.decay) level = 1 - (1 - e.sustain) * (t - e.attack) / e.decay;
    else level = e.sustain;
    const float untilEnd = length - t;
    // Multiplies the level and does not replace it, so a tone too short for its full attack still
    // fades to 0.
    if (e.release > 0 && untilEnd < e.release) level *= std::max(0.0f, untilEnd / e.release);
    return level;
}

// Pitch `t` seconds in: exponential sweeps sound even; a sweep from or to 0 goes linearly.
double PitchAt(const SynthTone& tone, double t) {
    const double share = tone.duration > 0 ? t / tone.duration : 0;
    // From 880 to 440 Hz, the halfway pitch is about 622 Hz. A ratio needs both ends above 0,
    // hence the linear case below.
    if (tone.startHz > 0 && tone.endHz > 0) return tone.startHz * std::pow(tone.endHz / tone.startHz, share);
    return tone.startHz + (tone.endHz - tone.startHz) * share;
}

class Noise {
public:
    // A zero state would stay zero through the shifts and xors, so seed 0 is replaced by a
    // non-zero constant.
    explicit Noise(std::uint32_t seed) : _state(seed ? seed : 0x9E3779B9u) {}
    float Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return static_cast<float>(_state) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t _state;
};

float Wave(Waveform wave, double phase, float duty) {
    const double p = phase - std::floor(phase);
    switch (wave) {
    case Waveform::Sine: return static_cast<float>(std::sin(kTwoPi * p));
    case Waveform::Square: return p < duty ? 1.0f : -1.0f;
    // Rises from -1 at phase 0 to 1 at 0.5, then falls back.
    case Waveform::Triangle: return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
    case Waveform::Saw: return static_cast<float>(2 * p - 1);
    case Waveform::Noise: return 0; // handled by the caller
    }
    return 0;
}

void RenderTone(const SynthTone& tone, Noise& noise, int sampleRate, std::vector<float>& out) {
    const auto first = static_cast<std::size_t>(std::lround(tone.start * static_cast<float>(sampleRate)));
    const auto count = static_cast<std::size_t>(std::ceil(tone.duration * static_cast<float>(sampleRate)));
    const double dt = 1.0 / sampleRate;
    double phase = 0;
    // Drawn for tones of every waveform, so even a sine placed earlier shifts the noise of later
    // tones.
    float held = noise.Next();
    // The size check matters because start and length round separately: a start of 0.6 samples and
    // a length of 1.2 reach index 2, while the buffer holds 2 samples.
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) * dt;
        const double hz = PitchAt(tone, t);
        float value;
        if (tone.waveform == Waveform::Noise) {
            // White noise draws on every sample; pitched noise draws only when the phase passes a
            // whole number, and holds its value in between.
            if (hz <= 0) held = noise.Next();
            else if (std::floor(phase + hz * dt) > std::floor(phase)) held = noise.Next();
            value = held;
        } else {
            value = Wave(tone.waveform, phase, tone.duty);
        }
        // Phase is accumulated from the current pitch, which keeps the wave continuous during a
        // sweep.
        phase += hz * dt;
        out[first + i] += value * tone.volume * EnvelopeAt(tone.envelope, static_cast<float>(t), tone.duration);
    }
}

} // namespace

SoundBuffer Synth::Render(std::string name, const SoundRecipe& recipe, int sampleRate) {
    SoundBuffer buffer;
    buffer.name = std::move(name);
    buffer.sampleRate = sampleRate;
    float length = 0;
    // Tones ending at 0.08 s and at 0.02 + 0.05 s give 0.08 s. A recipe without tones gives an
    // empty buffer.
    for (const SynthTone& tone : recipe.tones) length = std::max(length, tone.start + tone.duration);
    buffer.samples.assign(static_cast<std::size_t>(std::ceil(length * static_cast<float>(sampleRate))), 0.0f);
    Noise noise(recipe.noiseSeed);
    for (const SynthTone& tone : recipe.tones) RenderTone(tone, noise, sampleRate, buffer.samples);
    // Clipping waits until all tones are summed. The recipe's own volume is not applied here;
    // AudioController applies it at playback.
    for (float& s : buffer.samples) s = std::clamp(s, -1.0f, 1.0f);
    return buffer;
}

} // namespace engine
