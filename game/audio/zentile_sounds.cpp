/*
 * Makes the puzzle's music and effects from synthesized tones and registers them under names built
 * by Path. Short effects come from Blip, a single sliding tone, or from Arpeggio, a run of notes;
 * Background composes the music. Pitches of notes are counted in semitones and turned into
 * frequencies by Hz, while Blip takes hertz directly. The category names are shared with
 * InterfaceSounds.
 */
#include "game/audio/zentile_sounds.h"

#include <array>
#include <cmath>

#include "engine/audio/audio_controller.h"
#include "game/audio/interface_sounds.h"

namespace game {
namespace {

using engine::SoundRecipe;
using engine::SynthTone;
using engine::Waveform;

// Equal temperament: twelve semitones double the frequency, so 0 gives 440 Hz, 12 gives 880 and
// -12 gives 220.
float Hz(int semitonesAboveA4) { return 440.0f * std::exp2(static_cast<float>(semitonesAboveA4) / 12.0f); }

// Equal from and to values hold the pitch steady, as the tick does at 1200 Hz.
SoundRecipe Blip(Waveform wave, float from, float to, float seconds, float gain) {
    return SoundRecipe().Add(SynthTone(wave, from, seconds).SweepTo(to).Shape(0.003f, 0.03f, 0.6f, 0.03f).Gain(gain));
}

// Notes a step apart, each `step` seconds long.
SoundRecipe Arpeggio(std::initializer_list<int> semitones, float step, float gain) {
    SoundRecipe recipe;
    float at = 0;
    for (const int s : semitones) {
        // Each note lasts 1.4 steps and so rings on into the next one. For gameOver, with a step
        // of 0.16 s, the last of four notes starts at 0.48 s and lasts 0.224 s.
        recipe.Add(SynthTone(Waveform::Triangle, Hz(s), step * 1.4f).At(at).Shape(0.004f, 0.05f, 0.5f, 0.05f).Gain(gain));
        at += step;
    }
    return recipe;
}

// A calm loop of two bars over a soft pad.
SoundRecipe Background() {
    // The -100 marks a rest. Real notes may be negative semitones, so the marker lies far below
    // them and the loop tests against -50 rather than 0.
    constexpr std::array<int, 16> kMelody{0, 4, 7, 12, 11, 7, 4, 2, 0, 5, 9, 12, 11, 9, 7, -100};
    constexpr float kPuzzleBeat = 0.3f;
    SoundRecipe music;
    for (std::size_t i = 0; i < kMelody.size(); ++i) {
        if (kMelody[i] < -50) continue;
        // Played an octave below the written numbers: 0 becomes 220 Hz.
        music.Add(SynthTone(Waveform::Sine, Hz(kMelody[i] - 12), kPuzzleBeat * 0.9f)
                      .At(kPuzzleBeat * static_cast<float>(i))
                      .Shape(0.01f, 0.1f, 0.5f, 0.08f)
                      .Gain(0.2f));
    }
    // A bar is eight beats, 2.4 s. Each pad note lasts 7.8 beats, 2.34 s, so the first ends just
    // before the second begins.
    for (int bar = 0; bar < 2; ++bar)
        music.Add(SynthTone(Waveform::Triangle, Hz(bar == 0 ? -21 : -16), kPuzzleBeat * 7.8f)
                      .At(kPuzzleBeat * 8 * static_cast<float>(bar))
                      .Shape(0.05f, 0.3f, 0.5f, 0.2f)
                      .Gain(0.25f));
    return music.Gain(0.6f);
}

} // namespace

// Both categories are added before the sounds that name them. The "Zentile/" prefix from Path
// keeps plain names such as "button" apart from the game's other sounds.
void ZentileSounds::Register(engine::AudioController& audio) {
    const char* sfx = InterfaceSounds::kSoundCategory;
    audio.AddCategory(InterfaceSounds::kMusicCategory);
    audio.AddCategory(sfx);
    audio.RegisterSound(Path("background"), Background(), InterfaceSounds::kMusicCategory);
    audio.RegisterSound(Path("button"), Blip(Waveform::Sine, 660, 880, 0.06f, 0.4f), sfx);
    audio.RegisterSound(Path("coin"), Arpeggio({7, 12}, 0.06f, 0.4f), sfx);
    audio.RegisterSound(Path("gameOver"), Arpeggio({0, -3, -7, -12}, 0.16f, 0.45f), sfx);
    audio.RegisterSound(Path("tick"), Blip(Waveform::Square, 1200, 1200, 0.02f, 0.2f), sfx);
    audio.RegisterSound(Path("rewarded"), Arpeggio({0, 4, 7, 12, 16}, 0.07f, 0.4f), sfx);
    audio.RegisterSound(Path("unlock"), Arpeggio({5, 9, 12}, 0.08f, 0.4f), sfx);
    audio.RegisterSound(Path("fillDownCell"), Blip(Waveform::Triangle, 520, 300, 0.07f, 0.25f), sfx);
    audio.RegisterSound(Path("dragFailed"), Blip(Waveform::Square, 200, 140, 0.14f, 0.3f), sfx);
    audio.RegisterSound(Path("dragging"), Blip(Waveform::Sine, 700, 900, 0.05f, 0.35f), sfx);
    audio.RegisterSound(Path("turnBack"), Blip(Waveform::Sine, 800, 560, 0.05f, 0.35f), sfx);
    audio.RegisterSound(Path("match"), Arpeggio({0, 7, 12}, 0.05f, 0.45f), sfx);
}

} // namespace game
