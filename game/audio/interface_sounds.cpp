#include "game/audio/interface_sounds.h"

#include <array>
#include <cmath>

#include "engine/audio/audio_controller.h"

namespace game {

namespace {

using engine::SoundRecipe;
using engine::SynthTone;
using engine::Waveform;

constexpr float kBeat = 0.25f;

// A bright eight-bar tune over a soft bass, as long as its loop: every note ends before the
// loop does, so the seam is silent.
SoundRecipe LogoMusic() {
    // Semitones above A3 (220 Hz) of the melody, one note a beat; -1 rests.
    constexpr std::array<int, 32> kMelody{7,  11, 14, 11, 12, 9,  7,  -1, 5,  9, 12, 9,  11, 7,  4, -1,
                                          7,  11, 14, 16, 14, 12, 11, 9,  7,  5, 4,  5,  7,  -1, 7, -1};
    constexpr std::array<int, 8> kBass{-5, -7, -9, -5, -5, -7, -12, -5};
    const auto hz = [](int semitones) { return 220.0f * std::exp2(static_cast<float>(semitones) / 12.0f); };
    SoundRecipe music;
    for (std::size_t i = 0; i < kMelody.size(); ++i) {
        if (kMelody[i] < 0) continue;
        music.Add(SynthTone(Waveform::Square, hz(kMelody[i]), kBeat * 0.9f)
                      .At(kBeat * static_cast<float>(i))
                      .Duty(0.25f)
                      .Shape(0.005f, 0.08f, 0.5f, 0.05f)
                      .Gain(0.16f));
    }
    for (std::size_t bar = 0; bar < kBass.size(); ++bar)
        music.Add(SynthTone(Waveform::Triangle, hz(kBass[bar]), kBeat * 3.8f)
                      .At(kBeat * 4 * static_cast<float>(bar))
                      .Shape(0.01f, 0.2f, 0.6f, 0.1f)
                      .Gain(0.3f));
    return music.Gain(0.7f);
}

} // namespace

void InterfaceSounds::Register(engine::AudioController& audio) {
    audio.AddCategory(kMusicCategory);
    audio.AddCategory(kSoundCategory);
    audio.RegisterSound("BGM_Logo", LogoMusic(), kMusicCategory);
    // A popup opening: a quick rising bubble.
    audio.RegisterSound("ButtonBubble",
                        SoundRecipe().Add(SynthTone(Waveform::Sine, 420, 0.12f).SweepTo(980).Shape(0.003f, 0.05f, 0.5f, 0.04f).Gain(0.5f)),
                        kSoundCategory);
    // The character's speech bubble popping up: a soft, short blip.
    audio.RegisterSound("BubbleButton1",
                        SoundRecipe().Add(SynthTone(Waveform::Sine, 660, 0.08f).SweepTo(880).Shape(0.002f, 0.03f, 0.4f, 0.03f).Gain(0.35f)),
                        kSoundCategory);
    // A work-room product done: a bright rising chime.
    audio.RegisterSound("GetMaterial2",
                        SoundRecipe()
                            .Add(SynthTone(Waveform::Triangle, 784, 0.1f).Shape(0.003f, 0.05f, 0.5f, 0.04f).Gain(0.4f))
                            .Add(SynthTone(Waveform::Triangle, 1175, 0.16f).At(0.09f).Shape(0.003f, 0.06f, 0.5f, 0.08f).Gain(0.4f)),
                        kSoundCategory);
    // A refused action: two low buzzes.
    audio.RegisterSound("ERROR",
                        SoundRecipe()
                            .Add(SynthTone(Waveform::Square, 160, 0.09f).Duty(0.4f).Gain(0.3f))
                            .Add(SynthTone(Waveform::Square, 120, 0.14f).At(0.11f).Duty(0.4f).Gain(0.3f)),
                        kSoundCategory);
    // An upgrade bought: three rising chimes.
    SoundRecipe levelUp;
    constexpr std::array<float, 3> kChimes{659.25f, 830.61f, 987.77f};
    for (std::size_t i = 0; i < kChimes.size(); ++i)
        levelUp.Add(SynthTone(Waveform::Triangle, kChimes[i], 0.12f)
                        .At(0.07f * static_cast<float>(i))
                        .Shape(0.003f, 0.05f, 0.5f, 0.05f)
                        .Gain(0.4f));
    audio.RegisterSound("Enchant_Level_Up", levelUp, kSoundCategory);
}

} // namespace game
