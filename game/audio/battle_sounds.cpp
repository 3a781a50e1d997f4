/*
 * Builds the battle's sounds as synthesizer recipes and hands them to the audio controller, so no
 * recordings are loaded here. Two helpers cover the recurring shapes: Swish gives one falling band
 * of noise, Fanfare a row of square-wave notes. The remaining sounds layer their tones in place.
 * Register files the results under kCategory, and the string keys given there are what players of
 * a sound must ask for.
 */
#include "game/audio/battle_sounds.h"

#include <vector>

#include "engine/audio/audio_controller.h"

namespace game {

namespace {

using engine::SoundRecipe;
using engine::SynthTone;
using engine::Waveform;

// A blade through the air: pitched noise sweeping down, the pitch telling the weapons apart.
SoundRecipe Swish(float fromHz, float toHz, float seconds, std::uint32_t seed) {
    // The frequency slides from fromHz to toHz over the whole length, so a higher pair with a
    // shorter time sounds lighter: the dagger falls from 7000 to 3000 Hz in 0.12 s, the sword from
    // 3500 to 900 Hz in 0.25 s.
    return SoundRecipe()
        .Add(SynthTone(Waveform::Noise, fromHz, seconds).SweepTo(toHz).Shape(0.02f, 0.05f, 0.6f, 0.08f).Gain(0.45f))
        .Seed(seed);
}

// Notes one after another, the last one held (rising: a win; falling: a defeat).
SoundRecipe Fanfare(const std::vector<float>& notes) {
    // Seconds between note starts, which is also the length of each note but the last. With four
    // notes the starts are 0, 0.12, 0.24 and 0.36 s, and the held one runs to 0.81 s.
    constexpr float kStep = 0.12f;
    constexpr float kHold = 0.45f;
    SoundRecipe recipe;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        // Comparing i + 1 with the size avoids computing size() - 1, which would wrap around for
        // an empty list; no notes simply give an empty recipe.
        const float seconds = i + 1 == notes.size() ? kHold : kStep;
        recipe.Add(SynthTone(Waveform::Square, notes[i], seconds)
                       .At(kStep * static_cast<float>(i))
                       .Duty(0.35f)
                       .Shape(0.005f, 0.05f, 0.7f, 0.08f)
                       .Gain(0.3f));
    }
    return recipe;
}

} // namespace

// Adds sounds only. The "SFX" category itself is added by InterfaceSounds::Register and
// ZentileSounds::Register, which use the same name, so a changed kCategory must be changed there
// too.
void BattleSounds::Register(engine::AudioController& audio) {
    audio.RegisterSound("swish_01", Swish(5000, 1800, 0.18f, 11), kCategory);  // bow string and arrow
    audio.RegisterSound("swish_02", Swish(7000, 3000, 0.12f, 12), kCategory);  // daggers
    audio.RegisterSound("swish_03", Swish(3500, 900, 0.25f, 13), kCategory);   // sword
    audio.RegisterSound("ArrowStart",
                        SoundRecipe()
                            .Add(SynthTone(Waveform::Triangle, 220, 0.09f).SweepTo(90).Shape(0.002f, 0.04f, 0.3f, 0.04f).Gain(0.6f))
                            .Add(SynthTone(Waveform::Noise, 2500, 0.04f).Gain(0.25f)),
                        kCategory);
    // Two stages: half a second of falling noise, then a low boom placed at 0.4 s. The boom thus
    // starts 0.1 s before the noise ends, and moving either time can open a gap between them.
    audio.RegisterSound("MeteoSound",
                        SoundRecipe()
                            .Add(SynthTone(Waveform::Noise, 1200, 0.5f).SweepTo(200).Shape(0.15f, 0.1f, 0.8f, 0.2f).Gain(0.4f))
                            .Add(SynthTone(Waveform::Sine, 70, 0.35f).At(0.4f).SweepTo(35).Gain(0.7f))
                            .Seed(21),
                        kCategory);
    audio.RegisterSound("Shock",
                        SoundRecipe()
                            .Add(SynthTone(Waveform::Square, 1400, 0.25f).SweepTo(300).Duty(0.2f).Gain(0.3f))
                            .Add(SynthTone(Waveform::Noise, 0, 0.3f).Shape(0.001f, 0.1f, 0.4f, 0.1f).Gain(0.3f))
                            .Seed(22),
                        kCategory);
    // The battle controller's own: a projectile's hit, a boss stage cleared, a boss fight won
    // or lost.
    audio.RegisterSound("Pet_Hit",
                        SoundRecipe()
                            .Add(SynthTone(Waveform::Sine, 600, 0.12f).SweepTo(180).Shape(0.002f, 0.05f, 0.4f, 0.05f).Gain(0.5f))
                            .Add(SynthTone(Waveform::Noise, 4000, 0.05f).Gain(0.2f))
                            .Seed(24),
                        kCategory);
    // The first three notes of BossWin, so a cleared stage sounds like a shortened victory.
    audio.RegisterSound("BossClear", Fanfare({523.25f, 659.25f, 783.99f}), kCategory);
    audio.RegisterSound("BossWin", Fanfare({523.25f, 659.25f, 783.99f, 1046.5f}), kCategory);
    // A boss whose clock ran out: the fanfare falling.
    audio.RegisterSound("BossLose", Fanfare({392.0f, 349.23f, 311.13f, 261.63f}), kCategory);
    audio.RegisterSound("SwordHit01",
                        SoundRecipe()
                            .Add(SynthTone(Waveform::Square, 900, 0.07f).SweepTo(500).Gain(0.35f))
                            .Add(SynthTone(Waveform::Noise, 3000, 0.12f).Shape(0.001f, 0.06f, 0.3f, 0.05f).Gain(0.35f))
                            .Seed(23),
                        kCategory);
}

} // namespace game
